#include "ui/controls/scroll_bar.h"

#include <algorithm>
#include <array>

#include "ui/core/drawing.h"

namespace corvanta {
namespace {

constexpr int arrow_length = 9;
constexpr int track_start = 10;
constexpr int shortest_thumb = 30;

constexpr UINT repeat_ms = 100;
constexpr int fade_interval_ms = 60;
constexpr int fade_frames = 5;

struct Shade {
    Argb fill;
    Argb edge;
};

constexpr Shade track_shade{0x28000000, 0x1E000000};
constexpr Shade thumb_shade{0x6E000000, 0x50000000};
constexpr Shade arrow_shade{0x64000000, 0x3C000000};
constexpr Shade lit_arrow_shade{0xA0000000, 0x8C000000};

void draw_pill(GpGraphics* graphics, const RectF& rect, Shade shade) {
    constexpr float diameter = 6;
    if (rect.empty()) return;
    fill_rounded_rect(graphics, rect, diameter, shade.fill);
    stroke_rounded_rect(graphics, rect, diameter, shade.edge);
}

}  // namespace

ElementHandle ScrollBar::scroll_bar_create(const ElementTarget& target, const RectF& rect,
                                           const ScrollBarOptions& options) {
    if (element_created()) return element_handle();
    options_ = options;
    position_ = options.minimum;
    return element_create(target, whole_pixels(rect), ElementType::scroll_bar,
                          {.visible = options.visible, .transition_interval = fade_interval_ms});
}

void ScrollBar::scroll_bar_position(int position) {
    if (position == position_) return;
    position_ = position;
    element_redraw();
}

void ScrollBar::scroll_bar_min(int minimum) {
    options_.minimum = minimum;
    position_ = std::max(position_, minimum);
    element_redraw();
}

void ScrollBar::scroll_bar_max(int maximum) {
    options_.maximum = maximum;
    position_ = in_range(position_);
    element_redraw();
}

// Geometry. Products are taken in 64 bits, because a long list is millions of pixels high.

int ScrollBar::in_range(long long position) const {
    return static_cast<int>(
        std::max<long long>(std::min<long long>(position, options_.maximum), options_.minimum));
}

int ScrollBar::track_length() const {
    return std::max((horizontal() ? element_width() : element_height()) - 2 * track_start, 0);
}

int ScrollBar::thumb_travel() const {
    return std::max(track_length() - scroll_bar_thumb_length(), 0);
}

int ScrollBar::scroll_bar_thumb_length() const {
    if (options_.maximum <= 0) return 0;
    const long long track = track_length();
    return std::max(static_cast<int>(track * track / (track + options_.maximum)), shortest_thumb);
}

int ScrollBar::scroll_bar_thumb_offset() const {
    const long long minimum = options_.minimum;
    const long long range = options_.maximum - minimum;
    if (range <= 0) return track_start;
    return track_start + static_cast<int>((in_range(position_) - minimum) * thumb_travel() / range);
}

int ScrollBar::scroll_bar_position_at(int thumb_offset) const {
    const long long minimum = options_.minimum;
    const long long moved = static_cast<long long>(thumb_offset) - track_start;
    if (moved <= 0) return options_.minimum;
    if (moved >= thumb_travel()) return in_range(options_.maximum);
    return in_range(minimum + moved * (options_.maximum - minimum) / thumb_travel());
}

RectF ScrollBar::part_rect(Part part) const {
    const auto span = [this](int start, int length, int margin) {
        const int thickness = scroll_bar_thickness - 2 * margin;
        return horizontal() ? make_rectf(start, margin, length, thickness)
                            : make_rectf(margin, start, thickness, length);
    };
    const int end = horizontal() ? element_width() : element_height();
    switch (part) {
    case Part::first_arrow: return span(0, arrow_length, 0);
    case Part::second_arrow: return span(end - arrow_length, arrow_length, 0);
    case Part::thumb: return span(scroll_bar_thumb_offset(), scroll_bar_thumb_length(), 1);
    case Part::track: return span(track_start, track_length(), 1);
    default: return {};
    }
}

POINT ScrollBar::mouse_point(const Message& message) const {
    return {low_word(message.lparam) - element_left(), high_word(message.lparam) - element_top()};
}

ScrollBar::Part ScrollBar::part_at(POINT point) const {
    for (const Part part : {Part::first_arrow, Part::second_arrow, Part::thumb, Part::track}) {
        if (point_in_rect(part_rect(part), point.x, point.y)) return part;
    }
    return Part::none;
}

// Events

LRESULT ScrollBar::scroll_bar_proc(const Message& message) {
    switch (message.id) {
    case WM_PAINT: scroll_bar_update(); break;
    case WM_MOUSEMOVE: on_move(message); break;
    case WM_LBUTTONDOWN: on_press(message); break;
    case WM_LBUTTONUP: on_release(); break;
    case WM_TIMER: on_repeat(); break;
    case WM_DESTROY: on_destroy(); break;
    case EVENT_MOUSE_ENTER: on_hover(true); break;
    case EVENT_MOUSE_LEAVE: on_hover(false); break;
    case EVENT_SHOWN: on_shown(); break;
    // A window that is deactivated during a press never sees the release.
    case EVENT_FOCUS_LOST: on_release(); break;
    case EVENT_TRANSITION_FINISHED: element_set_transition(0); break;
    case EVENT_QUERY_ACCEPT_PRESS: return 1;
    }
    return not_handled;
}

void ScrollBar::on_hover(bool inside) {
    mouse_inside_ = inside;
    shown_part_ = pressed_part_;
    if (element_transition_interval() != 0) element_set_transition(fade_frames);
    scroll_bar_update();
}

// A hidden element is not told that the mouse has left it.
void ScrollBar::on_shown() {
    if (!std::exchange(mouse_inside_, false)) return;
    shown_part_ = pressed_part_;
    scroll_bar_update();
}

void ScrollBar::on_move(const Message& message) {
    const POINT point = mouse_point(message);
    if (pressed_part_ == Part::none) {
        const Part part = part_at(point);
        if (part == shown_part_ && mouse_inside_) return;
        mouse_inside_ = true;
        shown_part_ = part;
        scroll_bar_update();
    } else if (pressed_part_ == Part::thumb && to_handle(message.wparam) == element_handle()) {
        const int position = scroll_bar_position_at(along(point) - grab_offset_);
        if (position != position_) move_to(position, options_.track_notify);
    }
}

void ScrollBar::on_press(const Message& message) {
    const POINT point = mouse_point(message);
    mouse_inside_ = true;
    shown_part_ = pressed_part_ = part_at(point);
    grab_offset_ = along(point) - scroll_bar_thumb_offset();
    if (pressed_part_ == Part::first_arrow || pressed_part_ == Part::second_arrow) {
        set_element_timer(repeat_ms);
    }
    scroll_bar_update();
}

void ScrollBar::on_release() {
    const bool dragged = std::exchange(pressed_part_, Part::none) == Part::thumb;
    stop_element_timer();
    if (dragged && !options_.track_notify) scroll_bar_notify();
}

void ScrollBar::on_repeat() {
    const bool back = pressed_part_ == Part::first_arrow;
    if (!back && pressed_part_ != Part::second_arrow) return stop_element_timer();
    const long long step = options_.small_step;
    const int position = in_range(position_ + (back ? -step : step));
    if (back ? position <= options_.minimum : position >= options_.maximum) stop_element_timer();
    move_to(position, true);
}

void ScrollBar::on_destroy() {
    options_.minimum = options_.maximum = position_ = 0;
    change_routine_ = nullptr;
    mouse_inside_ = false;
    pressed_part_ = shown_part_ = Part::none;
}

void ScrollBar::move_to(int position, bool notify) {
    const ElementHandle self = element_handle();
    position_ = position;
    scroll_bar_update();
    if (notify && find_element(self)) scroll_bar_notify();
}

void ScrollBar::scroll_bar_notify() {
    if (scroll_bar_thumb_length() == 0) return;
    if (const ScrollRoutine routine = change_routine_) routine(position_);
}

// Painting

void ScrollBar::scroll_bar_update() {
    const auto context = begin_element_paint();
    if (!context) return;
    if (mouse_inside_ || pressed_part_ != Part::none || !options_.auto_hide) {
        draw_arrow(context->graphics, Part::first_arrow);
        draw_arrow(context->graphics, Part::second_arrow);
        draw_pill(context->graphics, part_rect(Part::track), track_shade);
        draw_pill(context->graphics, part_rect(Part::thumb), thumb_shade);
    } else {
        draw_pill(context->graphics, part_rect(Part::thumb), track_shade);
    }
    end_element_paint(*context);
}

void ScrollBar::draw_arrow(GpGraphics* graphics, Part arrow) const {
    const RectF rect = part_rect(arrow);
    const auto point = [&](float along, float across) {
        return horizontal() ? PointF(rect.x + along, across) : PointF(across, rect.y + along);
    };
    const float tip = arrow == Part::first_arrow ? 2 : 6;
    const float base = arrow == Part::first_arrow ? 5 : 3;
    const std::array triangle{point(tip, 4.5f), point(base, 1), point(base, 8)};

    const bool lit = shown_part_ == arrow && scroll_bar_thumb_length() > 0;
    const Shade shade = lit ? lit_arrow_shade : arrow_shade;
    if (lit) stroke_rounded_rect(graphics, rect, 4, shade.fill);
    fill_polygon(graphics, triangle, shade.fill);
    draw_polygon(graphics, triangle, shade.edge);
}

}  // namespace corvanta
