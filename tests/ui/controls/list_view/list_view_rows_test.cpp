/*
 * Drives a list view by calls and simulated mouse input, then checks its cells, search, selection
 * and scrolling against exact numbers. Rows and columns count from 1, and 0 is the answer to a
 * refused insertion or a search without a match. Added rows count at once for calls such as
 * listview_ensure_visible, but the scroll bars may learn of them only from a posted notification,
 * so several tests pump messages before they look at a bar. The sums rest on a row_height of 30
 * and on 96 pixels of room for rows while no horizontal bar shows.
 */
#include "list_view_fixture.h"
#include "support/lost_posts.h"

namespace corvanta {
namespace {

using Rows = std::vector<int>;

TEST_F(ListViewTest, CellsFollowTheirColumns) {
    EXPECT_EQ(list.listview_add_row("no column"), 0);
    create(2);
    list.listview_set_cell_text(2, 2, "201");
    EXPECT_EQ(list.listview_insert_column("中", {.position = 2, .icon = 3}), 2);
    EXPECT_EQ(list.listview_insert_column("末"), 4);
    // The old column 2 is now column 3 and took its text along. Rows that were there already get
    // icon 0 in the new column, while a row added later starts with no_image.
    EXPECT_EQ(list.listview_get_cell_text(2, 2), "");
    EXPECT_EQ(list.listview_get_cell_text(2, 3), "201");
    EXPECT_EQ(list.listview_cell_icon(2, 2), 0);
    EXPECT_EQ(list.listview_cell_icon(list.listview_add_row(), 2), no_image);
    EXPECT_EQ(list.listview_blank_block().size(), 3u * (36 + 8 * 3));

    // The order was old 1, 中, old 2, 末. Without the first, 中 becomes column 1 and the text 201
    // goes back from column 3 to 2. A width of 50 is what a column gets when none is given.
    EXPECT_TRUE(list.listview_delete_column(1));
    EXPECT_EQ(list.listview_column_title(1), "中");
    EXPECT_EQ(list.listview_column_icon(1), 3);
    EXPECT_EQ(list.listview_column_width(1), 50);
    EXPECT_EQ(list.listview_get_cell_text(2, 2), "201");
    EXPECT_TRUE(look_is_current());

    list.element_destroy();
    EXPECT_EQ(list.listview_row_count() + list.listview_column_count(), 0);
    // The same object is used again after its destruction. Five rows need 150 pixels, more than
    // the 96 there are, so the bar must show.
    create(5);
    EXPECT_TRUE(vertical_bar(list).element_visible());
}

TEST_F(ListViewTest, APositionOutOfRangeChangesNothing) {
    // Several rows may be selected here because listview_select_row also refuses in single mode,
    // which would hide a missing range check.
    create(3, {.single_select = false});
    // With three rows, a new one can go to position 4 at most, so 5 is the nearest miss. INT_MAX
    // and INT_MIN catch a check that overflows when it adds or subtracts 1.
    for (const int wrong : {-1, 5, INT_MAX, INT_MIN}) {
        SCOPED_TRACE(wrong);
        EXPECT_EQ(list.listview_add_row("x", {.position = wrong}), 0);
        EXPECT_EQ(list.listview_insert_column("x", {.position = wrong}), 0);
        EXPECT_FALSE(list.listview_delete_row(wrong));
        EXPECT_FALSE(list.listview_delete_column(wrong));
        EXPECT_FALSE(list.listview_set_column_width(wrong, 1));
        EXPECT_FALSE(list.listview_set_row_checked(wrong, true));
        EXPECT_FALSE(list.listview_set_cell_icon(1, wrong, 0));
        EXPECT_FALSE(list.listview_select_row(wrong));
        EXPECT_FALSE(list.listview_ensure_visible(wrong));
        EXPECT_EQ(list.listview_current_row(wrong), 0);
        list.listview_set_cell_text(1, wrong, "x");
        EXPECT_EQ(list.listview_get_cell_text(1, wrong), "");
    }
    EXPECT_EQ(list.listview_add_row("x", {.position = 0}), 0);
    // A fourth row would need 120 pixels and bring up the vertical bar, but only after its
    // notification, hence the pump before the checks.
    process_messages();
    EXPECT_EQ(list.listview_row_count(), 3);
    EXPECT_EQ(list.listview_column_count(), 2);
    EXPECT_FALSE(vertical_bar(list).element_visible());
}

TEST_F(ListViewTest, FindsRowsByWholeCharactersAndByValue) {
    create(3);
    list.listview_set_cell_text(2, 2, "ABCD");
    list.listview_set_cell_text(3, 2, "億");  // its second byte is "|"
    // Without options the search covers the first column from row 1 and wants the whole cell to
    // match. A start of 3 passes over row 2, and -4 begins at row 1. Case counts even in a partial
    // match, and a column that does not exist finds nothing.
    const struct {
        std::string text;
        ListSearch search;
        int row;
    } cases[] = {
        {"第2行", {}, 2},
        {"第2行", {.start = 3}, 0},
        {"行", {.start = -4, .exact = false}, 1},
        {"BC", {.column = 2}, 0},
        {"BC", {.exact = false, .column = 2}, 2},
        {"bc", {.exact = false, .column = 2}, 0},
        {"|", {.exact = false, .column = 2}, 0},
        {"ABCD", {.column = every_column}, 2},
        {"ABCD", {.column = 3}, 0},
    };
    for (const auto& [text, search, row] : cases) {
        EXPECT_EQ(list.listview_find_text(text, search), row) << text;
    }
    list.listview_set_row_value(1, 7);
    list.listview_add_row("", {.value = 7});
    EXPECT_EQ(list.listview_find_value(7), 1);
    EXPECT_EQ(list.listview_find_value(7, 2), 4);
    EXPECT_EQ(list.listview_find_value(8), 0);
}

TEST_F(ListViewTest, TheSelectionMovesWithItsRowsAndTheCurrentRowKeepsItsNumber) {
    create(6, {.single_select = false});
    // Row 2 comes twice: the second call succeeds but adds no entry, which leaves 5, 2, 3.
    for (const int row : {5, 2, 3, 2}) {
        EXPECT_TRUE(list.listview_select_row(row));
    }
    list.listview_add_row("new", {.position = 3});
    list.listview_delete_row(2);
    // The insertion at 3 turned 5, 2, 3 into 6, 2, 4, and the deletion of row 2 turned that into
    // 5, 3. The selection keeps the order of choosing, so row 3 is its second entry, while rows_in
    // goes by row number.
    EXPECT_EQ(list.listview_selection(), (Rows{5, 3}));
    EXPECT_EQ(list.listview_selection_index(3), 2);
    EXPECT_EQ(rows_in(RowState::selected), (Rows{3, 5}));
    EXPECT_TRUE(list.listview_deselect_row(5));
    EXPECT_EQ(rows_in(RowState::selected), Rows{3});

    // Making a row current empties the selection. The row still shows as selected, though it is
    // not counted.
    EXPECT_EQ(list.listview_current_row(5), 5);
    EXPECT_EQ(list.listview_selection_count(), 0);
    EXPECT_EQ(rows_in(RowState::selected), Rows{5});
    EXPECT_TRUE(look_is_current());
    // Five rows are left, so 5 is still a valid number. The current row stays there and does not
    // follow its content to row 4.
    list.listview_delete_row(1);
    EXPECT_EQ(list.listview_current_row(), 5);

    list.listview_single_select(true);
    EXPECT_FALSE(list.listview_select_row(1));
}

TEST_F(ListViewTest, TheHighlightsStayWithTheirNumbersWhenRowsMove) {
    create(6, {});
    list.listview_current_row(4);
    const RectF second_row = list.listview_row_rect(2);
    // The row's rectangle is relative to the rows area, so that area's y and the list's own corner
    // are added to reach a window point 5 pixels into row 2.
    UserInput(list.element_host_window())
        .move(list.element_left() + 30,
              list.element_top() + static_cast<int>(rows_area(list).y + second_row.y) + 5);
    // The mouse rests where it is, so row 2 stays the hovered one whatever content moves beneath
    // it.
    const auto expect_highlights = [&](const Rows& selected) {
        EXPECT_EQ(rows_in(RowState::selected), selected);
        EXPECT_EQ(rows_in(RowState::hover), Rows{2});
        EXPECT_TRUE(look_is_current());
    };
    list.listview_add_row("new", {.position = 1, .redraw = true});
    expect_highlights({4});
    list.listview_delete_row(1);
    list.listview_delete_row(1);
    expect_highlights({4});
    list.listview_current_row(1);
    expect_highlights({1});
}

// Scrolling

TEST_F(ListViewTest, TheBarsComeAndGoWithTheContent) {
    create(3);
    const ScrollBar& vertical = vertical_bar(list);
    const ScrollBar& horizontal = horizontal_bar(list);
    EXPECT_EQ(rows_area(list), (RectF{2, 2, 196, 3 * row_height}));
    // The answer may exceed the number of rows: 96 pixels hold the three there are and 6 pixels of
    // a fourth.
    EXPECT_EQ(list.listview_last_visible(), 4);
    EXPECT_FALSE(vertical.element_visible() || horizontal.element_visible());

    add_rows(7);
    list.listview_set_column_width(2, 200);
    process_messages();
    // Each bar takes 10 pixels from the rows: 196 becomes 186 and 96 becomes 86. Ten rows then
    // give a vertical range of 300 - 86 = 214, and the columns a horizontal one of 124.
    EXPECT_EQ(rows_area(list), (RectF{2, 2, 186, 86}));
    EXPECT_EQ(vertical.element_rect(), (RectF{198, 13, 10, 94}));
    EXPECT_EQ(horizontal.element_rect(), (RectF{13, 98, 184, 10}));
    EXPECT_EQ(vertical.scroll_bar_max(), 10 * row_height - 86);
    EXPECT_EQ(horizontal.scroll_bar_max(), 300 + 12 - 186 - 2);

    // What shrinks takes the view along.
    list.listview_set_scroll_x(500);
    // 500 is beyond the range of 214. With nine rows the range falls to 270 - 86 = 184, and the
    // view has to be there as soon as the row is gone.
    list.listview_set_scroll_y(500);
    list.listview_delete_row(10);
    EXPECT_EQ(scrolled_down(list), 9 * row_height - 86);
    list.listview_delete_column(2);
    EXPECT_EQ(horizontal.scroll_bar_position(), 0);
    EXPECT_FALSE(horizontal.element_visible());

    // Nine rows need 270 pixels. A height of 280 leaves room for 276, so the bar goes; a height of
    // 100 leaves 96, too little for them.
    list.element_move({.height = 280});
    EXPECT_FALSE(vertical.element_visible());
    list.element_move({.height = 100});
    list.listview_ensure_visible(9);
    list.listview_clear();
    EXPECT_FALSE(vertical.element_visible());
    EXPECT_EQ(list.listview_first_visible(), 1);
}

TEST_F(ListViewTest, EnsureVisibleBringsARowToTheBottomEdgeButNeverScrollsAboveTheFirst) {
    create(0);
    add_rows(100);  // no message is pumped: the range must not wait for the notification
    // Row 4 already shows its top 6 pixels, so nothing moves. Row 50 ends at 1500, which gives
    // 1404, and row 48 lies within 1404 to 1500. Row 2 at the bottom edge would mean 60 - 96 =
    // -36, which becomes 0.
    const struct {
        int row, position;
    } steps[] = {
        {4, 0}, {50, 50 * row_height - 96}, {48, 50 * row_height - 96}, {100, 2904}, {2, 0}};
    for (const auto& [row, position] : steps) {
        EXPECT_TRUE(list.listview_ensure_visible(row));
        EXPECT_EQ(scrolled_down(list), position) << row;
        EXPECT_EQ(vertical_bar(list).scroll_bar_position(), position) << row;
    }
}

TEST_F(ListViewTest, AWholeMarketOfRowsPostsOneNotificationAndScrollsToItsEnd) {
    create(0);
    int notifications = 0;
    list.element_bind_callback(LISTVIEW_MSG_CONTENT_CHANGED,
                               [&](const ElementEvent&) { ++notifications; });
    add_rows(100'000);
    process_messages();
    EXPECT_EQ(notifications, 1);
    EXPECT_EQ(vertical_bar(list).scroll_bar_max(), 100'000 * row_height - 96);

    // x 203 lies on the vertical bar. The drag ends far below the list, so the bar has to stop at
    // the end of its range.
    stage.user.press(203, 30);
    stage.user.move(203, 250);
    stage.user.release(203, 250);
    EXPECT_EQ(list.listview_last_visible(), 100'000);
    click(100'000);
    EXPECT_EQ(list.listview_current_row(), 100'000);

    // The first notification has been delivered, so a further change must post a new one.
    add_rows(1);
    process_messages();
    EXPECT_EQ(notifications, 2);
}

TEST_F(ListViewTest, ANotificationGetsThroughAfterOneThatWasLost) {
    create(10);
    for (const auto lose_posts : ways_to_lose_posts) {
        // The post for these three rows is lost. If the list went on taking it to be under way,
        // the next row would post nothing and the bar would keep its old range.
        lose_posts(stage.host, [&] { add_rows(3); });
        add_rows(1);
        process_messages();
        EXPECT_EQ(vertical_bar(list).scroll_bar_max(), list.listview_row_count() * row_height - 96);
    }
}

TEST_F(ListViewTest, ABatchPaintsOnlyWhenAskedAndAtItsEnd) {
    create(0);
    int repaints = 0;
    stage.host.host_on_message([&](HWND, const Message& message) {
        repaints += message.id == HOST_MSG_INVALIDATE_RECT;
        return not_handled;
    });
    const auto collect = [&] {
        for (int added = 0; added < 50; ++added) {
            const int row = list.listview_add_row();
            list.listview_set_cell_text(row, 2, std::to_string(row));
            list.listview_ensure_visible(row);
            process_messages();
        }
    };
    const ScrollBar& bar = vertical_bar(list);
    add_rows(10);  // its notification arrives during the batch
    {
        const ListViewBatch batch(list);
        collect();
        EXPECT_EQ(repaints, 0);
        // A redraw that is asked for paints even within the batch, and the bar catches up: 10 + 50
        // rows give 1800 - 96 = 1704.
        list.element_redraw();
        EXPECT_EQ(repaints, 1);
        EXPECT_EQ(bar.scroll_bar_position(), 60 * row_height - 96);

        process_messages();
        repaints = 0;
        {
            const ListViewBatch inner(list);
            collect();
        }
        // The inner batch has ended, but the outer one is still open and must hold the painting
        // back until its own end.
        EXPECT_EQ(repaints, 0);
    }
    EXPECT_EQ(repaints, 1);
    EXPECT_EQ(bar.scroll_bar_position(), 110 * row_height - 96);
    EXPECT_TRUE(look_is_current());
    // The handler refers to a local counter, while stage lives on after this function, so the
    // handler has to be taken off.
    stage.host.host_on_message({});

    // This batch is still open when its list is destroyed and created anew. It must not hold back
    // the new content: nine rows need 270 pixels, so the bar has to show at once.
    const ListViewBatch outlived(list);
    list.element_destroy();
    create(9);
    EXPECT_TRUE(bar.element_visible());
}

}  // namespace
}  // namespace corvanta
