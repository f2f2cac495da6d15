#include "collect/items/holder_numbers.h"

#include "collect/record_text.h"
#include "collect/sources.h"
#include "platform/number.h"

namespace corvanta {
namespace {

constexpr int list_page_size = 50;
constexpr double wan = 1e4;
constexpr double yi = 1e8;

Result<JsonDocument> fetch_reply(RecordFeed& feed, int page_number, int page_size) {
    const std::string target =
        "/DataCenter_V3/gdhs/GetList.ashx?reportdate=&market=&changerate==&range==&pagesize=" +
        std::to_string(page_size) + "&page=" + std::to_string(page_number) +
        "&sortRule=1&sortType=SecurityCode";
    return feed.fetch_json(Service::holder_count, target, JsonType::object);
}

// A service that throttles says so in an object without a list, whose count of pages may be 0.
Result<JsonDocument> fetch_list_reply(RecordFeed& feed, int page_number, int page_size) {
    Result<JsonDocument> reply = fetch_reply(feed, page_number, page_size);
    if (reply && reply->json_type("data") != JsonType::array)
        return foreign_reply(Service::holder_count);
    return reply;
}

Result<ListedStocks> fetch_page(RecordFeed& feed, int page_number, int page_size) {
    const Result<JsonDocument> reply = fetch_list_reply(feed, page_number, page_size);
    if (!reply) return reply.failure();
    return read_records(*reply, Service::holder_count, "data", "SecurityCode");
}

Result<int> fetch_page_count(RecordFeed& feed) {
    const Result<JsonDocument> reply = fetch_list_reply(feed, 1, list_page_size);
    if (!reply) return reply.failure();
    return read_count(reply->json_get_text("pages"), Service::holder_count);
}

}  // namespace

DataRecord holder_numbers_record(const RecordReader& stock, const FieldChoice& fields,
                                 std::string_view data_number) {
    const auto figure = [&](std::string_view member) { return stock.figure(member).text; };
    const auto in_units = [&](std::string_view member, double unit) {
        return stock.figure(member).written([unit](double amount) {
            return number_to_text(round_number(amount / (unit / 100)) / 100);
        });
    };
    const std::initializer_list<std::string> parts = {
        figure("HolderNum"),
        figure("PreviousHolderNum"),
        figure("HolderNumChange"),
        stock.figure("HolderNumChangeRate").written([](double rate) {
            return rounded_text(rate, 2);
        }),
        figure("RangeChangeRate"),
        stock.date("EndDate"),
        stock.date("PreviousEndDate"),
        in_units("HolderAvgCapitalisation", wan),
        in_units("HolderAvgStockQuantity", wan),
        in_units("TotalCapitalisation", yi),
        in_units("CapitalStock", yi),
    };
    const std::string code = stock.text("SecurityCode");
    return {search_market_digit(code), code, std::string(data_number), stock.date("NoticeDate"),
            join_chosen(fields, parts)};
}

Result<Listing> collect_holder_numbers(RecordFeed& feed) {
    const Result<StockList> list =
        fetch_list_by_pages(fetch_page_count(feed), list_page_size,
                            std::bind_front(fetch_page, std::ref(feed)), Service::holder_count);
    return collect_list(feed, list, [&](const RecordReader& stock) {
        return holder_numbers_record(stock, feed.fields, feed.data_number);
    });
}

}  // namespace corvanta
