#include "collect/items/eps_forecast.h"

#include "collect/record_text.h"
#include "collect/sources.h"
#include "data/record_lists.h"

namespace corvanta {
namespace {

constexpr int page_size = 50;
constexpr std::array year_members = {"thisYearEps", "nextYearEps", "afterYearEps"};

int year_index(ForecastYear year) {
    return static_cast<int>(year) - static_cast<int>(ForecastYear::this_year);
}

Result<ListPage> fetch_page(RecordFeed& feed, int page_number) {
    const std::string target = "/report/predic?dyCode=&pageNo=" + std::to_string(page_number) +
                               "&pageSize=" + std::to_string(page_size);
    const Result<JsonDocument> reply =
        feed.fetch_json(Service::analyst_forecast, target, JsonType::object);
    if (!reply) return reply.failure();
    const Result<int> hits = read_count(reply->json_get_text("hits"), Service::analyst_forecast);
    if (!hits) return hits.failure();
    Result<ListedStocks> stocks =
        read_records(*reply, Service::analyst_forecast, "data", "stockCode");
    if (!stocks) return stocks.failure();
    return ListPage{std::move(*stocks), *hits};
}

Result<Listing> collect_year(RecordFeed& feed, ForecastYear year) {
    return collect_pages(
        feed,
        {std::bind_front(fetch_page, std::ref(feed)), page_size, Service::analyst_forecast,
         year_members.size()},
        [year](const RecordReader& stock) { return eps_forecast_record(stock, year); });
}

Result<Listing> collect_eps_after_next(RecordFeed& feed) {
    return collect_year(feed, ForecastYear::after_next);
}

Result<Listing> collect_eps_next_year(RecordFeed& feed) {
    return then_pass(feed, collect_year(feed, ForecastYear::next_year), collect_eps_after_next);
}

}  // namespace

DataRecord eps_forecast_record(const RecordReader& stock, ForecastYear year) {
    const std::string code = stock.text("stockCode");
    const Figure earnings = stock.figure(year_members[year_index(year)]);
    return {market_digit(code), code, std::to_string(static_cast<int>(year)),
            earnings.written([](double value) { return rounded_text(value, 4); }),
            rounded_text(earnings.value.value_or(0), 3)};
}

Result<Listing> collect_eps_this_year(RecordFeed& feed) {
    clear_all_data(feed.collection.data);
    return then_pass(feed, collect_year(feed, ForecastYear::this_year), collect_eps_next_year);
}

}  // namespace corvanta
