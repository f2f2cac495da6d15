#include "platform/number.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/text.h"

namespace corvanta {
namespace {

constexpr int significant_digits = 13;

// Lifts a half that binary fractions hold a hair too low, such as 1.005 times 100.
constexpr double rounding_nudge = 1e-12;

std::string format_number(double number, std::chars_format format, int precision) {
    // Room for the 309 digits of the greatest double and for any decimals that make sense.
    char digits[400];
    // Nobody wants to read "-0".
    if (number == 0) number = 0;
    const auto [end, error] = std::to_chars(digits, std::end(digits), number, format, precision);
    return error == std::errc() ? std::string(digits, end) : std::string();
}

constexpr std::size_t digits_in_group = 3;

}  // namespace

std::string number_to_text(double number) {
    return format_number(number, std::chars_format::general, significant_digits);
}

std::string number_to_fixed_text(double number, int decimals) {
    return format_number(round_number(number, decimals), std::chars_format::fixed, decimals);
}

std::optional<double> leading_number(std::string_view text) {
    const std::string plain = with_plain_forms(text);
    std::string_view rest = plain;
    rest.remove_prefix(std::min(rest.find_first_not_of(" \t"), rest.size()));
    const bool negative = rest.starts_with('-');
    if (negative || rest.starts_with('+')) rest.remove_prefix(1);

    // from_chars would also take "inf", "nan" and a second sign.
    if (!rest.starts_with('.') && !is_digits(rest.substr(0, 1))) return std::nullopt;
    double number = 0;
    if (std::from_chars(rest.data(), rest.data() + rest.size(), number).ec != std::errc()) {
        return std::nullopt;
    }
    return negative ? -number : number;
}

std::optional<double> number_value(std::string_view text) {
    const std::string plain = trim_blanks(with_plain_forms(text));
    std::string_view rest = plain;
    const bool negative = rest.starts_with('-');
    take_one_of(rest, "+-");
    // What is read for the value: the figure without its sign and separators.
    std::string figure(take_digits(rest));
    const bool whole = !figure.empty();
    if (rest.starts_with(',') && figure.size() > digits_in_group) return std::nullopt;
    while (whole && take_one_of(rest, ",")) {
        const std::string_view group = take_digits(rest);
        if (group.size() != digits_in_group) return std::nullopt;
        figure += group;
    }
    const std::string_view decimals = take_one_of(rest, ".") ? take_digits(rest) : "";
    if (!whole && decimals.empty()) return std::nullopt;
    if (!decimals.empty()) figure.append(".").append(decimals);
    if (take_one_of(rest, "eE")) {
        figure += rest.starts_with('-') ? "e-" : "e";
        take_one_of(rest, "+-");
        const std::string_view exponent = take_digits(rest);
        if (exponent.empty()) return std::nullopt;
        figure += exponent;
    }
    if (!rest.empty()) return std::nullopt;
    double number = 0;
    if (std::from_chars(figure.data(), figure.data() + figure.size(), number).ec != std::errc())
        return std::nullopt;
    return negative ? -number : number;
}

double text_to_number(std::string_view text) {
    return leading_number(text).value_or(0);
}

int text_to_integer(std::string_view text) {
    return truncate_number(text_to_number(text));
}

int truncate_number(double number) {
    using Limits = std::numeric_limits<int>;
    if (std::isnan(number)) return 0;
    return static_cast<int>(std::clamp<double>(number, Limits::min(), Limits::max()));
}

double round_number(double number, int decimals) {
    const double scale = std::pow(10.0, decimals);
    const double scaled = std::abs(number) * scale + rounding_nudge;
    if (!std::isfinite(scaled)) return number;
    double whole = std::floor(scaled);
    if (scaled - whole >= 0.5) whole += 1;
    return std::copysign(whole / scale, number);
}

}  // namespace corvanta
