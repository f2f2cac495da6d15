/*
 * Feeds text to the edit box's buffer and reads back lines, positions, display text and layout,
 * without a window. Lines and byte positions count from 1, and the position after the last byte is
 * valid as the end of the text. Edits and lookups work on bytes, while places and display text
 * count whole characters, and the checks tie these two views together.
 */
#include "ui/controls/edit_box/text_buffer.h"

#include <gtest/gtest.h>

#include "support/test_module.h"
#include "ui/core/image.h"

namespace corvanta {
namespace {

using Lines = std::vector<std::string>;

TextBuffer buffer_of(std::string_view text, bool multi_line = true) {
    TextBuffer buffer;
    buffer.text_buffer_set_text(text, multi_line);
    return buffer;
}

Lines lines_of(const TextBuffer& buffer) {
    Lines lines;
    // Relies on the buffer to say where its lines end, so an empty last line is collected too.
    for (int line = 1; buffer.text_buffer_is_line(line); ++line)
        lines.emplace_back(buffer.text_buffer_line_text(line));
    return lines;
}

TEST(TextBufferTest, BreaksLinesOnlyAtCrLf) {
    // Only the pair CR LF breaks a line: a lone LF is dropped and a lone CR is kept. A single-line
    // buffer ends at the first break, and any buffer ends at a zero byte. Empty text still has one
    // line.
    const std::tuple<std::string_view, bool, Lines> cases[] = {
        {"", true, {""}},
        {"甲\r\n\r\nb\r\n", true, {"甲", "", "b", ""}},
        {"a\r\nb", false, {"a"}},
        {"\n\nx\ny\r\n\nz", true, {"xy", "z"}},
        {"a\rb\r\r\nc", true, {"a\rb\r", "c"}},
        {{"a\0b", 3}, true, {"a"}},
    };
    for (const auto& [text, multi_line, lines] : cases)
        EXPECT_EQ(lines_of(buffer_of(text, multi_line)), lines);

    const TextBuffer buffer = buffer_of("甲\r\n");
    // The text ends with a break, so its empty second line starts at the end position, one past
    // the last byte.
    EXPECT_EQ(buffer.text_buffer_line_start(2), buffer.text_buffer_byte_length() + 1);
    for (const int no_line : {0, 3}) {
        EXPECT_EQ(buffer.text_buffer_line_text(no_line), "");
        EXPECT_EQ(buffer.text_buffer_line_start(no_line), 0);
        EXPECT_EQ(buffer.text_buffer_line_rect(no_line), RectF{});
    }
}

TEST(TextBufferTest, EditsBetweenPositionsInEitherOrder) {
    TextBuffer buffer = buffer_of("ab\r\ncd");
    // The c is byte 5 and the d byte 6, so the range 2 to 6 takes bytes 2 to 5 and leaves its
    // upper end out. The delete below removes the same bytes, leaving "ad".
    EXPECT_EQ(buffer.text_buffer_text_between(6, 2), "b\r\nc");
    buffer.text_buffer_delete_range(6, 2, true);
    buffer.text_buffer_insert(1, "<", true);
    buffer.text_buffer_insert(buffer.text_buffer_byte_length() + 1, "\r\n>", true);
    EXPECT_EQ(lines_of(buffer), (Lines{"<ad", ">"}));
}

TEST(TextBufferTest, APlaceIsNeverInsideACharacterOrALineBreak) {
    const TextBuffer buffer = buffer_of("a億\r\n€b");
    const TextPlace places[] = {{1, 0}, {1, 1}, {1, 1}, {1, 2}, {1, 2}, {2, 0}, {2, 1}, {2, 2}};
    for (int position = 1; const TextPlace place : places)
        EXPECT_EQ(buffer.text_buffer_place(position++), place);
    EXPECT_EQ(buffer.text_buffer_position({1, 2}), 4);
    // A column past the end of the line is limited to its end.
    EXPECT_EQ(buffer.text_buffer_position({1, 9}), 4);
}

TEST(TextBufferTest, DisplaysEveryCharacterAsOneUnitOrOneMask) {
    TextBuffer buffer = buffer_of("a b\t甲\r");
    EXPECT_EQ(buffer.text_buffer_display_text(1), L"a b 甲 ");
    // The first byte opens a two-byte character, but the 1 cannot complete it. It must become one
    // unit by itself and not swallow what follows. The literal is split so that the 1 is not read
    // as part of the hexadecimal escape.
    EXPECT_EQ(buffer_of("\xBC"
                        "1甲")
                  .text_buffer_display_text(1)
                  .substr(1),
              L"1甲");

    buffer.text_buffer_set_text("甲a", false, EditInputKind::password, "*");
    // The mask must cover inserted text as well: three characters give three stars, while the
    // line's own text stays readable.
    buffer.text_buffer_insert(1, " ", false);
    EXPECT_EQ(buffer.text_buffer_display_text(1), L"***");
    EXPECT_EQ(buffer.text_buffer_line_text(1), " 甲a");
}

TEST(TextBufferTest, WrapsOnlyWhenItScrollsVerticallyAlone) {
    GpFont* const font = test_module().default_font().get();
    // Its size does not matter, since it only supplies the graphics object used for measuring.
    const Canvas canvas(1, 1);
    TextBuffer buffer = buffer_of("one two three four five six seven\r\n\r\nx");
    const auto lay_out = [&](EditScrollBars mode) {
        buffer.text_buffer_layout({canvas.graphics(), font, nullptr}, {2, 3, 60, 20}, mode);
        return buffer.text_buffer_line_height();
    };

    const int line_height = lay_out(EditScrollBars::both);
    EXPECT_GE(line_height, 12);
    EXPECT_EQ(buffer.text_buffer_text_height(), 3 * line_height);
    // The first line is more than twice as wide as the area of 60, so it was not wrapped.
    EXPECT_GT(buffer.text_buffer_text_width(), 120);

    lay_out(EditScrollBars::vertical);
    const RectF wrapped = buffer.text_buffer_line_rect(1);
    EXPECT_GE(wrapped.height, 3 * line_height);
    // The first line starts at 0 in the text's own coordinates. The area's offset of 2, 3 is not
    // part of them.
    EXPECT_EQ(buffer.text_buffer_line_rect(2).y, wrapped.height);
    EXPECT_EQ(buffer.text_buffer_text_height(), wrapped.height + 2 * line_height);
}

}  // namespace
}  // namespace corvanta
