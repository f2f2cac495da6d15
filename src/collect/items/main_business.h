// 主营业务: what each company does, from its profile page or from the stock search.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "collect/record_feed.h"
#include "collect/record_text.h"

namespace corvanta {

// As a reader of the page sees it.
std::string main_business_page_text(std::string_view page);
// None where the search knows no business of the stock.
std::optional<DataRecord> main_business_record(const RecordReader& stock,
                                               std::string_view data_number);

Result<Listing> collect_main_business_pages(RecordFeed& feed);
Result<Listing> collect_main_business(RecordFeed& feed);

}  // namespace corvanta
