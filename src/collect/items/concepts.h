// 概念题材: the themes that each stock belongs to, from its concept page or from the stock search.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "collect/record_feed.h"
#include "collect/record_text.h"

namespace corvanta {

// Every name, as a reader of the page sees it, is followed by a comma, the last one too.
std::string concepts_page_text(std::string_view page);
// None where the search knows no board of the stock.
std::optional<DataRecord> concepts_record(const RecordReader& stock, std::string_view data_number);

Result<Listing> collect_concepts_profile(RecordFeed& feed);
Result<Listing> collect_concepts_search(RecordFeed& feed);

}  // namespace corvanta
