// The text of an edit box, divided into lines, with the measured box of each.
//
// Lines count from 1. A position is the place before a byte and counts from 1 too, so the byte
// length plus 1 is the end of the text. Only CR LF breaks a line.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ui/core/gdi_objects.h"
#include "ui/core/geometry.h"

namespace corvanta {

// Only typed characters are filtered; pasted text and text that the program sets is not.
enum class EditInputKind { any = 0, read_only = 1, password = 2, integer = 3, decimal = 4 };

// Long lines wrap in a box that scrolls only vertically.
enum class EditScrollBars { none = 0, horizontal = 1, vertical = 2, both = 3 };

// A column is the number of characters before the place in its line.
struct TextPlace {
    int line = 1;
    int column = 0;

    auto operator<=>(const TextPlace&) const = default;
};

// What text is measured and drawn with.
struct TextTools {
    GpGraphics* graphics;
    GpFont* font;
    GpStringFormat* format;
};

class TextBuffer {
public:
    // Each of these three drops lone line feeds and forgets the layout.
    void text_buffer_set_text(std::string_view text, bool multi_line,
                              EditInputKind input_kind = EditInputKind::any,
                              std::string_view mask_text = "*");
    void text_buffer_delete_range(int a, int b, bool multi_line);
    // A single line takes only the first line of the text, and keeps all that it had.
    void text_buffer_insert(int position, std::string_view text, bool multi_line);

    const std::string& text_buffer_text() const { return text_; }
    const char* text_buffer_bytes() const { return text_.c_str(); }
    int text_buffer_byte_length() const { return static_cast<int>(text_.size()); }
    std::string text_buffer_text_between(int a, int b) const;

    // What is no line has an empty text, the start 0 and a zero rectangle.
    int text_buffer_line_count() const { return static_cast<int>(lines_.size()); }
    bool text_buffer_is_line(int line) const;
    int text_buffer_line_start(int line) const;
    std::string_view text_buffer_line_text(int line, std::optional<int> byte_count = {}) const;
    // The line as it is drawn: `text_buffer_column_units` code units for each of its characters.
    std::wstring text_buffer_display_text(int line) const;
    int text_buffer_column_units() const;

    TextPlace text_buffer_line_end(int line) const;
    TextPlace text_buffer_end() const { return text_buffer_line_end(text_buffer_line_count()); }
    int text_buffer_position(TextPlace place) const;
    // A position inside a character or a line break gives the place before that.
    TextPlace text_buffer_place(int position) const;

    // Measures every line. The rectangles count from the top left corner of the first.
    void text_buffer_layout(const TextTools& tools, const RectF& text_area, EditScrollBars mode);
    RectF text_buffer_line_rect(int line) const;
    // Where the rows of a wrapped line begin, but for the first: offsets into its display text.
    std::span<const int> text_buffer_line_wraps(int line) const;
    int text_buffer_text_width() const { return text_width_; }
    int text_buffer_text_height() const { return text_height_; }
    int text_buffer_line_height() const { return line_height_; }
    int text_buffer_sample_width() const { return sample_width_; }

private:
    struct TextLine {
        int start = 1;
        RectF rect;
        std::vector<int> wraps;
    };

    void replace_all(std::string_view text, bool multi_line);
    void lay_out_line(int line, const TextTools& tools, std::optional<float> wrap_width);
    std::size_t offset_of(int position) const;

    std::string text_;
    std::vector<TextLine> lines_{TextLine{}};
    int text_width_ = 0;
    int text_height_ = 0;
    int line_height_ = 0;
    int sample_width_ = 0;
    std::optional<std::wstring> mask_;  // of a password
};

}  // namespace corvanta
