#include "collect/items/concepts.h"

#include "collect/record_text.h"
#include "collect/sources.h"
#include "net/regex_matcher.h"
#include "net/text_helpers.h"

namespace corvanta {

std::string concepts_page_text(std::string_view page) {
    RegexMatcher matcher;
    matcher.regex_execute(R"re(tag="(.*?)">(.*?)</a></li>)re", page);
    std::string names;
    for (int match = 1, count = matcher.regex_match_count(); match <= count; ++match) {
        const std::string name =
            html_text(matcher.regex_submatch_text(match, 1), {.attribute_value = true});
        if (!name.empty()) names += name + ",";
    }
    return names;
}

std::optional<DataRecord> concepts_record(const RecordReader& stock, std::string_view data_number) {
    const std::string code = stock.text("SECURITYCODE");
    const std::string boards = stock.text("BK");
    if (trim_blanks(boards).empty()) return std::nullopt;
    return DataRecord{search_market_digit(code), code, std::string(data_number), "",
                      replace_multi(boards, {{" ", ","}})};
}

Result<Listing> collect_concepts_profile(RecordFeed& feed) {
    return collect_from_company_pages(feed, "concept.html", concepts_page_text);
}

Result<Listing> collect_concepts_search(RecordFeed& feed) {
    return collect_from_stock_search(
        feed, [&](const RecordReader& stock) { return concepts_record(stock, feed.data_number); });
}

}  // namespace corvanta
