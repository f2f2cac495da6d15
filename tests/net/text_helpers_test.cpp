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

// What a reader of a page sees of a piece of it.
TEST(TextHelpers, TakeTheTextOfMarkupAsAReaderSeesIt) {
    const std::array<const char*, 2> cases[] = {
        {"白酒&amp;啤酒", "白酒&啤酒"},
        {"白酒<b>生产</b>与<br/>销售", "白酒生产与销售"},
        {"  白酒生产与销售　 ", "白酒生产与销售"},
        {"&nbsp;\r\n&#12288;白&nbsp;酒&#160;&#xA0;", "白 酒"},
        {"&#x4E2D;&#20013;药", "中中药"},
        {"&lt;b&gt; &quot;甲&apos; &#X41;&#65;", "<b> \"甲' AA"},
        {"&#x1F600;&#128512;", "??"},
        {"&#0;&#x110000;&#55296;", "???"},
        {"a < b, c&d &unknown; &amp &#x; &#;", "a < b, c&d &unknown; & &#x; &#;"},
        {"<!-- 注 -->甲<span class=\"x\">乙</span", "甲乙</span"},
        {"億<i>|</i>", "億|"},
        {"<!-- a > b -->白酒<!-- 注 > 甲", "白酒"},
        {"<!-->白<!--->酒<!---->", "白酒"},
        {"<a title=\"x>y\" alt = 'a>b' href=x>白</a><img alt=\"<\"/>酒", "白酒"},
        {"<scripts>白</scripts><script>a<b; \"</p>\"</scripts></script >酒<STYLE>p>b{}</Style>",
         "白酒"},
        {"白酒<style>p>b{}</styl", "白酒"},
        {"白酒<script src=\"a.js\">if (a > b) a = b;", "白酒"},
        {"&ge;&le;&rarr;&AMP;&LT;&GT;&QUOT; &Amp;", "≥≤→&<>\" &Amp;"},
        {"&AElig;&alpha;&Omega;&euro;&eacute;&zwnj;&sigmaf;&COPY;&REG;", "?αΩ€é???"},
        {"白&#8203;酒&#xFEFF;&shy;&zwj;&zwnj;&#x2060;&lrm;&rlm; &#x200b;", "白酒"},
        {"白&#x202A;&#x202E;&#x2066;&#x2069;&#1564;&#x180E;酒&#x2003;&#x202F;生产", "白酒  生产"},
        {"&middot;&hellip;&mdash;&times;&deg;", "·…—×°"},
        // Browsers read these without their ";".
        {"白酒&nbsp生产&amp啤酒&#20013生产&#x4E2D&#X56FD", "白酒 生产&啤酒中生产中国"},
        {"&lt&gt&quot&LT&GT&QUOT&AMP&deg&sect&eacute&#65", "<>\"<>\"&°§éA"},
        // Also before a letter or digit, the longest name of the Latin-1 set or of markup.
        {"成立日期：&nbsp2001-06-18 R&ampD 白酒&nbspB级 x&ltB",
         "成立日期： 2001-06-18 R&D 白酒 B级 x<B"},
        {"见&sect2条 白酒&times2", "见§2条 白酒×2"},
        // The Latin-1 set ends at ÿ: ƒ and œ need their ";".
        {"&yuml&yuml;&Yuml; &fnof &oelig &fnof; &oelig;", "??? &fnof &oelig ? ?"},
        {"AT&T &foo &apos &hellip &zwj &#x &#", "AT&T &foo &apos &hellip &zwj &#x &#"},
        // Numbers from 128 to 159 are the characters that Windows-1252 has there.
        {"&#147;白酒&#148; &#145;甲&#146; &#150;&#151;&#133;&#128;&#x80;&#X85",
         "“白酒” ‘甲’ –—…€€…"},
        // Where Windows-1252 has no character, the number is a control character, which a reader
        // sees as a blank.
        {"白酒&#x81;生产&#157", "白酒 生产"},
        {"<a title=\"<b>x</b>\">白</a>酒", "白酒"},
        {"<a href=\"/x.html>白酒</a>生产", "白酒生产"},
        {"<a title='say \"x>y\"' href=\"/a\">白</a>酒<a title='it\"s>'>", "白酒"},
        {"<a title=\r\n\"x>y\" alt=\n'a>b'>白</a>酒", "白酒"},
        {"", ""},
    };
    for (const auto& [markup, text] : cases)
        EXPECT_EQ(html_text(markup), text) << markup;
}

// A name without its ";" reads in an attribute's value as in text, but for one before a letter, a
// digit or "=", which the value keeps as written, as it may be a parameter of an address.
TEST(TextHelpers, ReadAnAttributesValueAsABrowserDoes) {
    // Code page 936 has neither, and a system may write another character for either.
    const std::string pilcrow = utf16_to_text(L"\u00B6");
    const std::string negation = utf16_to_text(L"\u00AC");
    const std::array<std::string, 3> cases[] = {
        // markup, in text, in an attribute's value
        {"白酒&para=1", "白酒" + pilcrow + "=1", "白酒&para=1"},
        {"&notit &notin", negation + "it " + negation + "in", "&notit &notin"},
        {"&AMPx &amp=1 &nbsp2001 &times2", "&x &=1  2001 ×2", "&AMPx &amp=1 &nbsp2001 &times2"},
        {"&ampx; &nbsp2;", "&x;  2;", "&ampx; &nbsp2;"},
        {"白&nbsp酒&amp&lt;b&gt &#150a&#x4E2D文&#20013", "白 酒&<b> –a中文中",
         "白 酒&<b> –a中文中"},
        {"<b>白酒</b>&amp;&para;=1&fnof", "白酒&" + pilcrow + "=1&fnof",
         "白酒&" + pilcrow + "=1&fnof"},
    };
    for (const auto& [markup, text, value] : cases) {
        EXPECT_EQ(html_text(markup), text) << markup;
        EXPECT_EQ(html_text(markup, {.attribute_value = true}), value) << markup;
    }
}

// Pages written in Windows-1252 name its characters by their bytes, as the system's own table of it
// reads them.
TEST(TextHelpers, ReadTheNumbersOfWindows1252AsItsCharacters) {
    constexpr unsigned windows_1252 = 1252;
    for (int number = 127; number <= 160; ++number) {
        const std::string byte(1, static_cast<char>(number));
        const std::string seen = utf16_to_text(as_seen(text_to_utf16(byte, windows_1252)));
        EXPECT_EQ(html_text("甲&#" + std::to_string(number) + ";乙"), "甲" + seen + "乙") << number;
    }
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
