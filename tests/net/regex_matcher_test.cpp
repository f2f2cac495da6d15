#include "net/regex_matcher.h"

#include <gtest/gtest.h>

namespace corvanta {
namespace {

TEST(RegexMatcher, HandsOutMatchesAndGroups) {
    RegexMatcher matcher;
    ASSERT_TRUE(matcher.regex_execute("(甲|乙)=(\\d+)(万)?", "甲=12万,乙=3"));
    EXPECT_EQ(matcher.regex_get_pattern(), "(甲|乙)=(\\d+)(万)?");
    EXPECT_EQ(matcher.regex_match_count(), 2);
    EXPECT_EQ(matcher.regex_submatch_count(), 3);
    EXPECT_EQ(matcher.regex_match_text(2), "乙=3");
    EXPECT_EQ(matcher.regex_submatch_text(1, 2), "12");
    EXPECT_EQ(matcher.regex_replace("[$2]"), "[12],[3]");
    for (const auto& [match, group] : {std::pair{2, 3}, {1, 4}, {1, 0}, {3, 1}, {0, 1}})
        EXPECT_EQ(matcher.regex_submatch_text(match, group), "");

    const RegexMatcher copy = matcher;
    ASSERT_TRUE(matcher.regex_execute("x", "nothing"));
    EXPECT_EQ(matcher.regex_match_count(), 0);
    EXPECT_EQ(matcher.regex_submatch_count(), 0);
    EXPECT_EQ(copy.regex_replace("$1"), "甲,乙");
}

TEST(RegexMatcher, FollowsItsOptions) {
    const std::tuple<const char*, RegexOptions, int> cases[] = {
        {"^a", {}, 3},
        {"^a", {.case_sensitive = true}, 2},
        {"^a", {.multiline = false}, 1},
        {"^a", {.global = false}, 1},
        {"#引号b#引号", {}, 0},
        {"#引号b#引号", {.quote_marks = true}, 1},
    };
    RegexMatcher matcher;
    for (const auto& [pattern, options, count] : cases) {
        ASSERT_TRUE(matcher.regex_execute(pattern, "a\nA\na\"b\"", options));
        EXPECT_EQ(matcher.regex_match_count(), count) << pattern;
    }
}

TEST(RegexMatcher, ARefusedPatternLeavesNoOldMatches) {
    RegexMatcher matcher;
    EXPECT_EQ(matcher.regex_replace("x"), "");
    ASSERT_TRUE(matcher.regex_execute("a", "a"));
    EXPECT_FALSE(matcher.regex_execute("(a", "a"));
    EXPECT_EQ(matcher.regex_match_count(), 0);
}

TEST(RegexMatcher, APositionIsTheByteOffsetOfThatVeryMatch) {
    RegexMatcher matcher;
    int position = 0;
    ASSERT_TRUE(matcher.regex_execute("a", "aa"));
    matcher.regex_match_text(2, &position);
    EXPECT_EQ(position, 1);

    ASSERT_TRUE(matcher.regex_execute("x(b)", "中文字符xbxb"));
    matcher.regex_match_text(2, &position);
    EXPECT_EQ(position, 10);
    matcher.regex_submatch_text(2, 1, &position);
    EXPECT_EQ(position, 11);
    matcher.regex_match_text(3, &position);
    EXPECT_EQ(position, RegexMatcher::no_position);
}

}  // namespace
}  // namespace corvanta
