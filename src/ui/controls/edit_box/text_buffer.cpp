#include "ui/controls/edit_box/text_buffer.h"

#include <algorithm>
#include <ranges>

#include "platform/text.h"
#include "ui/core/text_drawing.h"

namespace corvanta {
namespace {

constexpr std::wstring_view sample_text = L"泆";
constexpr float empty_line_width = 2;
constexpr std::size_t whole_line = std::string_view::npos;

// Neither CR nor LF can be half of a character, so plain byte searches are safe here.
std::string storable_text(std::string_view text, bool multi_line) {
    text = text.substr(0, text.find('\0'));
    if (!multi_line) text = text.substr(0, text.find(crlf));

    std::string kept;
    for (const char byte : text) {
        if (byte != '\n' || kept.ends_with('\r')) kept += byte;
    }
    return kept;
}

std::size_t column_to_byte_offset(std::string_view line, int column) {
    std::size_t offset = 0;
    for (; column > 0 && offset < line.size(); --column)
        offset += character_size(line, offset);
    return offset;
}

// How many characters end at or before the offset.
int byte_offset_to_column(std::string_view line, std::size_t offset) {
    int column = 0;
    for (std::size_t end = 0; end < line.size(); ++column) {
        end += character_size(line, end);
        if (end > offset) break;
    }
    return column;
}

// One code unit for each character, also where the text is damaged.
std::wstring column_units_of(std::string_view line) {
    std::wstring units = text_to_utf16(line);
    if (std::ssize(units) == byte_offset_to_column(line, whole_line)) return units;

    units.clear();
    for (std::size_t offset = 0; offset < line.size(); offset += character_size(line, offset)) {
        const std::wstring unit = text_to_utf16(line.substr(offset, character_size(line, offset)));
        units += unit.size() == 1 ? unit.front() : L'?';
    }
    return units;
}

float width_of(std::wstring_view text, const TextTools& tools) {
    const auto box = text.empty()
                         ? std::nullopt
                         : measure_string_ok(tools.graphics, text, tools.font, tools.format);
    return box ? box->width : empty_line_width;
}

// How much of the text makes its first row: what fits, without cutting a word that the next row can
// take whole. GDI+ is not left to wrap, because its drawing and its measuring of characters need
// not break a row at the same place.
std::size_t first_row_length(std::wstring_view text, const TextTools& tools, float width) {
    // No character is narrower than a pixel.
    const int most = static_cast<int>(std::min<float>(text.size(), std::max(width, 1.0f)));
    const auto fits = [&](int length) { return width_of(text.substr(0, length), tools) <= width; };
    const auto lengths = std::views::iota(1, most + 1);
    const std::size_t fitting =
        fits(most) ? most : std::ranges::partition_point(lengths, fits) - lengths.begin();
    if (fitting == text.size()) return fitting;

    const auto of_a_word = [](wchar_t unit) { return unit > L' ' && unit <= L'~'; };
    std::size_t length = fitting;
    while (length > 0 && of_a_word(text[length]) && of_a_word(text[length - 1]))
        --length;
    return length > 0 ? length : std::max<std::size_t>(fitting, 1);
}

}  // namespace

void TextBuffer::text_buffer_set_text(std::string_view text, bool multi_line,
                                      EditInputKind input_kind, std::string_view mask_text) {
    mask_.reset();
    if (input_kind == EditInputKind::password) mask_ = text_to_utf16(mask_text);
    replace_all(text, multi_line);
}

void TextBuffer::text_buffer_delete_range(int a, int b, bool multi_line) {
    const std::string head = text_.substr(0, offset_of(std::min(a, b)));
    replace_all(head + text_.substr(offset_of(std::max(a, b))), multi_line);
}

void TextBuffer::text_buffer_insert(int position, std::string_view text, bool multi_line) {
    std::string whole = text_;
    replace_all(whole.insert(offset_of(position), storable_text(text, multi_line)), multi_line);
}

void TextBuffer::replace_all(std::string_view text, bool multi_line) {
    text_ = storable_text(text, multi_line);
    lines_.assign(1, TextLine{});
    for (std::size_t at = text_.find(crlf); at != not_found; at = text_.find(crlf, at + 1))
        lines_.push_back({.start = static_cast<int>(at + crlf.size()) + 1});
}

std::size_t TextBuffer::offset_of(int position) const {
    return std::clamp(position, 1, text_buffer_byte_length() + 1) - 1;
}

std::string TextBuffer::text_buffer_text_between(int a, int b) const {
    const std::size_t first = offset_of(std::min(a, b));
    return text_.substr(first, offset_of(std::max(a, b)) - first);
}

bool TextBuffer::text_buffer_is_line(int line) const {
    return line >= 1 && line <= text_buffer_line_count();
}

int TextBuffer::text_buffer_line_start(int line) const {
    return text_buffer_is_line(line) ? lines_[line - 1].start : 0;
}

std::string_view TextBuffer::text_buffer_line_text(int line, std::optional<int> byte_count) const {
    if (!text_buffer_is_line(line)) return {};
    const std::size_t first = offset_of(text_buffer_line_start(line));
    const std::size_t end = line == text_buffer_line_count()
                                ? text_.size()
                                : offset_of(text_buffer_line_start(line + 1)) - crlf.size();
    return std::string_view(text_).substr(first,
                                          byte_count ? std::max(*byte_count, 0) : end - first);
}

std::wstring TextBuffer::text_buffer_display_text(int line) const {
    std::wstring display = column_units_of(text_buffer_line_text(line));
    if (!mask_) {
        // GDI+ gives a tab or another control character no reliable width, and so no caret place.
        std::ranges::replace_if(
            display, [](wchar_t unit) { return unit < L' ' || unit == L'\x7F'; }, L' ');
        return display;
    }
    std::wstring masked;
    for (std::size_t column = 0; column < display.size(); ++column)
        masked += *mask_;
    return masked;
}

int TextBuffer::text_buffer_column_units() const {
    return mask_ ? static_cast<int>(mask_->size()) : 1;
}

TextPlace TextBuffer::text_buffer_line_end(int line) const {
    return {line, byte_offset_to_column(text_buffer_line_text(line), whole_line)};
}

int TextBuffer::text_buffer_position(TextPlace place) const {
    const std::size_t offset =
        column_to_byte_offset(text_buffer_line_text(place.line), place.column);
    return text_buffer_line_start(place.line) + static_cast<int>(offset);
}

TextPlace TextBuffer::text_buffer_place(int position) const {
    position = std::max(position, 1);
    const auto next_line = std::ranges::upper_bound(lines_, position, {}, &TextLine::start);
    const int line = static_cast<int>(next_line - lines_.begin());
    const int offset = position - text_buffer_line_start(line);
    return {line, byte_offset_to_column(text_buffer_line_text(line), offset)};
}

void TextBuffer::text_buffer_layout(const TextTools& tools, const RectF& text_area,
                                    EditScrollBars mode) {
    const auto sample = measure_string_ok(tools.graphics, sample_text, tools.font, tools.format);
    line_height_ = sample ? static_cast<int>(sample->height) : 0;
    sample_width_ = sample ? static_cast<int>(sample->width) : 0;
    text_width_ = text_height_ = 0;

    const bool wraps = mode == EditScrollBars::vertical && text_area.width > 0;
    for (int line = 1; line <= text_buffer_line_count(); ++line)
        lay_out_line(line, tools, wraps ? std::optional(text_area.width) : std::nullopt);
}

void TextBuffer::lay_out_line(int line, const TextTools& tools, std::optional<float> wrap_width) {
    const std::wstring display = text_buffer_display_text(line);
    TextLine& laid = lines_[line - 1];
    laid = {.start = laid.start, .rect = {.y = static_cast<float>(text_height_)}};

    for (std::wstring_view rest = display;;) {
        const std::size_t length =
            wrap_width ? first_row_length(rest, tools, *wrap_width) : rest.size();
        laid.rect.width = std::max(laid.rect.width, width_of(rest.substr(0, length), tools));
        laid.rect.height += line_height_;
        text_height_ += line_height_;
        rest.remove_prefix(length);
        if (rest.empty()) break;
        laid.wraps.push_back(static_cast<int>(display.size() - rest.size()));
    }
    text_width_ = std::max(text_width_, static_cast<int>(laid.rect.width));
}

std::span<const int> TextBuffer::text_buffer_line_wraps(int line) const {
    if (!text_buffer_is_line(line)) return {};
    return lines_[line - 1].wraps;
}

RectF TextBuffer::text_buffer_line_rect(int line) const {
    return text_buffer_is_line(line) ? lines_[line - 1].rect : RectF{};
}

}  // namespace corvanta
