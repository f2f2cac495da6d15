#include "collect/items/eps_forecast.h"

#include "collect/record_text.h"
#include "collect/sources.h"

namespace corvanta {
namespace {

constexpr std::array year_members = {"thisYearEps", "nextYearEps", "afterYearEps"};

int year_index(ForecastYear year) {
    return static_cast<int>(year) - static_cast<int>(ForecastYear::this_year);
}

Result<RecordPage> fetch_page(RecordFeed& feed, int page_number) {
    const std::string target =
        "/report/predic?dyCode=&pageNo=" + std::to_string(page_number) + "&pageSize=50";
    const Result<JsonDocument> reply =
        feed.fetch_json(Service::analyst_forecast, target, JsonType::object);
    if (!reply) return reply.failure();
    const Result<int> hits = read_count(reply->json_get_text("hits"), Service::analyst_forecast);
    if (!hits) return hits.failure();
    return RecordPage{.reply = *reply, .array_path = "data", .total = *hits};
}

Result<> collect_year(RecordFeed& feed, ForecastYear year) {
    return collect_pages(
        feed, std::bind_front(fetch_page, std::ref(feed)),
        [year](const JsonDocument& stock) { return eps_forecast_record(stock, year); },
        {.number = year_index(year) + 1, .of = year_members.size()});
}

Result<> collect_eps_after_next(RecordFeed& feed) {
    return collect_year(feed, ForecastYear::after_next);
}

Result<> collect_eps_next_year(RecordFeed& feed) {
    const Result<> outcome = collect_year(feed, ForecastYear::next_year);
    return outcome ? collect_eps_after_next(feed) : outcome;
}

}  // namespace

DataRecord eps_forecast_record(const JsonDocument& stock, ForecastYear year) {
    const std::string code = stock.json_get_text("stockCode");
    const double earnings = figure(stock, year_members[year_index(year)]);
    return {market_digit(code), code, std::to_string(static_cast<int>(year)),
            rounded_text(earnings, 4), rounded_text(earnings, 3)};
}

Result<> collect_eps_this_year(RecordFeed& feed) {
    const Result<> outcome = collect_year(feed, ForecastYear::this_year);
    return outcome ? collect_eps_next_year(feed) : outcome;
}

}  // namespace corvanta
