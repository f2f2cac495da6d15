// A list view on a window, and the ways in which the tests reach its rows.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/message_pump.h"
#include "support/list_geometry.h"
#include "support/test_module.h"
#include "support/test_window.h"
#include "ui/controls/list_view/list_view.h"

namespace corvanta {

class ListViewTest : public testing::Test {
protected:
    // Icons that are higher than any default font, so that they decide the height of a row.
    static constexpr int icon_size = 24;
    static constexpr int row_height = 30;

    // 200 x 100 at 10, 10, without a header: the view is 196 x 96 and holds three rows and a bit.
    void create(int rows, ListViewOptions options = {}) {
        options.hide_header = true;
        list.listview_create(stage.window, {10, 10, 200, 100}, options);
        icons.imagelist_create(icon_size, icon_size);
        icons.imagelist_add_icon(LoadIconW(nullptr, IDI_WARNING));
        list.listview_set_image_lists({.row_image_list = icons.imagelist_handle()});
        list.listview_insert_column("名称", {.width = 100});
        list.listview_insert_column("数据号", {.width = 60});
        add_rows(rows);
        process_messages();
        list.element_redraw();
    }

    void add_rows(int rows) {
        for (int added = 0; added < rows; ++added) {
            list.listview_add_row("第" + std::to_string(list.listview_row_count() + 1) + "行");
        }
    }

    // Half way down the row and `x` pixels into it, in the window's coordinates.
    POINT point_of(int row, int x = 50) const {
        const RectF rect = list.listview_row_rect(row);
        const RectF view = rows_area(list);
        return {static_cast<LONG>(list.element_left() + view.x + rect.x + x),
                static_cast<LONG>(list.element_top() + view.y + rect.y + rect.height / 2)};
    }

    void move_to(int row, int x = 50) { stage.user.move(point_of(row, x).x, point_of(row, x).y); }
    void click(int row, int x = 50) { stage.user.click(point_of(row, x).x, point_of(row, x).y); }
    void right_click(int row) { stage.user.right_click(point_of(row).x, point_of(row).y); }

    std::vector<int> rows_in(RowState state) const {
        std::vector<int> rows;
        for (int row = 1; row <= list.listview_row_count(); ++row) {
            if (list.listview_row_display_state(row) == state) rows.push_back(row);
        }
        return rows;
    }

    // What the list has painted into its buffer.
    std::vector<Argb> look() const {
        std::vector<Argb> pixels;
        for (int y = 0; y < list.element_height(); ++y) {
            for (int x = 0; x < list.element_width(); ++x) {
                pixels.push_back(bitmap_pixel(list.element_back_buffer(), x, y));
            }
        }
        return pixels;
    }

    // Whether what was painted piece by piece is what painting from scratch gives.
    bool look_is_current() {
        process_messages();
        const std::vector<Argb> before = look();
        list.element_redraw();
        return look() == before;
    }

    TestWindow stage{test_module()};
    ImageList icons;
    ListView list;
};

}  // namespace corvanta
