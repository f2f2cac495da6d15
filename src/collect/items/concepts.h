// 概念题材: the themes that each stock belongs to, from its concept page or from the stock search.
#pragma once

#include <string>
#include <string_view>

#include "collect/record_feed.h"
#include "collect/record_text.h"

namespace corvanta {

// Every name is followed by a comma, the last one too.
std::string concepts_page_text(std::string_view page);
DataRecord concepts_record(const RecordReader& stock, std::string_view data_number);

Result<Listing> collect_concepts_profile(RecordFeed& feed);
Result<Listing> collect_concepts_search(RecordFeed& feed);

}  // namespace corvanta
