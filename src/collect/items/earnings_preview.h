// 业绩预告: the previews for one report date, each as its notice date and one text.
#pragma once

#include <string>
#include <string_view>

#include "collect/record_feed.h"
#include "collect/record_text.h"

namespace corvanta {

// In 亿 from nine digits before the point, in 万 from five, else as it came, and `no_figure`
// without a number.
std::string amount_text(const Figure& amount);
DataRecord earnings_preview_record(const RecordReader& preview, const FieldChoice& fields,
                                   std::string_view data_number);

Result<Listing> collect_earnings_preview(RecordFeed& feed);

}  // namespace corvanta
