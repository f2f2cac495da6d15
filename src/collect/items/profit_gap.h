// 利润断层: the first trading day of each earnings preview, and the greater bound of the change
// that it predicts. The records have no data number and go only into the item file.
#pragma once

#include <string>
#include <string_view>

#include "collect/record_feed.h"
#include "collect/record_text.h"

namespace corvanta {

DataRecord profit_gap_record(const RecordReader& preview);

Result<Listing> collect_profit_gap(RecordFeed& feed);

}  // namespace corvanta
