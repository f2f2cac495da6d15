#include "collect/items/earnings_preview.h"

#include "collect/record_text.h"
#include "collect/sources.h"
#include "platform/number.h"

namespace corvanta {
namespace {

constexpr std::size_t digits_of_yi = 9;
constexpr std::size_t digits_of_wan = 5;

// Characters, not bytes: a service may write its digits full-width.
std::size_t whole_digits(std::string_view amount) {
    const std::size_t point = std::min(find_text(amount, "."), find_text(amount, "．"));
    return utf16_length(
        replace_multi(amount.substr(0, point), {{"-", ""}, {"－", ""}}, {.count = 1}));
}

}  // namespace

std::string amount_text(std::string_view amount) {
    const std::optional<double> value = leading_number(amount);
    if (!value) return no_figure;
    const std::size_t digits = whole_digits(amount);
    if (digits < digits_of_wan) return std::string(amount);
    if (digits < digits_of_yi) return rounded_text(*value / 1e4, 0) + "万";
    return number_to_text(round_number(*value / 1e6) / 100) + "亿";
}

DataRecord earnings_preview_record(const RecordReader& preview, const FieldChoice& fields,
                                   std::string_view data_number) {
    const auto amount = [&](std::string_view member) {
        return amount_text(preview.figure_text(member));
    };
    const auto increase = [&](std::string_view member) {
        const std::string figure = preview.figure_text(member);
        return leading_number(figure) ? figure : no_figure;
    };
    const std::initializer_list<std::string> parts = {
        amount("forecastl") + "～" + amount("forecastt"),
        increase("increasel") + "～" + increase("increaset") + "%",
        amount("yearearlier"),
        preview.text("forecasttype"),
    };
    const std::string code = preview.text("scode");
    return {market_digit(code), code, std::string(data_number), preview.date("ndate"),
            join_chosen(fields, parts)};
}

Result<Listing> collect_earnings_preview(RecordFeed& feed) {
    return collect_list(feed, fetch_earnings_previews(feed), [&](const RecordReader& preview) {
        return earnings_preview_record(preview, feed.fields, feed.data_number);
    });
}

}  // namespace corvanta
