// 主控成本: each stock's score, institutional share and main-force costs, as one text.
#pragma once

#include <string>
#include <string_view>

#include "collect/record_feed.h"
#include "collect/record_text.h"

namespace corvanta {

DataRecord main_cost_record(const RecordReader& stock, const FieldChoice& fields,
                            std::string_view data_number);

Result<Listing> collect_main_cost(RecordFeed& feed);

}  // namespace corvanta
