#include <algorithm>
#include <ranges>

#include "ui/controls/edit_box/edit_box.h"
#include "ui/controls/edit_box/line_ruler.h"
#include "ui/core/host_window.h"

namespace corvanta {
namespace {

constexpr UINT blink_period_ms = 500;
constexpr DWORD triple_click_ms = 500;
constexpr int wheel_lines = 3;
constexpr Argb caret_colour = 0xE6000000;
// The caret begins this far above its line.
constexpr int caret_rise = 2;

bool is_word_character(wchar_t unit) {
    return (unit >= L'0' && unit <= L'9') || (unit >= L'A' && unit <= L'Z') ||
           (unit >= L'a' && unit <= L'z');
}

bool is_on_screen(const UiElement& element) {
    const UiElement* const parent = find_element(element.element_parent());
    return element.element_visible() && (!parent || is_on_screen(*parent));
}

}  // namespace

// Geometry

RectF EditBox::edit_box_caret_rect(TextPlace place) const {
    const PointF edge = line_ruler(place.line).edge(place.column);
    const int height =
        state_.buffer.text_buffer_line_height() + (state_.options.multi_line ? 1 : 0);
    return make_rectf(std::floor(edge.X), std::round(edge.Y) - caret_rise, 1, height);
}

int EditBox::edit_box_line_at_y(int y) const {
    const auto lines = std::views::iota(1, state_.buffer.text_buffer_line_count() + 1);
    const auto begun = [&](int line) { return state_.buffer.text_buffer_line_rect(line).y <= y; };
    return static_cast<int>(std::ranges::partition_point(lines, begun) - lines.begin());
}

TextPlace EditBox::edit_box_column_at_point(int x, int y) const {
    const float own_x = std::max(x - element_rect().x, state_.text_area.x);
    const float own_y = y - element_rect().y;
    const int text_y = static_cast<int>(own_y - state_.text_area.y) - state_.scroll.y;
    const int line = std::max(edit_box_line_at_y(text_y), 1);
    const TextPlace nearest{line, line_ruler(line).char_index_at_point(own_x, own_y)};
    return std::min(nearest, state_.buffer.text_buffer_line_end(line));
}

// Mouse

void EditBox::on_press(const Message& message) {
    const int x = low_word(message.lparam);
    const int y = high_word(message.lparam);
    const auto now = static_cast<DWORD>(GetMessageTime());
    const std::optional<DWORD> double_click = std::exchange(state_.double_click_time, std::nullopt);
    const bool selects = !has_kind(EditInputKind::password);
    state_.resting_press = message.lparam;

    if (selects && message.wparam == DOUBLE_CLICK_MARKER) {
        state_.double_click_time = now;
        select_word(x);
    } else if (selects && double_click && now - *double_click <= triple_click_ms) {
        select({state_.caret.line, 0}, state_.buffer.text_buffer_line_end(state_.caret.line));
    } else if (point_in_rect(state_.text_area, x - element_rect().x, y - element_rect().y)) {
        const TextPlace place = edit_box_column_at_point(x, y);
        select(place, place);
    } else {
        select(state_.anchor, state_.caret);
    }
}

// The run of letters and digits at the caret, or else the one character at `x` of the window.
void EditBox::select_word(int x) {
    const auto [line, column] = state_.caret;
    const std::wstring text = state_.buffer.text_buffer_display_text(line);
    const int length = static_cast<int>(text.size());
    if (length == 0) return select(state_.caret, state_.caret);

    int first = column;
    int end = column;
    while (first > 0 && is_word_character(text[first - 1]))
        --first;
    while (end < length && is_word_character(text[end]))
        ++end;

    const bool left_of_caret = x - element_rect().x < state_.caret_rect.x;
    const int pointed = std::clamp(left_of_caret ? column - 1 : column, 0, length - 1);
    if (first == end || text[pointed] > L'~') {
        first = pointed;
        end = pointed + 1;
    }
    select({line, first}, {line, end});
}

void EditBox::on_mouse_move(const Message& message) {
    const bool dragging = to_handle(message.wparam) == element_handle();
    if (!dragging || has_kind(EditInputKind::password)) return;
    // Windows reports a move that is none after a press; it must not undo a word selection.
    if (state_.resting_press == message.lparam) return;
    state_.resting_press.reset();

    const int x = low_word(message.lparam);
    const int y = state_.options.multi_line ? high_word(message.lparam) : element_top();
    const int beyond_left = std::max(element_left() - x, 0);
    const bool scrolls = beyond_left > 0 && state_.scroll.x < 0;
    if (scrolls) scroll_to({state_.scroll.x + beyond_left, state_.scroll.y});

    const TextPlace place = edit_box_column_at_point(x, y);
    if (scrolls || place != state_.caret) select(state_.anchor, place);
}

void EditBox::on_wheel(int delta) {
    if (!state_.options.multi_line || scroll_range().cy < 1) return;
    const int step = wheel_lines * state_.buffer.text_buffer_line_height();
    scroll_to({state_.scroll.x, state_.scroll.y + (delta < 1 ? -step : step)});
    refresh();
}

void EditBox::select(TextPlace anchor, TextPlace caret) {
    state_.anchor = anchor;
    state_.caret = caret;
    scroll_caret_into_view();
    refresh();
}

// Scrolling

// How far the text reaches beyond the text area; 0 or less where it fits.
SIZE EditBox::scroll_range() const {
    return {state_.buffer.text_buffer_text_width() - static_cast<LONG>(state_.text_area.width),
            state_.buffer.text_buffer_text_height() - static_cast<LONG>(state_.text_area.height)};
}

void EditBox::scroll_to(POINT offset) {
    const SIZE range = scroll_range();
    state_.scroll = {std::min(std::max(offset.x, -range.cx), 0L),
                     std::min(std::max(offset.y, -range.cy), 0L)};
    state_.caret_rect = edit_box_caret_rect(state_.caret);
}

// A caret that has left the text area comes back with some of the text beyond it in view: a line
// above or below, `margin` pixels more below, a fifth of the width at the left.
void EditBox::scroll_caret_into_view(int margin) {
    const RECT caret = rectf_to_rect(edit_box_caret_rect(state_.caret));
    const RECT area = rectf_to_rect(state_.text_area);
    const LONG line_height = state_.buffer.text_buffer_line_height();

    // Both are negative on the side where the caret's row is cut off.
    const LONG room_above = caret.top + caret_rise - area.top;
    const LONG room_below = area.bottom - (caret.top + caret_rise + line_height);
    POINT offset = state_.scroll;
    if (room_above < 0) {
        offset.y += std::max(std::min(line_height - room_above, room_below), -room_above);
    } else if (room_below < 0) {
        offset.y -= std::min(std::max(line_height + margin, -room_below), room_above);
    }
    if (caret.left >= area.right) {
        offset.x -= caret.left - (area.right - area.left);
    } else if (caret.left < area.left) {
        offset.x += area.left - caret.left + (area.right - area.left) / 5;
    }
    scroll_to(offset);
}

// Blinking

void EditBox::restart_blinking() {
    if (!state_.focused) return;
    set_element_timer(blink_period_ms);
    place_system_caret(element_host_window(), rectf_to_rect(caret_in_window()));
    edit_box_blink_caret(true);
}

RectF EditBox::caret_in_window() const {
    const RectF box = element_rect();
    return whole_pixels(intersection(adjust_rectf(state_.caret_rect, box.x, box.y, 0, 0), box));
}

// The caret goes straight into the composed window, so that a blink costs one column of pixels.
void EditBox::edit_box_blink_caret(bool show) {
    HostWindowRecord& host = *element_host();
    const RectF& caret = state_.caret_rect;
    const bool in_view = point_in_rect(state_.text_area, caret.x, caret.y + caret_rise) &&
                         caret.bottom() <= state_.text_area.bottom();
    if (!state_.focused || !in_view || host.paint_lock() || !is_on_screen(*this)) return;

    state_.caret_shown = show;
    const RectF column = caret_in_window();
    if (!show) return host.host_repaint_area(column);
    {
        GpGraphics* const graphics = host.composite()->graphics();
        const ClipScope clip(graphics, column);
        draw_line(graphics, caret_colour, column.x, column.y + 1, column.x, column.bottom() - 1);
    }
    host.host_redraw_background(column);
}

}  // namespace corvanta
