// 股东户数: how many holders each stock has and what they hold, as a notice date and one text.
#pragma once

#include <string>
#include <string_view>

#include "collect/record_feed.h"
#include "collect/record_text.h"

namespace corvanta {

DataRecord holder_numbers_record(const RecordReader& stock, const FieldChoice& fields,
                                 std::string_view data_number);

Result<Listing> collect_holder_numbers(RecordFeed& feed);

}  // namespace corvanta
