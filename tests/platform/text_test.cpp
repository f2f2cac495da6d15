#include "platform/text.h"

#include <gtest/gtest.h>
#include <windows.h>

namespace corvanta {
namespace {

using Texts = std::vector<std::string>;

// The second byte of 億 is `|`; those of 丄 and 乤 are `A` and `a`.
TEST(Text, NeverLandsOnTheSecondByteOfACharacter) {
    ASSERT_EQ(std::string_view("億")[1], '|');
    EXPECT_EQ(find_text("億|a", "|"), 2u);
    EXPECT_EQ(find_text("中億|a", "|", 3), 4u);
    EXPECT_EQ(find_last_text("a|億", "|"), 1u);
    EXPECT_EQ(split_text("1億|億|x", "|"), (Texts{"1億", "億", "x"}));
    EXPECT_EQ(replace_text("億|億", "|", "/"), "億/億");
    EXPECT_FALSE(same_text("丄", "乤", LetterCase::ignored));
    EXPECT_FALSE(contains_text("丄", "a", LetterCase::ignored));
    EXPECT_EQ(trim_blanks("　 啊　啊 \t　"), "啊　啊");
}

TEST(Text, ALoneHighByteSwallowsNoSeparator) {
    EXPECT_EQ(split_text("a\xD6\r\nb", crlf), (Texts{"a\xD6", "b"}));
    EXPECT_EQ(split_text(utf16_to_text(L"5€|b"), "|").size(), 2u);
}

TEST(Text, SplitKeepsEmptyMembersButTheLast) {
    EXPECT_EQ(split_text("|a||b|", "|"), (Texts{"", "a", "", "b"}));
    EXPECT_EQ(split_text("a||", "|"), (Texts{"a", ""}));
    EXPECT_EQ(split_text("", "|"), Texts{});
    EXPECT_EQ(join_text(Texts{"", "a", ""}, ", "), ", a, ");
}

TEST(Text, ReplaceHonoursCountStartAndCase) {
    EXPECT_EQ(replace_text("aAaA", "a", "xa"), "xaAxaA");
    EXPECT_EQ(replace_text("aAaA", "a", "", {.count = 1}), "AaA");
    EXPECT_EQ(replace_text("aAaA", "a", "-", {2, 1, LetterCase::ignored}), "a--A");
    EXPECT_EQ(replace_text("ab", "", "-"), "ab");
    EXPECT_EQ(replace_text("ab", "b", "-", {.from = 9}), "ab");
}

TEST(Text, ConvertsToAndFromUtf16) {
    EXPECT_EQ(text_to_utf16("主营a"), L"主营a");
    const std::wstring with_korean = L"主한a";
    EXPECT_EQ(utf16_to_text(with_korean), "主?a");
    // One character is one "?", also beyond the first plane, and so is a surrogate alone.
    EXPECT_EQ(utf16_to_text(L"a\U0001F600b\xD83D"), "a?b?");
    EXPECT_EQ(utf16_to_text(L"\U0001F600", CP_UTF8), "\xF0\x9F\x98\x80");
    EXPECT_EQ(utf16_length("主营a"), 3);
}

TEST(Text, TellsUtf8FromCodePage936) {
    EXPECT_EQ(utf8_text("a\xE4\xB8\xAD\xED\x95\x9C"), "a中?");
    EXPECT_EQ(utf8_text("\"\xE4\",\xE4\xB8\xAD"), std::nullopt);
    // Short text of code page 936 can be UTF-8 by chance, but then it reads as another script: 药
    // reads as Cyrillic.
    for (const std::string_view text :
         {"a\xE4\xB8\xAD", "\xE4\xB8\xAD\xE6\x96\x87",
          "\xE4\xB8\xAD\xC2\xB7\xE6\x96\x87\xEF\xBC\x8C", "\xEF\xBB\xBF\xE4\xB8\xAD"})
        EXPECT_TRUE(reads_as_chinese_utf8(text)) << text;
    for (const std::string_view text :
         {"abc", "预增", "中\xE4", "药", "\xD0\x9F\xD1\x80", "\xE4\xB8\xAD\xD0\x9F\xD1\x80"})
        EXPECT_FALSE(reads_as_chinese_utf8(text)) << text;
    EXPECT_EQ(without_percent_escapes("a%20b%e5%b9%b4%2x%"), "a b\xE5\xB9\xB4%2x%");
}

// What a reader sees is a blank where code page 936 has none, and nothing where nothing shows.
TEST(Text, ReadsUnicodeAsItsReaderSeesIt) {
    const std::wstring raw =
        L"白\u00A0酒\u2003\u202F\u205F\u200A生\u200B\u200C\u200D\u200E\u200F"
        L"\u00AD\u2060\u2063\u2064\u202A\u202E\u2066\u2069\u206F\u061C\u180E\uFEFF产\u3000";
    EXPECT_EQ(as_seen(raw), L"白 酒    生产\u3000");
    // A control character shows as a blank, as it does in a written line.
    EXPECT_EQ(as_seen(L"\u0080白\u0085\u009F酒"), L" 白  酒");
    const std::string utf8 = utf16_to_text(raw, CP_UTF8);
    EXPECT_EQ(utf8_text(utf8, Reading::as_seen), "白 酒    生产　");
    EXPECT_EQ(utf8_text("\xC2\xA0", Reading::as_seen), " ");
}

TEST(Text, TakesFullWidthFormsForTheirPlainOnes) {
    EXPECT_EQ(with_plain_forms("２０２０－０３/３１Ｔ０９：３０　億|中"), "2020-03/31T09:30 億|中");
    EXPECT_EQ(with_plain_forms("！｝"), "!}");
    // Code page 936 puts characters of a font's own beside the full-width forms.
    EXPECT_EQ(with_plain_forms("1\xA3\x81\xA3\x89\xA3\xA0"), "1\xA3\x81\xA3\x89\xA3\xA0");
    EXPECT_EQ(with_plain_forms(""), "");
}

// A lead byte needs a trail byte, and "|" is one.
TEST(Text, TellsWhetherBytesCanBeGbk) {
    for (const std::string_view text : {"", "abc", "億|a", "\x80\xFF", "\xD6\x40\xD6\xFE"})
        EXPECT_TRUE(fits_gbk(text)) << text;
    for (const std::string_view text : {"a\xD6", "\xD6\r\n", "\xD6\x7F", "\xD6\xFF", "\xD6\x30"})
        EXPECT_FALSE(fits_gbk(text)) << text;
}

// Its four-byte characters are all beyond code page 936, but for blanks and those that show
// nothing: a no-break space, a soft hyphen, a thin space, a zero-width space, a direction mark and
// isolate, a word joiner and a byte-order mark.
TEST(Text, ReadsGb18030AsItsReaderSeesIt) {
    EXPECT_EQ(gb18030_text("億|a\x84\x31\xA4\x39"), "億|a?");
    // Beyond the first plane, and a control character.
    EXPECT_EQ(gb18030_text("a\x90\x30\x81\x30"
                           "b\x81\x30\x81\x35"
                           "c"),
              "a?b c");
    EXPECT_EQ(gb18030_text("白\x81\x36\xA7\x32酒"), "白 酒");
    EXPECT_EQ(gb18030_text("白\x81\x30\x84\x32酒\x81\x30\x85\x32\x81\x36\xA4\x35生\x81\x36\xA4\x37"
                           "\x81\x36\xA6\x37\x81\x36\xAB\x36\x81\x36\xAC\x35产\x84\x31\x95\x33"),
              "白 酒 生产");
    for (const std::string_view text : {"\x81\x30", "\x81\x30\x81", "a\xD6", "\x81\x30\x30\x30"})
        EXPECT_EQ(gb18030_text(text), std::nullopt) << text;
}

}  // namespace
}  // namespace corvanta
