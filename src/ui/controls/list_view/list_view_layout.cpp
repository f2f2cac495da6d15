#include <algorithm>

#include "ui/controls/check_box.h"
#include "ui/controls/list_view/list_view.h"
#include "ui/core/text_drawing.h"

namespace corvanta {
namespace {

constexpr int margin = 2;
constexpr int text_padding = 3;
constexpr int line_padding = 6;
constexpr int grid_cell_padding = 8;
constexpr int grid_cell_extra_width = 20;
// Lets the last column be scrolled out from under the vertical bar.
constexpr int overflow_padding = 12;
constexpr int check_box_room = check_box_size + 1;

int divide_up(int number, int divisor) {
    return (number + divisor - 1) / divisor;
}

// False when the bar is gone, and its list with it.
bool set_range(ScrollBar& bar, int maximum, int position) {
    const ElementHandle handle = bar.element_handle();
    if (bar.scroll_bar_max() != maximum) bar.scroll_bar_max(maximum);
    if (find_element(handle)) bar.scroll_bar_position(position);
    if (find_element(handle)) bar.element_visible(maximum > 0);
    return find_element(handle);
}

}  // namespace

int listview_text_row_height(GpFont* font, GpGraphics* graphics) {
    return static_cast<int>(font_height(font, graphics)) + 2 * text_padding;
}

void ListView::listview_layout() {
    if (!element_created()) return;
    const int text_row_height = listview_text_row_height(font_.get(), element_graphics());
    const int text_height = text_row_height - text_padding;
    const int header_icon = image_list_icon_size(header_image_list_).cy;
    const int row_icon = image_list_icon_size(row_image_list_).cy;

    layout_.inner = inset(element_bounds(), margin);
    layout_.header = layout_.inner;
    layout_.header.height =
        options_.hide_header ? 0 : std::max(text_height, header_icon) + line_padding;
    layout_.body = adjust_rectf(layout_.inner, 0, layout_.header.height, 0, -layout_.header.height);

    layout_.cells_per_line = 1;
    if (icon_grid()) {
        layout_.row_height = text_height + row_icon + grid_cell_padding;
        layout_.cell_width = layout_.row_height + grid_cell_extra_width;
        layout_.cells_per_line =
            std::max(static_cast<int>(layout_.body.width) / layout_.cell_width, 1);
    } else {
        layout_.row_height = row_icon < text_height ? text_row_height : row_icon + line_padding;
    }
    listview_layout_hook(layout_.inner, layout_.header, layout_.body);
    fit_content();
    header_stale_ = body_stale_ = true;
}

int ListView::columns_width() const {
    int width = 0;
    for (const ListViewColumn& column : columns_) {
        width += column.width;
    }
    return width;
}

// Works out what the rows and columns decide: the room that the scroll bars take, and how far the
// content can be scrolled. It is only arithmetic, so every change can afford it.
void ListView::fit_content() {
    if (layout_.row_height == 0) return;
    const int body_width = static_cast<int>(layout_.body.width);
    const int columns = report() ? columns_width() : 0;
    const bool too_wide = report() && columns > body_width;
    const int content_height =
        divide_up(listview_row_count(), layout_.cells_per_line) * layout_.row_height;

    RectF view = layout_.body;
    if (too_wide) view.height -= scroll_bar_thickness;
    const int range_y = std::max(content_height - std::max(static_cast<int>(view.height), 0), 0);
    if (range_y > 0) view.width -= scroll_bar_thickness;
    const int view_width = static_cast<int>(view.width);
    const int content_width =
        too_wide ? columns + overflow_padding : (report() ? body_width : view_width);
    const int range_x = too_wide ? content_width - view_width - margin : 0;

    const POINT scroll{std::min<LONG>(scroll_.x, range_x), std::min<LONG>(scroll_.y, range_y)};
    if (view != layout_.view || content_width != layout_.content_width || scroll.x != scroll_.x ||
        scroll.y != scroll_.y) {
        body_stale_ = true;
    }
    layout_.view = view;
    layout_.content_width = content_width;
    layout_.scroll_range = {range_x, range_y};
    scroll_ = scroll;
}

// Rows

int ListView::listview_row_at_y(int y) const {
    if (y <= 0 || layout_.row_height == 0) return 1;
    return y / layout_.row_height * layout_.cells_per_line + 1;
}

int ListView::listview_last_visible() const {
    if (layout_.view.height <= 0) return 0;
    const int bottom = scroll_.y + static_cast<int>(layout_.view.height);
    return divide_up(bottom, layout_.row_height) * layout_.cells_per_line;
}

bool ListView::in_view(int row) const {
    return row >= listview_first_visible() && row <= listview_last_visible();
}

RectF ListView::listview_row_rect(int row) const {
    const long long index = row - 1LL;
    return make_rectf(index % layout_.cells_per_line * layout_.cell_width,
                      index / layout_.cells_per_line * layout_.row_height - scroll_.y,
                      icon_grid() ? layout_.cell_width : layout_.content_width, layout_.row_height);
}

// Where the icon and the text of a report's first cell go: after the indent and the check box.
RectF ListView::first_cell_rect(int row) const {
    RectF cell = listview_row_rect(row);
    cell.width = columns_.front().width;
    const float lead =
        static_cast<float>(rows_[row - 1].indent) * image_list_icon_size(row_image_list_).cx +
        (options_.check_boxes ? check_box_room : 0);
    return adjust_rectf(cell, 1 + lead, 1, -3 - lead, -2);
}

// Empty when the row shows none.
RectF ListView::check_box_rect(int row) const {
    if (!options_.check_boxes || listview_column_width(1) <= 0) return {};
    const RectF cell = first_cell_rect(row);
    const int top = static_cast<int>(cell.y) + (static_cast<int>(cell.height) - check_box_size) / 2;
    return make_rectf(cell.x - check_box_room, top, check_box_size, check_box_size);
}

ListHit ListView::listview_hit_test(int x, int y) const {
    const RectF& view = layout_.view;
    const float element_x = static_cast<float>(x) - element_left();
    const float element_y = static_cast<float>(y) - element_top();
    if (!point_in_rect(view, element_x, element_y)) return {};
    const int content_x = static_cast<int>(element_x - view.x) + scroll_.x;

    ListHit hit;
    const int place = icon_grid() ? content_x / layout_.cell_width : 0;
    const int row = listview_row_at_y(static_cast<int>(element_y - view.y) + scroll_.y) + place;
    if (place < layout_.cells_per_line && has_row(row)) hit.row = row;

    int left = 0;
    for (int column = 1; report() && has_column(column); ++column) {
        const int right = left + columns_[column - 1].width;
        if (content_x >= left && content_x <= right) return {hit.row, column};
        left = right;
    }
    return hit;
}

// Scrolling

bool ListView::listview_ensure_visible(int row) {
    if (!has_row(row)) return false;
    if (in_view(row)) return true;
    const int bottom = divide_up(row, layout_.cells_per_line) * layout_.row_height;
    scroll_.y =
        std::clamp<LONG>(bottom - static_cast<int>(layout_.view.height), 0, layout_.scroll_range.y);
    notify({LISTVIEW_MSG_SCROLL_TO, 0, scroll_.y});
    return true;
}

// The images hold the whole width of the content, so they need only be composed anew.
void ListView::listview_set_scroll_x(int position) {
    scroll_.x = std::clamp<LONG>(position, 0, layout_.scroll_range.x);
    if (body_stale_) return repaint();
    listview_paint_all();
}

void ListView::listview_set_scroll_y(int position) {
    scroll_.y = std::clamp<LONG>(position, 0, layout_.scroll_range.y);
    repaint();
}

bool ListView::listview_create_scrollbars() {
    constexpr int horizontal_step = 5;
    const ElementHandle self = element_handle();
    const RectF corner =
        make_rectf(element_left(), element_top(), scroll_bar_thickness, scroll_bar_thickness);
    h_scroll_bar_.scroll_bar_create(self, corner,
                                    {.small_step = horizontal_step, .visible = false});
    if (!find_element(self)) return false;
    v_scroll_bar_.scroll_bar_create(self, corner,
                                    {.orientation = ScrollOrientation::vertical, .visible = false});
    if (!find_element(self)) return false;
    h_scroll_bar_.scroll_bar_change_routine([this](int x) { listview_set_scroll_x(x); });
    v_scroll_bar_.scroll_bar_change_routine([this](int y) { listview_set_scroll_y(y); });
    return true;
}

bool ListView::listview_place_scrollbars() {
    const ElementHandle self = element_handle();
    const RECT body =
        rectf_to_rect(adjust_rectf(layout_.body, element_left(), element_top(), 0, 0));
    h_scroll_bar_.element_move({.x = body.left + 1,
                                .y = body.bottom - scroll_bar_thickness,
                                .width = std::max(static_cast<int>(layout_.view.width) - 2, 1),
                                .repaint = false});
    if (!find_element(self)) return false;
    v_scroll_bar_.element_move({.x = body.right - scroll_bar_thickness,
                                .y = body.top + 1,
                                .height = std::max(static_cast<int>(layout_.body.height) - 2, 1),
                                .repaint = false});
    return find_element(self);
}

bool ListView::update_scroll_bars() {
    return listview_place_scrollbars() &&
           set_range(h_scroll_bar_, layout_.scroll_range.x, scroll_.x) &&
           set_range(v_scroll_bar_, layout_.scroll_range.y, scroll_.y);
}

}  // namespace corvanta
