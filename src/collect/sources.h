// The requests that several items share, and the ways through their replies.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "collect/record_feed.h"
#include "collect/record_text.h"

namespace corvanta {

// A total or a page count, which goes into the next URL: digits, and not absurdly many.
Result<int> read_count(std::string_view text, Service service);

// The elements of an array in a reply, none for null; the path is empty when the reply is the
// array.
Result<ListedStocks> read_records(const JsonDocument& reply, Service service,
                                  std::string_view array_path, std::string_view code_member);
// The whole records of a quote list, in time proportional to its length.
ListedStocks read_quote_list(std::string_view reply);

// A list that has come in one reply, with each stock once.
struct StockList {
    ListedStocks stocks;
    Listing listing;
    StockCodes repeated;  // with two different records, and not among the stocks
    Service service;      // from which the records came
};

using ListRequest = std::function<Result<ListedStocks>(int page_number, int page_size)>;

// A list that tells only its page count: the last page gives the total, and one request for a page
// of that size gives it all. The name member is as `ListTally` takes it.
Result<StockList> fetch_list_by_pages(const Result<int>& page_count, int page_size,
                                      const ListRequest& request, Service service,
                                      std::string_view name_member = {});
// Every stock with its main-force figures, from the data centre.
Result<StockList> fetch_cost_list(RecordFeed& feed);
// The previews for the report date that the user has chosen.
Result<StockList> fetch_earnings_previews(RecordFeed& feed);

// Sets the count to the list's stocks, repeated ones included, for each pass of the item, and fails
// the repeated. Answers as `keep_going`.
bool expect_list(RecordFeed& feed, const StockList& list, int passes = 1);
// A stock whose reader has found a member of another shape fails: the reply is another's. So does
// one without records, whose old lines would otherwise go.
bool add_read_stock(RecordFeed& feed, std::string_view code, const RecordReader& reader,
                    Service service, std::span<const DataRecord> records);

// None where the record says nothing of its stock.
using RecordRule = std::function<std::optional<DataRecord>(const RecordReader& record)>;

Result<Listing> collect_list(RecordFeed& feed, const Result<StockList>& list,
                             const RecordRule& rule);

struct ListPage {
    ListedStocks stocks;
    int total = 0;  // of the whole list
};

struct PagedList {
    std::function<Result<ListPage>(int page_number)> request;
    int page_size;
    Service service;
    int passes = 1;  // that the item makes through it
};

// Adds page after page, until the list ends, whatever its total says.
Result<Listing> collect_pages(RecordFeed& feed, const PagedList& list, const RecordRule& rule);
Result<Listing> collect_from_stock_search(RecordFeed& feed, const RecordRule& rule);

// One record to a stock, with the text that `page_text` finds in its page of that name.
Result<Listing> collect_from_company_pages(RecordFeed& feed, std::string_view page_name,
                                           std::string (*page_text)(std::string_view page));

// Goes on from a pass that has not failed to the item's next one.
Result<Listing> then_pass(RecordFeed& feed, const Result<Listing>& so_far, Gather next);

}  // namespace corvanta
