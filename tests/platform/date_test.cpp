#include "platform/date.h"

#include <gtest/gtest.h>

namespace corvanta {
namespace {

TEST(Date, IsReadInEachFormAndOnlyWhenItExists) {
    for (const char* text :
         {"2020-02-29", "2020/2/29", "2020年2月29日", "20200229", " 2020-02-29T10:00:00"}) {
        EXPECT_EQ(date_to_text(text_to_date(text)), "2020年2月29日") << text;
    }
    for (const char* text :
         {"", "--", "2020", "2020-02", "2100-02-29", "2020-13-01", "20200100", "99999999999-1-1"}) {
        EXPECT_EQ(read_date(text), std::nullopt) << text;
        EXPECT_EQ(date_to_text(text_to_date(text)), "100年1月1日") << text;
    }
}

TEST(Date, IsReadAsWrittenOnlyInTheFormsOfPrograms) {
    for (const char* text :
         {"2020-03-31", "2020-3-31", "2020/03/31", "2020/3/31", "20200331", " 2020-03-31 ",
          "2020-03-31T00:00:00", "2020-3-31T00:00:00", "2020-03-31 00:00:00", "2020/3/31 9:30",
          "2020-03-31T00:00:00.000", "2020-03-31T00:00:00.0000000", "2020-03-31T23:59:59",
          "２０２０－０３－３１", "２０２０/３/３１", "２０２０－０３－３１Ｔ００：００：００",
          "２０２００３３１"}) {
        EXPECT_EQ(read_written_date(text), (Date{2020, 3, 31})) << text;
    }
    for (const char* text : {"",
                             "--",
                             "1585584000000",
                             "/Date(1585584000000)/",
                             "31/03/2020",
                             "31-03-2020",
                             "20-03-31",
                             "2020.03.31",
                             "2020年3月31日",
                             "２０２０年３月３１日",
                             "2020-03/31",
                             "2020-003-31",
                             "2020-03-31T",
                             "2020-03-31 下午",
                             "2020-03-31T00",
                             "2020-03-31x",
                             "202003310",
                             "20200331 00:00:00",
                             "20200331T00:00:00",
                             "20200331x",
                             "2020-02-30",
                             "2020-04-31 00:00:00",
                             "20201331",
                             "2020-03-31T24:00",
                             "2020-03-31T10:60",
                             "2020-03-31T00:00:00+080",
                             "2020-03-31T00:00:00+24:00",
                             "2020-03-31T00:00:00Z1",
                             "2020-03-31T00:00:00.",
                             "2020-03-31\xA3\xA0",
                             "\xA3\x89"
                             "2020-03-31",
                             "0000-01-01",
                             "0020-04-15T00:00:00",
                             "0099-12-31",
                             "00200415",
                             "0001-01-02"}) {
        EXPECT_EQ(read_written_date(text), std::nullopt) << text;
    }
    // What .NET writes for no date.
    for (const char* text : {"0001-01-01T00:00:00", "0001-01-01", "0001-01-01T00:00:00+09:00"})
        EXPECT_EQ(read_written_date(text), (Date{1, 1, 1})) << text;
}

// A moment with a zone is the day that it is in Beijing.
TEST(Date, WithAZoneIsTheDayInBeijing) {
    const std::pair<const char*, Date> cases[] = {
        {"2020-04-14T16:00:00.000Z", {2020, 4, 15}},  {"2020-04-14T15:59:59Z", {2020, 4, 14}},
        {"2020-04-15T00:00:00+08:00", {2020, 4, 15}}, {"2020-04-15T07:59:00+0900", {2020, 4, 15}},
        {"2020-04-15T00:30:00+0900", {2020, 4, 14}},  {"2020-04-14T11:00:00-05", {2020, 4, 15}},
        {"2020-04-14T10:59:00-05:00", {2020, 4, 14}}, {"2020-12-31T23:00:00-12:00", {2021, 1, 1}},
        {"2020-02-28T16:00:00Z", {2020, 2, 29}},      {"2020/3/1 0:00+14:00", {2020, 2, 29}},
        {"2020-04-15T00:20:00+08:30", {2020, 4, 14}}, {"2020-04-14T10:40:00-05:30", {2020, 4, 15}},
    };
    for (const auto& [text, day] : cases)
        EXPECT_EQ(read_written_date(text), day) << text;
}

TEST(Date, CountsDaysOverMonthsAndYears) {
    EXPECT_EQ(date_to_digits(add_days({2020, 2, 29}, 2)), "20200302");
    EXPECT_EQ(date_to_digits(add_days({2022, 12, 31}, 2)), "20230102");
    EXPECT_EQ(date_to_digits(add_days({2021, 1, 1}, -307)), "20200229");
    EXPECT_EQ(date_to_digits({}), "01000101");

    EXPECT_EQ(iso_weekday({2020, 2, 29}), 6);
    EXPECT_EQ(iso_weekday({2020, 4, 19}), 7);
    EXPECT_EQ(iso_weekday({1900, 1, 1}), 1);
}

}  // namespace
}  // namespace corvanta
