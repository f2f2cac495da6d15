// Where a list view shows its rows and its bars, found as the mouse would find them.
#pragma once

#include "ui/controls/list_view/list_view.h"

namespace corvanta {

// Both of a created list.
inline const ScrollBar& horizontal_bar(const ListView& list) {
    return *find_element_as<ScrollBar>(list.element_children().at(0));
}

inline const ScrollBar& vertical_bar(const ListView& list) {
    return *find_element_as<ScrollBar>(list.element_children().at(1));
}

inline int height_of_rows(const ListView& list) {
    return static_cast<int>(list.listview_row_rect(1).height);
}

// The pixels of the content that lie above the view.
inline int scrolled_down(const ListView& list) {
    return static_cast<int>(-list.listview_row_rect(1).y);
}

// Where a row is hit, in the element's own coordinates.
inline RectF rows_area(const ListView& list) {
    const auto hits = [&](int x, int y) {
        return list.listview_hit_test(list.element_left() + x, list.element_top() + y).row != 0;
    };
    constexpr int inside_the_border = 5;
    RECT area{};
    while (area.top < list.element_height() && !hits(inside_the_border, area.top))
        ++area.top;
    while (area.left < inside_the_border && !hits(area.left, area.top))
        ++area.left;
    for (area.right = area.left; hits(area.right, area.top);)
        ++area.right;
    for (area.bottom = area.top; hits(area.left, area.bottom);)
        ++area.bottom;
    return rect_to_rectf(area);
}

}  // namespace corvanta
