// The requests that several items share, and the ways through their replies.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "collect/record_feed.h"

namespace corvanta {

// A total or a page count, which goes into the next URL: digits, and not absurdly many.
Result<int> read_count(std::string_view text, Service service);

// The records of a reply, and how many of them the whole list should have.
struct RecordPage {
    JsonDocument reply;
    std::string array_path;  // empty when the reply is the array
    int total = 0;

    int size() const { return std::max(reply.json_count(array_path), 0); }
    JsonDocument record(int index) const { return reply.json_array_item_object(index, array_path); }
    std::vector<std::string> codes(std::string_view code_member) const;
};

using RecordRule = std::function<DataRecord(const JsonDocument& record)>;
using PageRequest = std::function<Result<RecordPage>(int page_number)>;

// Adds a list that has come in one reply.
Result<> collect_list(RecordFeed& feed, const Result<RecordPage>& list, const RecordRule& rule);

// Which of several walks through the same list this is, from 1.
struct Pass {
    int number = 1;
    int of = 1;
};

// Adds page after page, up to the total or to a page that brings nothing new.
Result<> collect_pages(RecordFeed& feed, const PageRequest& request, const RecordRule& rule,
                       Pass pass = {});

// A list that tells only its page count: the last page gives the total, and one request for a page
// of that size gives it all.
Result<RecordPage> fetch_whole_list(
    const Result<int>& page_count, int page_size, std::string_view code_member,
    const std::function<Result<RecordPage>(int page_number, int page_size)>& request);

// Every stock with its main-force figures, from the data centre.
Result<RecordPage> fetch_cost_list(RecordFeed& feed);
// The previews for the report date that the user has chosen.
Result<RecordPage> fetch_earnings_previews(RecordFeed& feed);

Result<> collect_from_stock_search(RecordFeed& feed, const RecordRule& rule);

struct QuotedStock {
    std::string market;
    std::string code;
    bool operator==(const QuotedStock&) const = default;
};

// The whole records of a quote list, in time proportional to its length.
std::vector<QuotedStock> read_quote_list(std::string_view reply);

// One record to a stock, with the text that `page_text` finds in its page of that name.
Result<> collect_from_company_pages(RecordFeed& feed, std::string_view page_name,
                                    std::string (*page_text)(std::string_view page));

}  // namespace corvanta
