#include <algorithm>

#include "ui/controls/list_view/list_view.h"
#include "ui/core/window_helpers.h"

namespace corvanta {
namespace {

constexpr int report_rows_per_notch = 3;

}  // namespace

// Answers whether the list is still there. The routine can also have changed any of its rows.
bool ListView::listview_raise_event(ListViewRoutine routine, int row, bool checked) {
    const ElementHandle self = element_handle();
    if (routine) routine({element_parent(), self, row, checked});
    return find_element(self) != nullptr;
}

bool ListView::listview_on_key(WPARAM key, LPARAM) {
    return is_key_held(VK_CONTROL) || (key >= VK_LEFT && key <= VK_DOWN);
}

ListHit ListView::hit_under(const Message& mouse) const {
    return listview_hit_test(low_word(mouse.lparam), high_word(mouse.lparam));
}

bool ListView::on_check_box(int row, const Message& mouse) const {
    const float x = low_word(mouse.lparam) - element_left() - layout_.view.x + scroll_.x;
    const float y = high_word(mouse.lparam) - element_top() - layout_.view.y;
    return point_in_rect(check_box_rect(row), x, y);
}

bool ListView::show_state(int row, RowState state) {
    if (!has_row(row)) return true;
    const ElementHandle self = element_handle();
    rows_[row - 1].state = state;
    listview_repaint_row(row);
    return find_element(self);
}

// Moving

void ListView::on_mouse_move(const Message& mouse) {
    const ListHit hit = hit_under(mouse);
    if (hit.row == 0) {
        const ElementHandle self = element_handle();
        element_set_tooltip({});
        if (find_element(self)) end_hover();
    } else if (hot_tracking_) {
        track_row(hit.row);
    } else {
        hover_over(hit);
    }
}

void ListView::track_row(int row) {
    if (row == current_row_) return;
    if (!listview_raise_event(routines_.press, row) || !has_row(row)) return;
    if (!show_state(std::exchange(current_row_, row), RowState::normal)) return;
    show_state(row, RowState::selected);
}

void ListView::hover_over(const ListHit& hit) {
    const ListHit previous = std::exchange(hover_, hit);
    if (hit.row == previous.row && hit.column == previous.column) return;
    const ElementHandle self = element_handle();
    element_set_tooltip(listview_get_cell_text(hit.row, hit.column));
    if (!find_element(self) || hit.row == previous.row) return;
    if (!listview_row_selected(previous.row) && !show_state(previous.row, RowState::normal)) return;
    if (!listview_row_selected(hit.row)) show_state(hit.row, RowState::hover);
}

void ListView::end_hover() {
    if (listview_row_selected(hover_.row)) return;
    show_state(std::exchange(hover_.row, 0), RowState::normal);
}

// Buttons

void ListView::on_press(const Message& mouse) {
    const ListHit hit = hit_under(mouse);
    const int row = hit.row;
    if (row == 0) return;
    // The rows may have scrolled under a mouse that has not moved.
    const ElementHandle self = element_handle();
    if (!hot_tracking_) hover_over(hit);
    if (!find_element(self) || !has_row(row)) return;
    if (on_check_box(row, mouse)) return toggle_check(row);
    if (!listview_raise_event(routines_.press, row) || !has_row(row)) return;

    if (options_.single_select) {
        const int previous = std::exchange(current_row_, row);
        if (previous != row && !show_state(previous, RowState::normal)) return;
        show_state(row, RowState::selected);
    } else if (is_key_held(VK_CONTROL)) {
        toggle_selection(row);
    } else if (is_key_held(VK_SHIFT)) {
        select_range_to(row);
    } else if (mouse.id == WM_LBUTTONDOWN || listview_selection_index(row) == 0) {
        select_alone(row);
    } else {
        current_row_ = row;
    }
}

void ListView::toggle_check(int row) {
    const ElementHandle self = element_handle();
    const bool checked = rows_[row - 1].checked = !rows_[row - 1].checked;
    listview_repaint_row(row);
    if (find_element(self)) listview_raise_event(routines_.check, row, checked);
}

void ListView::toggle_selection(int row) {
    const bool select = !listview_row_selected(row);
    std::erase(selection_, row);
    if (select) selection_.push_back(row);
    current_row_ = row;
    show_state(row, select ? RowState::selected : RowState::normal);
}

// The current row stays, as the anchor of the next range.
void ListView::select_range_to(int row) {
    clear_selection();
    const int anchor = std::clamp(current_row_, 1, listview_row_count());
    const int step = row < anchor ? -1 : 1;
    for (int member = anchor; member != row + step; member += step) {
        selection_.push_back(member);
        rows_[member - 1].state = RowState::selected;
    }
    repaint();
}

void ListView::select_alone(int row) {
    clear_selection();
    listview_row_display_state(std::exchange(current_row_, row), RowState::normal);
    selection_.push_back(row);
    rows_[row - 1].state = RowState::selected;
    repaint();
}

void ListView::on_release(const Message& mouse) {
    if (hit_under(mouse).row != current_row_) return;
    listview_raise_event(mouse.id == WM_LBUTTONUP ? routines_.click : routines_.right_click,
                         current_row_);
}

void ListView::on_wheel(const Message& wheel) {
    if (layout_.scroll_range.y == 0) return;
    const int step = layout_.row_height * (report() ? report_rows_per_notch : 1);
    listview_set_scroll_y(scroll_.y + (high_word(wheel.wparam) > 0 ? -step : step));
}

}  // namespace corvanta
