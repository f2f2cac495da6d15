/*
 * Pins down how numbers are turned into text and back, with tables of cases run through each
 * conversion. Reading comes in two strengths: leading_number takes the number that a text starts
 * with and ignores the rest, while number_value accepts a text only as a whole.
 */
#include "platform/number.h"

#include <gtest/gtest.h>

#include <climits>

namespace corvanta {
namespace {

TEST(Number, IsWrittenWithThirteenDigitsAtMost) {
    // As a double, 0.1 + 0.2 is 0.30000000000000004, which thirteen significant digits round to
    // 0.3.
    const std::pair<double, const char*> cases[] = {
        {12345.68, "12345.68"},
        {2, "2"},
        {0.1 + 0.2, "0.3"},
        {-0.0, "0"},
        {1e21, "1e+21"},
        {9999999999999, "9999999999999"},
        {1.0 / 3, "0.3333333333333"},
    };
    for (const auto& [number, text] : cases)
        EXPECT_EQ(number_to_text(number), text);
}

TEST(Number, IsReadUpToTheFirstOtherCharacter) {
    const std::pair<const char*, double> cases[] = {
        {"1,2", 1},         {" -5,", -5}, {"+.5元", 0.5},          {"1.2.3", 1.2},
        {"1e3x", 1000},     {"7e", 7},    {"　－１２．５", -12.5}, {"0x10", 0},
        {"35.78万", 35.78},
    };
    for (const auto& [text, number] : cases)
        EXPECT_EQ(leading_number(text), number) << text;
    // Without a usable number at the start, leading_number gives nothing but text_to_number falls
    // back to 0, so only the former tells these texts from a real zero.
    for (const char* text : {"", "-", "--5", ".", "不变", "inf", "nan", "1e999"}) {
        EXPECT_EQ(leading_number(text), std::nullopt) << text;
        EXPECT_EQ(text_to_number(text), 0) << text;
    }
    // The fraction is cut off towards zero, not rounded down to -3, and a value too large for an
    // int stops at INT_MAX.
    EXPECT_EQ(text_to_integer("-2.9"), -2);
    EXPECT_EQ(text_to_integer("99999999999"), INT_MAX);
}

// A figure that a page shows through a font of its own is no number to anyone else, and neither is
// one that no double holds.
TEST(Number, IsAWholeTextOnlyWhereNothingElseStandsBesideIt) {
    const std::pair<const char*, double> numbers[] = {
        {"12", 12},
        {" -5 ", -5},
        {"+.5", 0.5},
        {"5.", 5},
        {"1.5e-3", 1.5e-3},
        {"1E21", 1e21},
        {"1,234,567.8", 1234567.8},
        {"-1,234", -1234},
        {"\t12,345,678", 12345678},
        {"　－１２．５", -12.5},
        {"１２３４", 1234},
        {"１，２３４，５６７", 1234567},
        {"1，234，567", 1234567},
        {"＋１２３４５６７", 1234567},
        {"－２０，０００", -20000},
        {"0", 0},
    };
    for (const auto& [text, number] : numbers)
        EXPECT_EQ(number_value(text), number) << text;
    const std::string beyond_a_double(400, '9');
    for (const std::string text :
         {"", "-", "--", ".", "e5", "1e", "1,2", "12,34", "1234,567", ",123", "1,,234", "1.2.3",
          "35.78万", "5%", "0x10", "inf", "不变", "12&#xE80C;", "&#xE7A3;&#xEA5D;", "1 2", "+-1",
          "1e999", beyond_a_double.c_str(),
          // Beside the full-width forms, code page 936 has characters of a
          // font's own.
          "1.112\xA3\xA0", "1.2\xA3\x89",
          "\xA3\xA0"
          "5"})
        EXPECT_EQ(number_value(text), std::nullopt) << text;
}

TEST(Number, RoundsHalfAwayFromZero) {
    // The double nearest to 1.005 lies slightly below it, yet 1.01 is wanted, and a negative
    // number that rounds to zero loses its sign.
    const std::tuple<double, int, const char*> cases[] = {
        {0.125, 2, "0.13"}, {-0.125, 2, "-0.13"}, {1.005, 2, "1.01"},
        {2.5, 0, "3"},      {12.3, 2, "12.30"},   {-0.001, 2, "0.00"},
    };
    for (const auto& [number, decimals, text] : cases)
        EXPECT_EQ(number_to_fixed_text(number, decimals), text);
    // Scaling by 10^4 would overflow to infinity here, so the number has to come back unchanged.
    EXPECT_EQ(round_number(1e308, 4), 1e308);
}

}  // namespace
}  // namespace corvanta
