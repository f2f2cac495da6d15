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

// A list is asked for as many records as its total says, so a total that is too low would pass, and
// the stocks beyond it would lose their lines. Hence the page behind the end is asked for as well.
// Services answer that in all sorts of ways, and only a stock that the list lacks counts against
// it.
Result<> check_list_ends(const std::vector<std::string>& codes, std::string_view code_behind) {
    if (!check_stock_code(code_behind) || std::ranges::count(codes, code_behind) > 0) return {};
    return Failure{"记录多于总数 " + std::to_string(codes.size()) + "。"};
}

Result<RecordPage> unless_it_goes_on(const RecordPage& list, const Result<RecordPage>& behind,
                                     std::string_view code_member) {
    const std::string code = behind ? behind->record(0).json_get_text(code_member) : "";
    if (const Result<> ends = check_list_ends(list.codes(code_member), code); !ends)
        return ends.failure();
    return list;
}

// The first group of the pattern in the reply.
Result<int> fetch_count(RecordFeed& feed, Service service, std::string_view target,
                        std::string_view pattern) {
    const Result<std::string> body = feed.fetch(service, target);
    if (!body) return body.failure();
    RegexMatcher matcher;
    if (!matcher.regex_execute(pattern,
                               service == Service::stock_search ? *body : utf8_to_ansi(*body)))
        return Failure{"系统缺少 VBScript 组件。"};
    return read_count(matcher.regex_submatch_text(1, 1), service);
}

Result<int> fetch_stock_total(RecordFeed& feed) {
    const std::string target =
        quote_list_target(1, 1) +
        "&&js=var%20FypozwIg={rank:[(x)]，total:(tot)}&token=" + feed.services.quote_list_token() +
        "&jsName=quote_123&_g=0.628606915911589&_=1517381191240";
    return fetch_count(feed, Service::quote_list, target, "total:(.*?)}");
}

Result<std::vector<QuotedStock>> fetch_quote_page(RecordFeed& feed, int page_number,
                                                  int page_size) {
    const Result<std::string> body =
        feed.fetch(Service::quote_list, quote_list_target(page_number, page_size) +
                                            "&token=" + feed.services.quote_list_token());
    if (!body) return body.failure();
    return read_quote_list(utf8_to_ansi(*body));
}

Result<std::vector<QuotedStock>> fetch_quote_list(RecordFeed& feed) {
    const Result<int> total = fetch_stock_total(feed);
    if (!total) return total.failure();
    if (*total == 0) return std::vector<QuotedStock>();
    const auto stocks = fetch_quote_page(feed, 1, *total);
    if (!stocks) return stocks;
    if (std::ssize(*stocks) != *total)
        return count_mismatch(static_cast<int>(stocks->size()), *total);

    const auto behind = fetch_quote_page(feed, *total + 1, 1);
    if (!behind || behind->empty()) return stocks;
    std::vector<std::string> codes;
    for (const QuotedStock& stock : *stocks)
        codes.push_back(stock.code);
    if (const Result<> ends = check_list_ends(codes, behind->front().code); !ends)
        return ends.failure();
    return stocks;
}

Result<RecordPage> fetch_data_centre_list(RecordFeed& feed, std::string_view target,
                                          int total = 0) {
    const Result<JsonDocument> reply =
        feed.fetch_json(Service::data_centre, target, JsonType::array);
    if (!reply) return reply.failure();
    return RecordPage{.reply = *reply, .total = total};
}

std::string stock_search_target(int page_number, int page_size) {
    return "/gstc/search.ashx?SortType=SECURITYCODE&SortRule=1&PageIndex=" +
           std::to_string(page_number) + "&PageSize=" + std::to_string(page_size);
}

Result<RecordPage> fetch_search_page(RecordFeed& feed, int page_number, int total) {
    const Result<std::string> body =
        feed.fetch(Service::stock_search, stock_search_target(page_number, 100));
    if (!body) return body.failure();
    RecordPage page{.total = total};
    page.reply.json_parse(text_between(*body, R"("Data":)", R"(,"Status":0)"));
    if (page.reply.json_type() != JsonType::array) return foreign_reply(Service::stock_search);
    return page;
}

bool add_page(RecordFeed& feed, const RecordPage& page, const RecordRule& rule) {
    for (int index = 0; index < page.size(); ++index) {
        if (!feed.add_record(rule(page.record(index)))) return false;
    }
    return true;
}

Result<std::string> fetch_company_page(RecordFeed& feed, const std::string& code,
                                       std::string_view page_name) {
    if (const Result<> sound = check_stock_code(code); !sound) return sound.failure();
    return feed.fetch(Service::company_profile, "/" + code + "/" + std::string(page_name));
}

bool pause_when_due(RecordFeed& feed) {
    const int done = feed.records_done();
    return done % pages_between_pauses != 0 || done > last_pause ||
           feed.wait(feed.collection.timing.pause_ms);
}

}  // namespace

std::vector<std::string> RecordPage::codes(std::string_view code_member) const {
    std::vector<std::string> found;
    for (int index = 0; index < size(); ++index) {
        const std::string element = array_path + "[" + std::to_string(index) + "].";
        found.push_back(reply.json_get_text(element + std::string(code_member)));
    }
    return found;
}

Result<int> read_count(std::string_view text, Service service) {
    if (!is_digits(text) || text.size() > longest_count) return foreign_reply(service);
    return text_to_integer(text);
}

Result<> collect_list(RecordFeed& feed, const Result<RecordPage>& list, const RecordRule& rule) {
    if (!list) return list.failure();
    feed.expect(list->total);
    add_page(feed, *list, rule);
    return feed.check_count(list->total);
}

Result<> collect_pages(RecordFeed& feed, const PageRequest& request, const RecordRule& rule,
                       Pass pass) {
    std::string previous_start;
    for (int page_number = 1;; ++page_number) {
        const Result<RecordPage> page = request(page_number);
        if (!page) return page.failure();
        feed.expect(page->total * pass.of);
        const int goal = page->total * pass.number;

        // A page past the end may repeat the last one, and must not make up a total that is short.
        const std::string start = page->record(0).json_stringify();
        const bool fresh = page->size() > 0 && start != previous_start;
        previous_start = start;
        if (!fresh || !add_page(feed, *page, rule) || feed.records_done() >= goal)
            return feed.check_count(goal);
    }
}

Result<RecordPage> fetch_whole_list(
    const Result<int>& page_count, int page_size, std::string_view code_member,
    const std::function<Result<RecordPage>(int page_number, int page_size)>& request) {
    if (!page_count) return page_count.failure();
    if (*page_count == 0) return RecordPage();
    const Result<RecordPage> last_page = request(*page_count, page_size);
    if (!last_page) return last_page;
    const int total = (*page_count - 1) * page_size + last_page->size();
    if (total == 0) return RecordPage();
    Result<RecordPage> list = request(1, total);
    if (!list) return list;
    list->total = total;
    if (last_page->size() < page_size) return list;
    return unless_it_goes_on(*list, request(*page_count + 1, page_size), code_member);
}

Result<RecordPage> fetch_cost_list(RecordFeed& feed) {
    const Result<int> total = fetch_stock_total(feed);
    if (!total) return total.failure();
    if (*total == 0) return RecordPage();
    const auto request = [&](int page_number, int page_size) {
        const std::string target = "/em_mutisvcexpandinterface/api/js/get?type=QGQP_LB&token=" +
                                   feed.services.data_centre_token() +
                                   "&cmd=&st=Code&sr=1&p=" + std::to_string(page_number) +
                                   "&ps=" + std::to_string(page_size) + "&filter=&rt=52791469";
        return fetch_data_centre_list(feed, target, *total);
    };
    const Result<RecordPage> list = request(1, *total);
    if (!list || list->size() != *total) return list;
    return unless_it_goes_on(*list, request(*total + 1, 1), "Code");
}

Result<RecordPage> fetch_earnings_previews(RecordFeed& feed) {
    // Read once: three requests about different dates would not add up.
    const ComboBox& dates = feed.collection.EarningsPreviewChoice;
    const Date date = text_to_date(dates.combo_item_text(dates.combo_current_index()));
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
    return fetch_whole_list(pages, preview_page_size, "scode", [&](int page_number, int page_size) {
        return fetch_data_centre_list(feed,
                                      paging(page_number, page_size) + filter + "&rt=52849549");
    });
}

Result<> collect_from_stock_search(RecordFeed& feed, const RecordRule& rule) {
    const Result<int> total = fetch_count(feed, Service::stock_search, stock_search_target(1, 20),
                                          R"("TotalCount":(\S*?),)");
    if (!total) return total.failure();
    feed.expect(*total);
    if (*total == 0) return {};
    return collect_pages(
        feed, [&](int page_number) { return fetch_search_page(feed, page_number, *total); }, rule);
}

std::vector<QuotedStock> read_quote_list(std::string_view reply) {
    RegexMatcher matcher;
    matcher.regex_execute(quote_pattern, reply);
    std::vector<QuotedStock> stocks;
    for (int match = 1, count = matcher.regex_match_count(); match <= count; ++match) {
        const std::string market = matcher.regex_submatch_text(match, 1);
        stocks.push_back({market == "2" ? "0" : market, matcher.regex_submatch_text(match, 2)});
    }
    return stocks;
}

Result<> collect_from_company_pages(RecordFeed& feed, std::string_view page_name,
                                    std::string (*page_text)(std::string_view page)) {
    const Result<std::vector<QuotedStock>> stocks = fetch_quote_list(feed);
    if (!stocks) return stocks.failure();
    const int total = static_cast<int>(stocks->size());
    feed.expect(total);

    bool any_text = false;
    for (const auto& [market, code] : *stocks) {
        const Result<std::string> page = fetch_company_page(feed, code, page_name);
        const std::string text = page ? page_text(*page) : "";
        any_text = any_text || !text.empty();
        const bool going = page ? feed.add_record({market, code, feed.data_number, text, no_value})
                                : feed.fail_stock(code, page.failure());
        if (!going || !pause_when_due(feed)) break;
    }
    // A site that blocks its visitor says so on a page with status 200.
    if (feed.rows_added() > 0 && !any_text) return foreign_reply(Service::company_profile);
    return feed.check_count(total);
}

}  // namespace corvanta
