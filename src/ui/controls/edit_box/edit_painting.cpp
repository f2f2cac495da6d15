#include <algorithm>

#include "ui/controls/edit_box/edit_box.h"
#include "ui/controls/edit_box/line_ruler.h"
#include "ui/controls/scroll_bar.h"
#include "ui/core/text_drawing.h"

namespace corvanta {
namespace {

constexpr float margin = 2;
constexpr float single_line_padding = 3;

constexpr Argb selection_colour = 0xFE3399FF;
constexpr Argb selected_text_colour = 0xFEFFFFFF;

}  // namespace

// The box inside the border; a single line is centred in it.
RectF EditBox::line_box() const {
    const RectF box = inset(element_bounds(), margin);
    if (state_.options.multi_line) return box;

    const float height =
        std::trunc(font_height(state_.font.get(), element_graphics()) + single_line_padding);
    return {box.x, box.y + std::trunc((box.height - height) / 2), box.width, height};
}

void EditBox::lay_out() {
    RectF area = adjust_rectf(line_box(), 0, 1, 0, state_.options.multi_line ? -1 : 0);
    if (has_scroll_bar(EditScrollBars::vertical)) area.width -= scroll_bar_thickness;
    if (has_scroll_bar(EditScrollBars::horizontal)) area.height -= scroll_bar_thickness;
    state_.text_area = area;
    state_.buffer.text_buffer_layout(text_tools(), area, *state_.options.scroll_bars);
    scroll_to(state_.scroll);
}

// Shows the state as it now is. False when a routine that ran meanwhile has destroyed the box.
bool EditBox::refresh() {
    const ElementHandle self = element_handle();
    if (edit_box_update_scroll_bars()) edit_box_paint();
    if (find_element(self)) restart_blinking();
    return find_element(self) != nullptr;
}

LineRuler EditBox::line_ruler(int line) const {
    const PointF corner(state_.text_area.x + state_.scroll.x, state_.text_area.y + state_.scroll.y);
    return LineRuler(state_.buffer, line, text_tools(), corner);
}

// Scroll bars

bool EditBox::has_scroll_bar(EditScrollBars bar) const {
    const auto bars = state_.options.scroll_bars;
    return state_.options.multi_line && (bars == bar || bars == EditScrollBars::both);
}

ScrollBar& EditBox::scroll_bar(EditScrollBars bar) const {
    return bar == EditScrollBars::vertical ? *v_scroll_bar_ : *h_scroll_bar_;
}

// In the window's coordinates.
RectF EditBox::scroll_bar_rect(EditScrollBars bar) const {
    const RectF area = adjust_rectf(state_.text_area, element_rect().x, element_rect().y, 0, 0);
    return whole_pixels(bar == EditScrollBars::vertical
                            ? RectF{area.right(), area.y, scroll_bar_thickness, area.height}
                            : RectF{area.x, area.bottom(), area.width, scroll_bar_thickness});
}

bool EditBox::create_scroll_bar(EditScrollBars bar) {
    const ElementHandle self = element_handle();
    const bool vertical = bar == EditScrollBars::vertical;
    scroll_bar(bar).scroll_bar_create(
        self, {},
        {.orientation = vertical ? ScrollOrientation::vertical : ScrollOrientation::horizontal,
         .visible = has_scroll_bar(bar)});
    if (!find_element(self)) return false;

    scroll_bar(bar).element_transition_interval(0);
    scroll_bar(bar).scroll_bar_change_routine([this, vertical](int position) {
        vertical ? edit_box_on_vertical_scroll(position) : edit_box_on_horizontal_scroll(position);
    });
    return true;
}

// False when the box is gone.
bool EditBox::edit_box_update_scroll_bars() {
    const SIZE range = scroll_range();
    v_scroll_bar_->scroll_bar_small_step(state_.buffer.text_buffer_line_height());
    return update_scroll_bar(EditScrollBars::vertical, range.cy, -state_.scroll.y) &&
           update_scroll_bar(EditScrollBars::horizontal, range.cx, -state_.scroll.x);
}

// Every change paints the bar, so what is right already is left alone.
bool EditBox::update_scroll_bar(EditScrollBars which, int maximum, int position) {
    if (!has_scroll_bar(which)) return true;
    const ElementHandle self = element_handle();
    ScrollBar& bar = scroll_bar(which);

    if (const RectF rect = scroll_bar_rect(which); rect != bar.element_rect()) {
        const RECT box = rectf_to_rect(rect);
        bar.element_move({box.left, box.top, box.right - box.left, box.bottom - box.top, false});
    }
    if (find_element(self) && bar.scroll_bar_max() != maximum) bar.scroll_bar_max(maximum);
    if (find_element(self) && bar.scroll_bar_position() != position) {
        bar.scroll_bar_position(position);
    }
    return find_element(self) != nullptr;
}

void EditBox::edit_box_on_vertical_scroll(int position) {
    scroll_to({state_.scroll.x, -position});
    edit_box_paint();
}

void EditBox::edit_box_on_horizontal_scroll(int position) {
    scroll_to({-position, state_.scroll.y});
    edit_box_paint();
}

// Painting

void EditBox::edit_box_paint() {
    const std::optional<PaintContext> context = begin_element_paint();
    if (!context) return;

    fill_rect_colour(context->graphics, context->clip, state_.options.back_colour);
    draw_border(context->graphics, context->clip, state_.options.border);
    edit_box_paint_hook(*context, state_.text_area);
    edit_box_draw_lines(*context);
    if (element_shows_focus_frame())
        draw_border(context->graphics, line_box(), BorderStyle::dashed);
    end_element_paint(*context);
}

// From the bottom up: a highlight reaches into the line above, whose descenders must stay whole.
void EditBox::edit_box_draw_lines(const PaintContext& context) const {
    if (state_.text_area.empty()) return;
    const ClipScope clip(context.graphics, state_.text_area);
    const int top = -state_.scroll.y;
    const int first = std::max(edit_box_line_at_y(top), 1);
    const int last = edit_box_line_at_y(top + static_cast<int>(state_.text_area.height));
    for (int line = last; line >= first; --line)
        edit_box_draw_line(line, context);
}

void EditBox::edit_box_draw_line(int line, const PaintContext& context) const {
    const LineRuler ruler = line_ruler(line);
    ruler.draw(state_.options.text_colour);

    const auto [first, end] = std::minmax(state_.anchor, state_.caret);
    if (line < first.line || line > end.line) return;
    const float rise = state_.options.multi_line ? 2 : 3;
    for (const RectF& box : ruler.boxes(line == first.line ? first.column : 0,
                                        line == end.line ? end.column : ruler.columns())) {
        const RectF highlight = adjust_rectf(box, 0, -rise, 0, 4);
        fill_rect_colour(context.graphics, highlight, selection_colour);
        draw_border(context.graphics, highlight, BorderStyle{selection_colour});
        const ClipScope clip(context.graphics, highlight);
        ruler.draw(selected_text_colour);
    }
}

}  // namespace corvanta
