// 主营业务: what each company does, from its profile page or from the stock search.
#pragma once

#include <string>
#include <string_view>

#include "collect/record_feed.h"
#include "collect/record_text.h"

namespace corvanta {

std::string main_business_page_text(std::string_view page);
DataRecord main_business_record(const RecordReader& stock, std::string_view data_number);

Result<Listing> collect_main_business_pages(RecordFeed& feed);
Result<Listing> collect_main_business(RecordFeed& feed);

}  // namespace corvanta
