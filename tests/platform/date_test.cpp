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
