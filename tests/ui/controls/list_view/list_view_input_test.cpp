#include <algorithm>
#include <array>
#include <random>
#include <set>

#include "list_view_fixture.h"

namespace corvanta {
namespace {

using Rows = std::vector<int>;
using Calls = std::vector<std::string>;

class ListViewInput : public ListViewTest {
protected:
    // A call is noted with its row, and with the row that is current at that moment.
    ListViewInput() {
        const auto noting = [this](std::string name) {
            return [this, name](const ListViewEvent& event) {
                calls.push_back(name + " " + std::to_string(event.row) +
                                (event.checked ? "+" : "") + " at " +
                                std::to_string(list.listview_current_row()));
            };
        };
        list.listview_set_press_handler(noting("press"));
        list.listview_set_click_handler(noting("click"));
        list.listview_set_right_click_handler(noting("right"));
        list.listview_set_check_handler(noting("check"));
    }

    Calls calls;
};

TEST_F(ListViewInput, HoverAndSingleSelectionFollowTheMouseButNotTheKeys) {
    create(3);
    move_to(1);
    move_to(2);
    EXPECT_EQ(rows_in(RowState::hover), Rows{2});
    click(2);
    right_click(3);
    stage.user.key(VK_UP);
    EXPECT_EQ(calls, (Calls{"press 2 at 0", "click 2 at 2", "press 3 at 2", "right 3 at 3"}));
    EXPECT_EQ(rows_in(RowState::selected), Rows{3});
    EXPECT_EQ(list.listview_selection_count(), 0);

    move_to(1);
    stage.user.leave();
    EXPECT_EQ(rows_in(RowState::hover), Rows{});
    EXPECT_EQ(rows_in(RowState::selected), Rows{3});

    // Released over another row, it is no click.
    calls.clear();
    move_to(1);
    stage.user.press(point_of(1).x, point_of(1).y);
    stage.user.release(point_of(2).x, point_of(2).y);
    EXPECT_EQ(calls, Calls{"press 1 at 3"});
}

TEST_F(ListViewInput, AClickAfterTheWheelHighlightsOnlyTheRowThatCameUnderTheMouse) {
    const struct {
        bool single_select, hot_track, hovers_another_row;
    } cases[] = {{true, false, false}, {true, false, true}, {true, true}, {false, false, true}};
    for (const auto& [single_select, hot_track, hovers_another_row] : cases) {
        list.element_destroy();
        create(10, {.single_select = single_select});
        list.listview_hot_track(hot_track);
        click(hovers_another_row ? 1 : 2);
        move_to(2);
        const POINT mouse = point_of(2);
        stage.user.wheel(-1);
        stage.user.press(mouse.x, mouse.y);
        stage.user.release(mouse.x, mouse.y);
        EXPECT_EQ(list.listview_current_row(), 5);
        EXPECT_EQ(rows_in(RowState::selected), Rows{5});
        EXPECT_EQ(rows_in(RowState::hover), Rows{});
    }
}

TEST_F(ListViewInput, ACheckBoxTogglesWithoutSelectingWhereverTheListHasMoved) {
    create(3, {.check_boxes = true});
    click(2, 8);
    list.element_move({.x = 150, .y = 120});
    list.listview_set_column_width(2, 300);
    list.listview_set_scroll_x(10);
    click(2, 3);
    list.listview_set_row_checked(3, true);
    EXPECT_EQ(calls, (Calls{"check 2+ at 0", "check 2 at 0"}));
    EXPECT_EQ(rows_in(RowState::selected), Rows{});

    click(2, 12);
    EXPECT_EQ(list.listview_current_row(), 2);
    EXPECT_FALSE(list.listview_row_checked(2));
}

TEST_F(ListViewInput, HotTrackingMakesTheRowUnderTheMouseCurrent) {
    create(3);
    list.listview_hot_track(true);
    move_to(1);
    move_to(1, 60);
    move_to(2);
    EXPECT_EQ(calls, (Calls{"press 1 at 0", "press 2 at 1"}));
    EXPECT_EQ(rows_in(RowState::selected), Rows{2});
    click(2);
    EXPECT_EQ(calls.back(), "click 2 at 2");
}

TEST_F(ListViewInput, ControlAndShiftBuildAMultipleSelection) {
    create(8, {.single_select = false});
    list.element_move({.height = 260});
    const struct {
        int key, row;
        bool right;
        Rows selection;
        int current;
    } steps[] = {
        {VK_SHIFT, 2, false, {1, 2}, 0},
        {0, 3, false, {3}, 3},
        {VK_SHIFT, 6, false, {3, 4, 5, 6}, 3},
        {VK_SHIFT, 1, false, {3, 2, 1}, 3},
        {VK_CONTROL, 7, false, {3, 2, 1, 7}, 7},
        {VK_CONTROL, 2, false, {3, 1, 7}, 2},
        {0, 1, true, {3, 1, 7}, 1},
        {0, 5, true, {5}, 5},
    };
    for (const auto& [key, row, right, selection, current] : steps) {
        SCOPED_TRACE(row);
        const HeldKey held(key);
        right ? right_click(row) : click(row);
        EXPECT_EQ(list.listview_selection(), selection);
        EXPECT_TRUE(std::ranges::is_permutation(rows_in(RowState::selected), selection));
        EXPECT_EQ(list.listview_current_row(), current);
    }
}

TEST_F(ListViewInput, TheWheelScrollsThreeRowsAndStopsAtBothEnds) {
    create(8);
    click(1);
    for (const auto& [notches, position] : {std::pair{1, 0}, {-1, 90}, {-1, 144}, {1, 54}}) {
        stage.user.wheel(notches);
        EXPECT_EQ(scrolled_down(list), position);
        EXPECT_EQ(vertical_bar(list).scroll_bar_position(), position);
    }
    EXPECT_EQ(list.listview_hit_test(130, 12).row, 2);
    EXPECT_EQ(list.listview_hit_test(130, 12).column, 2);
}

TEST_F(ListViewInput, TheIconGridLaysRowsOutInLinesAndHasNoCheckBoxes) {
    create(7, {.view_kind = ListViewKind::icon_grid, .check_boxes = true});
    const RectF cell = list.listview_row_rect(1);
    EXPECT_EQ(list.listview_row_rect(4), (RectF{cell.width, cell.height, cell.width, cell.height}));
    click(4, 8);
    EXPECT_EQ(calls, (Calls{"press 4 at 0", "click 4 at 4"}));
    EXPECT_EQ(list.listview_hit_test(190, 20).row, 0);

    list.listview_ensure_visible(6);
    EXPECT_EQ(scrolled_down(list), 3 * cell.height - 96);
    list.listview_delete_row(7);
    EXPECT_EQ(vertical_bar(list).scroll_bar_max(), 3 * cell.height - 96);
    list.element_move({.width = 30});
    EXPECT_EQ(vertical_bar(list).scroll_bar_max(), 6 * cell.height - 96);
}

TEST_F(ListViewInput, ARoutineMayEmptyOrDestroyTheList) {
    create(3, {.single_select = false});
    list.listview_set_press_handler([this](const ListViewEvent&) { list.listview_clear(); });
    click(2);
    EXPECT_EQ(list.listview_current_row() + list.listview_selection_count(), 0);

    auto child = std::make_unique<ListView>();
    child->listview_create(list.element_handle(), {20, 20, 100, 60}, {.hide_header = true});
    child->listview_insert_column("");
    child->listview_add_row("doomed");
    child->listview_set_press_handler([&](const ListViewEvent& event) {
        EXPECT_EQ(event.parent, list.element_handle());
        child.reset();
    });
    stage.user.click(40, 30);
    EXPECT_FALSE(child);
}

// Random operations and input, against a plain list of the first cells' texts.
class ListViewRandom : public ListViewTest, public testing::WithParamInterface<ListViewKind> {
protected:
    int pick(int low, int high) { return low + static_cast<int>(random() % (high - low + 1)); }
    int any_row() { return pick(-1, list.listview_row_count() + 2); }

    void change_rows() {
        const int row = any_row();
        const int count = static_cast<int>(texts.size());
        const std::string text = "行" + std::to_string(random() % 1000);
        switch (pick(0, 7)) {
        case 0:
            list.listview_delete_row(row);
            if (row >= 1 && row <= count) texts.erase(texts.begin() + (row - 1));
            break;
        case 1: list.listview_current_row(row); break;
        case 2: pick(0, 1) ? list.listview_select_row(row) : list.listview_deselect_row(row); break;
        case 3: list.listview_ensure_visible(row); break;
        case 4: list.listview_set_row_checked(row, pick(0, 1)); break;
        default:
            list.listview_add_row(text, {.position = row, .icon = pick(-1, 1), .redraw = true});
            if (row >= 1 && row <= count + 1) texts.insert(texts.begin() + (row - 1), text);
        }
    }

    void change_shape() {
        const int column = pick(2, 5);
        switch (pick(0, 7)) {
        case 0:
            list.listview_insert_column("列", {.position = column, .width = pick(0, 90)});
            break;
        case 1: list.listview_delete_column(column); break;
        case 2: list.listview_set_column_width(column - 1, pick(0, 150)); break;
        case 3: list.element_move({.width = pick(1, 220), .height = pick(1, 130)}); break;
        case 4: list.listview_hot_track(pick(0, 3) == 0); break;
        case 5: list.listview_single_select(pick(0, 3) == 0); break;
        case 6: batch ? batch.reset() : void(batch.emplace(list)); break;
        default:
            if (pick(0, 5) != 0) break;
            list.listview_clear();
            texts.clear();
        }
    }

    void give_input() {
        const int x = pick(5, list.element_width() + 15);
        const int y = pick(5, list.element_height() + 15);
        const HeldKey held(std::array{0, 0, VK_CONTROL, VK_SHIFT}[pick(0, 3)]);
        switch (pick(0, 8)) {
        case 0: stage.user.press(x, y); break;
        case 1: stage.user.release(x, y); break;
        case 2: stage.user.click(x, y); break;
        case 3: stage.user.double_click(x, y); break;
        case 4: stage.user.right_click(x, y); break;
        case 5: stage.user.wheel(pick(0, 1) ? 1 : -1); break;
        case 6: stage.user.leave(); break;
        default: stage.user.move(x, y);
        }
    }

    void check_model() {
        ASSERT_EQ(list.listview_row_count(), std::ssize(texts));
        for (int row = 1; row <= list.listview_row_count(); ++row) {
            ASSERT_EQ(list.listview_get_cell_text(row), texts[row - 1]);
        }
        const Rows selection = list.listview_selection();
        ASSERT_EQ(std::set(selection.begin(), selection.end()).size(), selection.size());
        for (const int row : selection) {
            ASSERT_TRUE(list.listview_index_valid(row));
        }
        ASSERT_GE(scrolled_down(list), 0);
    }

    void check_window() {
        batch.reset();
        ASSERT_TRUE(look_is_current());
        const ScrollBar& bar = vertical_bar(list);
        ASSERT_EQ(bar.scroll_bar_position(), scrolled_down(list));
        ASSERT_LE(bar.scroll_bar_position(), bar.scroll_bar_max());
        ASSERT_EQ(bar.element_visible(), bar.scroll_bar_max() > 0);
    }

    std::mt19937 random{20'201'231};
    std::vector<std::string> texts;
    std::optional<ListViewBatch> batch;
};

TEST_P(ListViewRandom, NoInputBreaksTheList) {
    create(0, {.view_kind = GetParam(), .single_select = false, .check_boxes = true});
    for (int step = 1; step <= 2000 && !HasFatalFailure(); ++step) {
        SCOPED_TRACE(step);
        const int kind = pick(0, 9);
        kind == 0 ? change_shape() : kind < 5 ? change_rows() : give_input();
        check_model();
        if (step % 20 == 0) check_window();
    }
}

INSTANTIATE_TEST_SUITE_P(Views, ListViewRandom,
                         testing::Values(ListViewKind::report, ListViewKind::icon_grid,
                                         ListViewKind::list),
                         [](const auto& view) { return std::to_string(view.index); });

}  // namespace
}  // namespace corvanta
