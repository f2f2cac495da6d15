#include "collect/items/earnings_preview.h"

#include <charconv>
#include <cmath>

#include "collect/record_text.h"
#include "collect/sources.h"
#include "platform/number.h"

namespace corvanta {
namespace {

constexpr std::size_t digits_of_yi = 9;
constexpr std::size_t digits_of_wan = 5;

// Of the value's whole part, whatever form its text has.
std::size_t whole_digits(double value) {
    char digits[400];
    const auto end = std::to_chars(digits, std::end(digits), std::trunc(std::abs(value)),
                                   std::chars_format::fixed)
                         .ptr;
    return end - digits;
}

}  // namespace

std::string amount_text(const Figure& amount) {
    if (!amount.value) return no_figure;
    const std::size_t digits = whole_digits(*amount.value);
    if (digits < digits_of_wan) return amount.text;
    if (digits < digits_of_yi) return rounded_text(*amount.value / 1e4, 0) + "万";
    return number_to_text(round_number(*amount.value / 1e6) / 100) + "亿";
}

DataRecord earnings_preview_record(const RecordReader& preview, const FieldChoice& fields,
                                   std::string_view data_number) {
    const auto amount = [&](std::string_view member) {
        return amount_text(preview.figure(member));
    };
    const auto increase = [&](std::string_view member) {
        const Figure figure = preview.figure(member);
        return figure.value ? figure.text : no_figure;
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
