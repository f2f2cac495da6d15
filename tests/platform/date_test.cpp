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
          "2020-03-31T00:00:00.000", "2020-03-31T00:00:00Z", "2020-03-31T00:00:00+08:00",
          "2020-03-31T00:00:00.5-0500"}) {
        EXPECT_EQ(read_written_date(text), (Date{2020, 3, 31})) << text;
    }
    for (const char* text :
         {"", "--", "1585584000000", "/Date(1585584000000)/", "31/03/2020", "31-03-2020",
          "20-03-31", "2020.03.31", "2020年3月31日", "2020-03/31", "2020-003-31", "2020-03-31T",
          "2020-03-31 下午", "2020-03-31T00", "2020-03-31x", "202003310", "2020-02-30",
          "2020-04-31 00:00:00", "20201331"}) {
        EXPECT_EQ(read_written_date(text), std::nullopt) << text;
    }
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
