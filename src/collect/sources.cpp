#include "collect/sources.h"

#include <algorithm>

#include "collect/record_text.h"
#include "net/regex_matcher.h"
#include "net/text_helpers.h"
#include "platform/date.h"
#include "platform/number.h"

namespace corvanta {
namespace {

constexpr std::size_t longest_count = 7;
constexpr int preview_page_size = 30;
constexpr int search_page_size = 100;
constexpr int pages_between_pauses = 1000;
constexpr int last_pause = 5000;

// 26 fields or more. No field can run on into the next, so a damaged record is given up at once;
// lazy groups would try every way of sharing out its commas.
constexpr std::string_view quote_pattern = R"re("([^",]*),([^",]*)(?:,[^",]*){23},[^"]*")re";

std::string quote_list_target(int page_number, int page_size) {
    return "//EM_Finance2014NumericApplication/JS.aspx"
           "?type=CT&cmd=C._A&sty=FCOIATA&sortType=(Code)&sortRule=1&page=" +
           std::to_string(page_number) + "&pageSize=" + std::to_string(page_size);
}

// A list is asked for as many records as its total says, so a total that is too low would pass.
// Hence a small page that reaches across the end is asked for as well. A page wholly behind the end
// would not do: what services answer to that cannot be told from a refusal.
bool ends_at_its_total(const ListTally& tally, int total, const ListRequest& request) {
    int page_size = 2;
    while (total % page_size == 0)
        ++page_size;
    const Result<ListedStocks> page = request(total / page_size + 1, page_size);
    return page && !page->empty() &&
           std::ranges::all_of(*page, std::bind_front(&ListTally::has, &tally));
}

Result<StockList> fetch_list(const Result<int>& total, const ListRequest& request, Service service,
                             std::string_view name_member = {}) {
    if (!total) return total.failure();
    if (*total == 0) return StockList{.listing = {.whole = true}, .service = service};
    Result<ListedStocks> stocks = request(1, *total);
    if (!stocks) return stocks.failure();
    ListTally tally(name_member);
    StockCodes repeated = tally.take(*stocks);
    const Result<Listing> listing = tally.listing(
        *total, tally.received() == *total && ends_at_its_total(tally, *total, request));
    if (!listing) return listing.failure();
    return StockList{std::move(*stocks), *listing, std::move(repeated), service};
}

// The first group of the pattern in the reply.
Result<int> fetch_count(RecordFeed& feed, Service service, std::string_view target,
                        std::string_view pattern) {
    const Result<std::string> body = feed.fetch(service, target);
    if (!body) return body.failure();
    RegexMatcher matcher;
    if (!matcher.regex_execute(pattern, *body))
        return Failure{std::string(regex_component_missing)};
    return read_count(matcher.regex_submatch_text(1, 1), service);
}

Result<int> fetch_stock_total(RecordFeed& feed) {
    const std::string target =
        quote_list_target(1, 1) +
        "&&js=var%20FypozwIg={rank:[(x)]，total:(tot)}&token=" + feed.services.quote_list_token() +
        "&jsName=quote_123&_g=0.628606915911589&_=1517381191240";
    return fetch_count(feed, Service::quote_list, target, "total:(.*?)}");
}

Result<ListedStocks> fetch_quote_page(RecordFeed& feed, int page_number, int page_size) {
    const Result<std::string> body =
        feed.fetch(Service::quote_list, quote_list_target(page_number, page_size) +
                                            "&token=" + feed.services.quote_list_token());
    if (!body) return body.failure();
    return read_quote_list(*body);
}

Result<ListedStocks> fetch_data_centre_page(RecordFeed& feed, std::string_view target,
                                            std::string_view code_member) {
    const Result<JsonDocument> reply =
        feed.fetch_json(Service::data_centre, target, JsonType::array);
    if (!reply) return reply.failure();
    return read_records(*reply, Service::data_centre, "", code_member);
}

std::string stock_search_target(int page_number, int page_size) {
    return "/gstc/search.ashx?SortType=SECURITYCODE&SortRule=1&PageIndex=" +
           std::to_string(page_number) + "&PageSize=" + std::to_string(page_size);
}

Result<ListPage> fetch_search_page(RecordFeed& feed, int total, int page_number) {
    const Result<std::string> body =
        feed.fetch(Service::stock_search, stock_search_target(page_number, search_page_size));
    if (!body) return body.failure();
    JsonDocument reply;
    reply.json_parse(text_between(*body, R"("Data":)", R"(,"Status":0)"));
    if (reply.json_type() == JsonType::array) {
        Result<ListedStocks> stocks =
            read_records(reply, Service::stock_search, "", "SECURITYCODE");
        if (!stocks) return stocks.failure();
        return ListPage{std::move(*stocks), total};
    }
    // The search ends its list with a reply of its own kind that has no such section.
    if (reply.json_parse(*body) && reply.json_has("TotalCount") &&
        reply.json_type("Data") == JsonType::null) {
        return ListPage{.total = total};
    }
    return foreign_reply(Service::stock_search);
}

bool fail_repeated(RecordFeed& feed, const StockCodes& repeated) {
    for (const std::string& code : repeated) {
        if (!feed.fail_stock(code, repeated_stock())) return false;
    }
    return true;
}

void add_records(RecordFeed& feed, const ListedStocks& stocks, Service service,
                 const RecordRule& rule) {
    for (const ListedStock& stock : stocks) {
        const RecordReader reader(stock.record);
        const std::optional<DataRecord> record = rule(reader);
        const std::span<const DataRecord> records =
            record ? std::span(&*record, 1) : std::span<const DataRecord>();
        if (!add_read_stock(feed, stock.code, reader, service, records)) return;
    }
}

// A site that blocks its visitor says so on a page with status 200, and a page that is cut off need
// not fail its request, but may hold a part of the text.
Result<std::string> fetch_company_text(RecordFeed& feed, const std::string& code,
                                       std::string_view page_name,
                                       std::string (*page_text)(std::string_view page)) {
    if (const Result<> sound = check_stock_code(code); !sound) return sound.failure();
    const Result<std::string> page =
        feed.fetch(Service::company_profile, "/" + code + "/" + std::string(page_name));
    if (!page) return page;
    const bool cut_off = contains_text(*page, "<html", LetterCase::ignored) &&
                         !contains_text(*page, "</html>", LetterCase::ignored);
    const std::string text = cut_off ? "" : page_text(*page);
    if (trim_blanks(text).empty()) return foreign_reply(Service::company_profile);
    return text;
}

bool pause_when_due(RecordFeed& feed) {
    const int done = feed.records_done();
    return done % pages_between_pauses != 0 || done > last_pause ||
           feed.wait(feed.collection.timing.pause_ms);
}

}  // namespace

Result<int> read_count(std::string_view text, Service service) {
    if (!is_digits(text) || text.size() > longest_count) return foreign_reply(service);
    return text_to_integer(text);
}

Result<ListedStocks> read_records(const JsonDocument& reply, Service service,
                                  std::string_view array_path, std::string_view code_member) {
    const JsonType type = reply.json_type(array_path);
    if (type != JsonType::array && type != JsonType::null) return foreign_reply(service);
    ListedStocks stocks;
    for (int index = 0, count = reply.json_count(array_path); index < count; ++index) {
        const JsonDocument record = reply.json_array_item_object(index, array_path);
        stocks.push_back({.code = record.json_get_text(code_member), .record = record});
    }
    return stocks;
}

ListedStocks read_quote_list(std::string_view reply) {
    RegexMatcher matcher;
    matcher.regex_execute(quote_pattern, reply);
    ListedStocks stocks;
    for (int match = 1, count = matcher.regex_match_count(); match <= count; ++match) {
        const std::string market = matcher.regex_submatch_text(match, 1);
        stocks.push_back({matcher.regex_submatch_text(match, 2), market == "2" ? "0" : market});
    }
    return stocks;
}

bool expect_list(RecordFeed& feed, const StockList& list, int passes) {
    feed.expect(passes * static_cast<int>(list.stocks.size() + list.repeated.size()));
    return fail_repeated(feed, list.repeated);
}

bool add_read_stock(RecordFeed& feed, std::string_view code, const RecordReader& reader,
                    Service service, std::span<const DataRecord> records) {
    if (reader.foreign()) return feed.fail_stock(code, foreign_reply(service));
    if (records.empty()) return feed.fail_stock(code, empty_reply(service));
    return feed.add_stock(code, records);
}

Result<StockList> fetch_list_by_pages(const Result<int>& page_count, int page_size,
                                      const ListRequest& request, Service service,
                                      std::string_view name_member) {
    if (!page_count || *page_count == 0)
        return fetch_list(page_count, request, service, name_member);
    const Result<ListedStocks> last_page = request(*page_count, page_size);
    if (!last_page) return last_page.failure();
    // An empty list may be announced as one page.
    if (last_page->empty() && *page_count > 1) return Failure{"列表的最后一页没有记录。"};
    return fetch_list((*page_count - 1) * page_size + static_cast<int>(last_page->size()), request,
                      service, name_member);
}

Result<StockList> fetch_cost_list(RecordFeed& feed) {
    return fetch_list(
        fetch_stock_total(feed),
        [&](int page_number, int page_size) {
            const std::string target = "/em_mutisvcexpandinterface/api/js/get?type=QGQP_LB&token=" +
                                       feed.services.data_centre_token() +
                                       "&cmd=&st=Code&sr=1&p=" + std::to_string(page_number) +
                                       "&ps=" + std::to_string(page_size) + "&filter=&rt=52791469";
            return fetch_data_centre_page(feed, target, "Code");
        },
        Service::data_centre);
}

Result<StockList> fetch_earnings_previews(RecordFeed& feed) {
    // Read once: requests about different dates would not add up.
    const ComboBox& dates = feed.collection.EarningsPreviewChoice;
    feed.report_date = dates.combo_item_text(dates.combo_current_index());
    const Date date = text_to_date(feed.report_date);
    const std::string filter = "&filter=(IsLatest='T')(securitytypecode='058001001')(enddate=^" +
                               date_to_text(date) + "^)";
    const auto paging = [&](int page_number, int page_size) {
        return "//em_mutisvcexpandinterface/api/js/get?type=YJBB20_YJYG&token=" +
               feed.services.data_centre_token() +
               "&st=scode&sr=1&p=" + std::to_string(page_number) +
               "&ps=" + std::to_string(page_size);
    };

    const std::string pages_target = paging(1, preview_page_size) +
                                     "&js=var BqJhdcRL={pages:(tp),data: (x),font:(font)}" +
                                     filter + "&rt=52893109";
    const Result<int> pages =
        fetch_count(feed, Service::data_centre, pages_target, R"(var BqJhdcRL={pages:(\S*?),)");
    const auto request = [&](int page_number, int page_size) {
        return fetch_data_centre_page(
            feed, paging(page_number, page_size) + filter + "&rt=52849549", "scode");
    };
    // A preview that has been revised comes again, under the same name.
    return fetch_list_by_pages(pages, preview_page_size, request, Service::data_centre, "sname");
}

Result<Listing> collect_list(RecordFeed& feed, const Result<StockList>& list,
                             const RecordRule& rule) {
    if (!list) return list.failure();
    if (expect_list(feed, *list)) add_records(feed, list->stocks, list->service, rule);
    return list->listing;
}

Result<Listing> collect_pages(RecordFeed& feed, const PagedList& list, const RecordRule& rule) {
    ListTally tally;
    int total = 0;
    for (int page_number = 1;; ++page_number) {
        Result<ListPage> page = list.request(page_number);
        const bool behind_the_total = page_number > 1 && tally.received() >= total;
        if (!page) return behind_the_total ? tally.listing(total, false) : page.failure();
        total = std::max(total, page->total);
        feed.expect(total * list.passes);

        const bool full = std::ssize(page->stocks) >= list.page_size;
        if (!fail_repeated(feed, tally.take(page->stocks))) return tally.listing(total, false);
        add_records(feed, page->stocks, list.service, rule);
        if (page->stocks.empty() || (!full && tally.received() >= total))
            return tally.listing(total, true);
    }
}

Result<Listing> collect_from_stock_search(RecordFeed& feed, const RecordRule& rule) {
    const Result<int> total = fetch_count(feed, Service::stock_search, stock_search_target(1, 20),
                                          R"("TotalCount":(\S*?),)");
    if (!total) return total.failure();
    feed.expect(*total);
    if (*total == 0) return Listing{.whole = true};
    return collect_pages(feed,
                         {std::bind_front(fetch_search_page, std::ref(feed), *total),
                          search_page_size, Service::stock_search},
                         rule);
}

Result<Listing> collect_from_company_pages(RecordFeed& feed, std::string_view page_name,
                                           std::string (*page_text)(std::string_view page)) {
    const Result<StockList> list =
        fetch_list(fetch_stock_total(feed), std::bind_front(fetch_quote_page, std::ref(feed)),
                   Service::quote_list);
    if (!list) return list.failure();
    if (!expect_list(feed, *list)) return list->listing;
    for (const ListedStock& stock : list->stocks) {
        const Result<std::string> text = fetch_company_text(feed, stock.code, page_name, page_text);
        const bool going =
            text ? feed.add_record({stock.market, stock.code, feed.data_number, *text, no_value})
                 : feed.fail_stock(stock.code, text.failure());
        if (!going || !pause_when_due(feed)) break;
    }
    return list->listing;
}

Result<Listing> then_pass(RecordFeed& feed, const Result<Listing>& so_far, Gather next) {
    if (!so_far) return so_far;
    const Result<Listing> listing = next(feed);
    return listing ? common_listing(*so_far, *listing) : listing;
}

}  // namespace corvanta
