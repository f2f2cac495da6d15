#include "platform/date.h"

#include <windows.h>

#include <algorithm>
#include <array>

#include "platform/number.h"
#include "platform/text.h"

namespace corvanta {
namespace {

constexpr int first_year = 100;
// What .NET writes for no date, which is written as it came, whatever the zone.
constexpr Date least_date{1, 1, 1};
constexpr int last_year = 9999;
constexpr int minutes_in_hour = 60;
constexpr int minutes_in_day = 24 * minutes_in_hour;
constexpr int beijing_offset = 8 * minutes_in_hour;
constexpr std::size_t compact_size = 8;
constexpr std::size_t year_size = 4;

int days_in_month(int year, int month) {
    constexpr std::array days = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
    return month == 2 && leap ? 29 : days[month - 1];
}

bool exists(const Date& date) {
    return date.year >= first_year && date.year <= last_year && date.month >= 1 &&
           date.month <= 12 && date.day >= 1 && date.day <= days_in_month(date.year, date.month);
}

bool take_separator(std::string_view& text, std::string_view unit) {
    const std::array<std::string_view, 4> separators = {"-", "/", ".", unit};
    const auto found = std::ranges::find_if(
        separators, [&](std::string_view separator) { return text.starts_with(separator); });
    if (found == separators.end()) return false;
    text.remove_prefix(found->size());
    return true;
}

std::optional<Date> read_fields(std::string_view text) {
    const std::string_view first = take_digits(text);
    const int number = text_to_integer(first);
    if (first.size() == compact_size) return Date{number / 10000, number / 100 % 100, number % 100};
    if (!take_separator(text, "年")) return std::nullopt;
    const int month = text_to_integer(take_digits(text));
    if (!take_separator(text, "月")) return std::nullopt;
    return Date{number, month, text_to_integer(take_digits(text))};
}

// The number of so many digits at the front of the text.
std::optional<int> take_number(std::string_view& text, std::size_t fewest, std::size_t most) {
    const std::string_view digits = take_digits(text);
    if (digits.size() < fewest || digits.size() > most) return std::nullopt;
    return text_to_integer(digits);
}

// The minutes east of Greenwich of a zone such as Z, +08:00, +0800 or -05.
std::optional<int> read_zone(std::string_view text) {
    if (take_one_of(text, "Z")) return text.empty() ? std::optional(0) : std::nullopt;
    const int sign = text.starts_with('-') ? -1 : 1;
    if (!take_one_of(text, "+-")) return std::nullopt;
    const std::string_view digits = take_digits(text);
    if (digits.size() != 2 && digits.size() != 4) return std::nullopt;
    const int hours = text_to_integer(digits.substr(0, 2));
    std::optional<int> minutes = text_to_integer(digits.substr(2));
    if (digits.size() == 2 && take_one_of(text, ":")) minutes = take_number(text, 2, 2);
    if (!minutes || !text.empty() || hours > 23 || *minutes > 59) return std::nullopt;
    return sign * (hours * minutes_in_hour + *minutes);
}

struct Time {
    int minutes = 0;  // from midnight
    std::optional<int> zone;
};

// 9:30, 09:30:00 or 09:30:00.000, with or without a zone.
std::optional<Time> read_time(std::string_view text) {
    const std::optional<int> hours = take_number(text, 1, 2);
    if (!hours || !take_one_of(text, ":")) return std::nullopt;
    const std::optional<int> minutes = take_number(text, 2, 2);
    if (!minutes || *hours > 23 || *minutes > 59) return std::nullopt;
    if (take_one_of(text, ":") && !take_number(text, 2, 2)) return std::nullopt;
    if (take_one_of(text, ".") && !take_number(text, 1, 9)) return std::nullopt;
    Time time{*hours * minutes_in_hour + *minutes};
    if (text.empty()) return time;
    time.zone = read_zone(text);
    return time.zone ? std::optional(time) : std::nullopt;
}

// A moment in another zone is written as the day that it is in Beijing.
Date beijing_day(const Date& date, const Time& time) {
    if (!time.zone) return date;
    const int minutes = time.minutes - *time.zone + beijing_offset;
    return add_days(date, minutes < 0 ? -1 : minutes / minutes_in_day);
}

std::optional<Date> read_written_fields(std::string_view text) {
    const std::string_view first = take_digits(text);
    const int number = text_to_integer(first);
    if (first.size() == compact_size && text.empty())
        return Date{number / 10000, number / 100 % 100, number % 100};
    const char separator = text.empty() ? '\0' : text.front();
    if (first.size() != year_size || !take_one_of(text, "-/")) return std::nullopt;
    const std::optional<int> month = take_number(text, 1, 2);
    if (!month || !take_one_of(text, std::string_view(&separator, 1))) return std::nullopt;
    const std::optional<int> day = take_number(text, 1, 2);
    if (!day) return std::nullopt;
    const Date date{number, *month, *day};
    if (text.empty()) return date;
    const std::optional<Time> time = take_one_of(text, "T ") ? read_time(text) : std::nullopt;
    if (!time || (!exists(date) && date != least_date)) return std::nullopt;
    return date == least_date ? date : beijing_day(date, *time);
}

}  // namespace

std::optional<Date> read_written_date(std::string_view text) {
    const std::optional<Date> date = read_written_fields(trim_blanks(with_plain_forms(text)));
    return date && (exists(*date) || *date == least_date) ? date : std::nullopt;
}

std::optional<Date> read_date(std::string_view text) {
    const std::optional<Date> date = read_fields(trim_blanks(text));
    return date && exists(*date) ? date : std::nullopt;
}

Date text_to_date(std::string_view text) {
    return read_date(text).value_or(Date{});
}

std::string date_to_text(const Date& date) {
    return std::to_string(date.year) + "年" + std::to_string(date.month) + "月" +
           std::to_string(date.day) + "日";
}

std::string date_to_digits(const Date& date) {
    const std::string digits = std::to_string(date.year * 10000 + date.month * 100 + date.day);
    return std::string(compact_size - std::min(digits.size(), compact_size), '0') + digits;
}

Date today() {
    SYSTEMTIME now;
    GetLocalTime(&now);
    return {now.wYear, now.wMonth, now.wDay};
}

Date add_days(Date date, int days) {
    date.day += days;
    while (date.day > days_in_month(date.year, date.month)) {
        date.day -= days_in_month(date.year, date.month);
        date.month = date.month % 12 + 1;
        if (date.month == 1) ++date.year;
    }
    while (date.day < 1) {
        date.month = (date.month + 10) % 12 + 1;
        if (date.month == 12) --date.year;
        date.day += days_in_month(date.year, date.month);
    }
    return date;
}

int iso_weekday(const Date& date) {
    // Days since 1 January of the year 1, which was a Monday.
    const int years = date.year - 1;
    int days = years * 365 + years / 4 - years / 100 + years / 400 + date.day - 1;
    for (int month = 1; month < date.month; ++month)
        days += days_in_month(date.year, month);
    return days % 7 + 1;
}

}  // namespace corvanta
