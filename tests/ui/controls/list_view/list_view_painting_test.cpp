/*
 * Checks what a list view paints by reading pixels back, either from the list's own buffer or from
 * the window it sits in. The tests drive the list by calls and simulated mouse input, then compare
 * colours, compare whole snapshots of the look, or count the pixels that differ from a ground
 * colour. Both helpers build on the fixture's point_of, which turns a row and an x within it into
 * a window point.
 */
#include "list_view_fixture.h"

namespace corvanta {
namespace {

constexpr Argb white = 0xFFFFFFFF;

class ListViewLook : public ListViewTest {
protected:
    // In the list's own buffer, where alpha is still to be seen.
    Argb pixel_of(int row, int x) const {
        // point_of answers in window coordinates, while the buffer starts at the list's own
        // corner, so the list's left and top come off.
        const POINT point = point_of(row, x);
        return bitmap_pixel(list.element_back_buffer(), point.x - list.element_left(),
                            point.y - list.element_top());
    }

    // How much is drawn in a stretch of the row, clear of its grid line.
    int ink(int row, int x, int width) {
        // The strip is 20 high, from 10 above the row's point to 10 below it. A tinted ground
        // would count as ink in full, so this is of use only over white rows.
        return stage.pixels_unlike(white,
                                   make_rectf(point_of(row, x).x, point_of(row).y - 10, width, 20));
    }
};

TEST_F(ListViewLook, RowsTakeTheColoursOfTheirState) {
    stage.host.host_repaint_window({.colour = RGB(0, 0, 255)});
    create(3, {.hover_back_colour = 0x80FF0000, .back_colour = 0});
    click(1);
    move_to(2);
    // The clicked row has the window's blue at alpha 0x66, the row under the mouse has the hover
    // colour as given, and row 3 has nothing, as back_colour is 0.
    EXPECT_TRUE(colours_close(pixel_of(1, 180), 0x660000FF));
    EXPECT_TRUE(colours_close(pixel_of(2, 180), 0x80FF0000));
    EXPECT_EQ(split_argb(pixel_of(3, 180)).alpha, 0);

    stage.host.host_repaint_window({.colour = RGB(0, 255, 0)});
    stage.user.leave();
    EXPECT_TRUE(colours_close(pixel_of(1, 180), 0x6600FF00));
    EXPECT_EQ(split_argb(pixel_of(2, 180)).alpha, 0);
}

TEST_F(ListViewLook, ACellShowsItsIconAndTextWithinItsColumn) {
    create(0, {.grid_lines = GridLines::none});
    list.listview_insert_column("hidden", {.position = 2, .width = 0});
    list.listview_add_row("", {.icon = 0, .indent = 2, .redraw = true});
    // The indent counts in icon widths: with 2, the icon starts at 2 * icon_size and the room
    // before it stays empty.
    EXPECT_EQ(ink(1, 0, 2 * icon_size), 0);
    EXPECT_GT(ink(1, 2 * icon_size, icon_size), 100);

    list.listview_add_row("", {.icon = 9});
    list.listview_set_cell_text(2, 2, "never shown");
    EXPECT_EQ(ink(2, 0, 190), 0);
    // The false keeps the new text off the screen until the row colour is set below. The text then
    // shows from x 100 on and is cut off before 160.
    list.listview_set_cell_text(2, 3, "far too long for its column", false);
    EXPECT_EQ(ink(2, 0, 190), 0);
    list.listview_set_row_colour(2, 0xFEFF0000);
    EXPECT_GT(ink(2, 100, 60), 30);
    EXPECT_EQ(ink(2, 160, 30), 0);
}

TEST_F(ListViewLook, TheKeyboardFocusFramesTheCurrentRow) {
    create(3);
    list.listview_current_row(2);
    const std::vector<Argb> plain = look();
    stage.host.host_set_focus_element(list.element_handle(), true);
    EXPECT_TRUE(look() != plain);
    stage.host.host_set_focus_element(ElementHandle::none);
    EXPECT_TRUE(look() == plain);
}

TEST_F(ListViewLook, EachViewShowsItsRowsAndOnlyTheReportAHeader) {
    stage.host.host_repaint_window({.colour = RGB(120, 170, 220)});
    icons.imagelist_create(icon_size, icon_size);
    icons.imagelist_add_icon(LoadIconW(nullptr, IDI_INFORMATION));
    const HIMAGELIST images = icons.imagelist_handle();
    ListView grid;
    ListView plain;
    list.listview_create(stage.window, {5, 5, 390, 150}, {.check_boxes = true});
    grid.listview_create(stage.window, {5, 160, 230, 135}, {.view_kind = ListViewKind::icon_grid});
    plain.listview_create(stage.window, {240, 160, 155, 135}, {.view_kind = ListViewKind::list});
    for (ListView* const view : {&list, &grid, &plain}) {
        view->listview_set_image_lists({.header_image_list = images, .row_image_list = images});
        view->listview_insert_column("项目名称", {.width = 130, .icon = 0});
        view->listview_insert_column("数据号", {.width = 70, .alignment = StringAlignmentCenter});
        view->listview_insert_column("主题", {.width = 220, .alignment = StringAlignmentFar});
        for (int row = 1; row <= 10; ++row) {
            view->listview_add_row("主营业务", {.icon = 0});
            view->listview_set_cell_text(row, 2, std::to_string(200 + row));
            view->listview_set_cell_text(row, 3, "银行业务、证券业务及其他金融服务");
        }
        view->listview_set_row_checked(1, true);
        view->listview_current_row(2);
        EXPECT_EQ(rows_area(*view).y, view == &list ? 2 + icon_size + 6 : 2);
        // The columns add up to 130 + 70 + 220 = 420, more than the report's 390, so it needs the
        // bar. The other two views are narrower still, yet show none.
        EXPECT_EQ(horizontal_bar(*view).element_visible(), view == &list);
    }
    move_to(3);
    save_screenshot(stage.host, L"list_views");

    const RectF header_icon{9, 12, 20, 20};
    // A spot in the header clear of the icon gives the ground colour, so what differs from it
    // within header_icon is mostly the icon.
    const Argb beside = stage.pixel(120, 22);
    const int with_icon = stage.pixels_unlike(beside, header_icon);
    const std::vector<Argb> before = look();
    list.listview_set_column_title(2, "编号");
    EXPECT_TRUE(look() != before);
    list.listview_set_column_icon(1, no_image);
    EXPECT_LT(stage.pixels_unlike(beside, header_icon), with_icon);
}

}  // namespace
}  // namespace corvanta
