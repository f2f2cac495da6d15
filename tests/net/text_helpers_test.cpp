#include "net/text_helpers.h"

#include <gtest/gtest.h>
#include <windows.h>

#include "net/stopwatch.h"
#include "platform/number.h"

namespace corvanta {
namespace {

TEST(TextHelpers, ConvertUtf8AndSpoilNothingRoundABadByte) {
    EXPECT_EQ(utf8_to_ansi(""), "");
    EXPECT_EQ(utf8_to_ansi("a\xE4\xB8\xAD\xED\x95\x9Cz"), "a中?z");
    EXPECT_EQ(utf8_to_ansi({"ab\0c", 4}), "ab");
    EXPECT_EQ(utf8_to_ansi("\"\xE4\",\xFF\xE4\xB8\xAD"), "\"?\",?中");

    const std::string foreign = utf8_to_ansi("{\"浦发银行\":12}");
    EXPECT_TRUE(foreign.starts_with("{\"?")) << foreign;
    EXPECT_TRUE(foreign.ends_with("\":12}")) << foreign;
}

TEST(TextHelpers, CutAtMarkersButNeverInsideACharacter) {
    EXPECT_EQ(text_after_last("主营业务| 201 億", "|"), " 201 億");
    EXPECT_EQ(text_after_last("a|b|c", "|", {.start = 4}), "b|c");
    EXPECT_EQ(text_after_last("aXb", "x"), "");
    EXPECT_EQ(text_after_last("aXb", "x", {.letter_case = LetterCase::ignored}), "b");
    EXPECT_EQ(text_after_last("abc", ""), "abc");

    EXPECT_EQ(text_before("億|a|b", "|"), "億");
    EXPECT_EQ(text_before("a|b|c", "|", {.start = 3}), "a|b");
    EXPECT_EQ(text_before("abc", "T"), "");

    EXPECT_EQ(text_between("a \"b\" c", "#引号", "#引号"), "b");
    EXPECT_EQ(text_between("<1><2>", "<", ">", {.start = 2}), "2");
    EXPECT_EQ(text_between("A1B", "a", "b", {.start = -3, .letter_case = LetterCase::ignored}),
              "1");
    EXPECT_EQ(text_between(" 201", " ", " "), "");
}

TEST(Stopwatch, TellsTheSameTimeInMillisecondsAndSeconds) {
    Stopwatch stopwatch;
    const DWORD start = stopwatch.stopwatch_start();
    while (GetTickCount() == start)
        Sleep(1);
    const std::string text = stopwatch.stopwatch_elapsed_text("排序");
    const double milliseconds = text_to_number(text_between(text, "排序耗时：", "ms，"));
    EXPECT_GT(milliseconds, 0);
    EXPECT_LE(milliseconds, GetTickCount() - start);
    EXPECT_TRUE(text.ends_with("ms，" + number_to_text(milliseconds / 1000) + "s")) << text;
}

}  // namespace
}  // namespace corvanta
