// 流通股东: four stages of two passes each, which all ask the shareholder research about every
// stock.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "collect/record_feed.h"
#include "collect/record_text.h"

namespace corvanta {

// Of each stage. Its first pass writes the first half of them.
inline constexpr NumberRange top_holder_numbers{201, 220};
inline constexpr NumberRange unlock_numbers{221, 224};
inline constexpr NumberRange institution_numbers{225, 228};
inline constexpr NumberRange holder_figure_numbers{229, 232};

using StockRecords = std::vector<DataRecord>;

// What each pass takes from the research on one stock, in the order of their data numbers.
StockRecords float_holder_records(const RecordReader& research, const std::string& code);
StockRecords holder_change_records(const RecordReader& research, const std::string& code);
StockRecords unlock_date_records(const RecordReader& research, const std::string& code);
StockRecords unlock_ratio_records(const RecordReader& research, const std::string& code);
StockRecords institution_holding_records(const RecordReader& research, const std::string& code);
StockRecords institution_ratio_records(const RecordReader& research, const std::string& code);
StockRecords holder_count_records(const RecordReader& research, const std::string& code);
StockRecords holder_concentration_records(const RecordReader& research, const std::string& code);

// Each runs both passes of its stage.
Result<Listing> collect_float_holders(RecordFeed& feed);
Result<Listing> collect_unlock_dates(RecordFeed& feed);
Result<Listing> collect_institution_holdings(RecordFeed& feed);
Result<Listing> collect_holder_counts(RecordFeed& feed);

}  // namespace corvanta
