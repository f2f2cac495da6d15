// Days of the Gregorian calendar, from the year 100 on, and the day that .NET writes for no date.
#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace corvanta {

struct Date {
    int year = 100;
    int month = 1;
    int day = 1;

    auto operator<=>(const Date&) const = default;
};

// Year, month and day in this order: 2020-03-31, 2020/3/31, 2020年3月31日 or 20200331. Whatever
// follows the day, such as a time, is ignored.
std::optional<Date> read_date(std::string_view text);
// Only the forms in which programs write a date: 2020-03-31 or 2020/3/31, alone or followed by "T"
// or a blank and a time, and 20200331, in plain or full-width characters, from the year 100 on, and
// 0001-01-01, which .NET writes for no date. A time with a zone, such as 2020-03-30T16:00:00Z,
// gives the day in Beijing (UTC+8): 31 March.
std::optional<Date> read_written_date(std::string_view text);
// 1 January of the year 100 for a text that is no date.
Date text_to_date(std::string_view text);

// 2020年3月31日
std::string date_to_text(const Date& date);
// 20200331
std::string date_to_digits(const Date& date);

Date today();
Date add_days(Date date, int days);

// Monday is 1 and Sunday 7.
int iso_weekday(const Date& date = today());

}  // namespace corvanta
