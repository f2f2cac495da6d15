/*
 * Opens popup menus over a real owner window, acts on them with mouse, keys and cursor, and
 * compares geometry, pixels and the commands that ran. A test fills the fixture's menu first, then
 * passes open a routine that receives the shown popup. That routine has to lead to the popup
 * closing, by a choice, a key, close() or the loss of its owner, and the checks after open read
 * what is left behind. Submenu checks nest a second routine inside the first, because a submenu is
 * reached through its open root. Commands added through the fixture record their text in one
 * shared list, so its content and length show what was chosen.
 */
#include "ui/controls/menu/popup_menu.h"

#include <gtest/gtest.h>

#include "platform/message_pump.h"
#include "platform/resource.h"
#include "support/open_popup.h"
#include "support/test_module.h"
#include "ui/controls/text_button.h"

namespace corvanta {
namespace {

constexpr COLORREF owner_colour = RGB(0, 110, 40);

class PopupMenuTest : public testing::Test {
protected:
    // Replaces whatever routine the options carry with one that records the item's text. The text
    // is captured by value, since the routine runs long after the argument has gone.
    void add(PopupMenu& to, const std::string& text, MenuItemOptions options = {}) {
        options.routine = [this, text] { chosen.push_back(text); };
        to.menu_add_item(text, options);
    }

    // The submenu entry becomes item 1 only if the menu was still empty, and in_submenu counts on
    // that position. The command after it gives the tests something to move on to.
    void add_submenu() {
        add(submenu, "里(&L)");
        menu.menu_add_item("更多", {.kind = MenuItemKind::submenu, .submenu = &submenu});
        add(menu, "外");
    }

    // Leaving out the position opens the menu at 100, 100. The zero point {} is special: the menu
    // then goes to the cursor.
    void open(const PopupRoutine& act, POINT at = {100, 100}) {
        with_popup(
            owner.window, [&] { menu.menu_popup_at(owner.window, at.x, at.y); }, act);
    }

    // Copies the rectangle out while the popup is still open, then closes it, so that callers can
    // compare sizes without a routine of their own.
    RectF opened_rect(POINT at = {100, 100}) {
        RectF rect;
        open(
            [&](const OpenPopup& popup) {
                rect = popup.rect();
                popup.close();
            },
            at);
        return rect;
    }

    // Opens the submenu of item 1 by a click and runs the routine on it. The root's window is
    // passed as the owner here, in the place the test window has for the root itself.
    static void in_submenu(const OpenPopup& root, const PopupRoutine& act) {
        root.point_at_item(1);
        with_popup(
            root.window, [&] { root.user.click(root.item(1)); }, act);
    }

    // Members are destroyed in reverse order, so both menus go before the window they were opened
    // over. The strong green is there to be recognised in hover colours taken from the owner.
    TestWindow owner{test_module(), {.colour = owner_colour, .caption = caption_none}};
    PopupMenu menu{test_module()};
    PopupMenu submenu{test_module()};
    std::vector<std::string> chosen;
    const WorkArea screen = work_area_rect();
};

TEST_F(PopupMenuTest, KeepsItsItemsAndIgnoresInvalidIndexes) {
    add(menu, "一");
    add(menu, "二", {.icon = "bytes", .state = MenuItemState::checked});
    const PopupMenu copy = menu;
    // With two items the valid indexes are 1 and 2, so these are a negative one, the one just
    // below the range and the one just above it. Setters must ignore them, and getters must answer
    // with empty or normal values.
    for (const int index : {-1, 0, 3}) {
        menu.menu_item_text(index, "x");
        menu.menu_item_state(index, MenuItemState::disabled);
        menu.menu_item_icon(index, "x");
        EXPECT_FALSE(menu.menu_delete_item(index));
        EXPECT_EQ(menu.menu_item_text(index) + menu.menu_item_icon(index), "");
        EXPECT_EQ(menu.menu_item_state(index), MenuItemState::normal);
    }
    EXPECT_TRUE(menu.menu_delete_item(1));
    // Deleting item 1 moves the second one down, and its icon and state have to move along with
    // its text.
    EXPECT_EQ(menu.menu_item_icon(1), "bytes");
    EXPECT_EQ(menu.menu_item_state(1), MenuItemState::checked);
    menu.menu_item_text(1, "億");
    EXPECT_EQ(menu.menu_item_text_bytes(1), L"億");
    menu.menu_clear();
    EXPECT_FALSE(menu.menu_index_valid(1));
    // The copy was taken before the changes and keeps its own items, so clearing the original
    // leaves it whole.
    EXPECT_EQ(copy.menu_item_text(2), "二");
}

TEST_F(PopupMenuTest, LaysOutItsItemsAndLeavesHiddenOnesOut) {
    add(menu, "一");
    add(menu, "藏", {.state = MenuItemState::hidden});
    add(menu, "二");
    menu.menu_add_item("", {.kind = MenuItemKind::separator});
    menu.menu_set_width(130);
    int told = 0;
    // Counts only calls for the root made while its window is still hidden. A total of 1 therefore
    // proves both that the routine runs once and that it runs before the menu shows.
    menu.menu_on_opened(
        [&](HWND window, bool is_root) { told += is_root && !IsWindowVisible(window); });
    open([](const OpenPopup& popup) {
        // The height is 8 + 22 + 22 + 3 + 8 = 63: two commands and a separator between margins of
        // 8. The hidden item adds nothing.
        EXPECT_EQ(popup.rect(), (RectF{100, 100, 130, 63}));
        EXPECT_EQ(popup.item(1).element_rect(), (RectF{8, 8, 114, 22}));
        // The open popup numbers only what it shows, so its item 2 is the third one added. It
        // starts at 8 + 22 = 30, directly below the first.
        EXPECT_EQ(popup.item(2).element_rect(), (RectF{8, 30, 114, 22}));
        EXPECT_EQ(popup.item(3).element_rect(), (RectF{33, 52, 90, 3}));
        popup.close();
    });
    EXPECT_EQ(told, 1);
}

TEST_F(PopupMenuTest, IsAsWideAsItIsToldOrAsItsTextsNeed) {
    add(menu, "a rather long text");
    // No font is selected into this DC, so the text is measured with the font a screen DC starts
    // with. The 18 is the number of characters in the text.
    const HDC dc = GetDC(nullptr);
    SIZE extent{};
    GetTextExtentPoint32W(dc, L"a rather long text", 18, &extent);
    ReleaseDC(nullptr, dc);
    EXPECT_EQ(opened_rect().width, extent.cx + 50);
    add_submenu();
    // Having a submenu entry widens the whole menu by 15 more, from 50 to 65 beyond the longest
    // text.
    EXPECT_EQ(opened_rect().width, extent.cx + 65);
    menu.menu_set_width(30);
    // A width of 30 is below the smallest one allowed and is raised to 50.
    EXPECT_EQ(opened_rect().width, 50);
}

TEST_F(PopupMenuTest, OpensAtTheCursorOnTheSideWhereItFits) {
    add(menu, "一");
    menu.menu_set_width(100);
    SetCursorPos(200, 150);
    EXPECT_EQ(opened_rect({}), (RectF{200, 150, 100, 38}));
    // Only 20 pixels remain to the right and below, too few for a menu of 100 by 38.
    const POINT corner{screen.left + screen.width - 20, screen.top + screen.height - 20};
    SetCursorPos(corner.x, corner.y);
    // At the cursor the menu turns to the left and upwards. Its right edge meets the cursor, and
    // its lower edge lies 5 below it, as 38 - 33 = 5.
    EXPECT_EQ(opened_rect({}), make_rectf(corner.x - 100, corner.y - 33, 100, 38));
    // A position given explicitly is kept even where the menu runs over the edge of the work area.
    EXPECT_EQ(opened_rect(corner), make_rectf(corner.x, corner.y, 100, 38));
}

TEST_F(PopupMenuTest, OnlyAnEnabledCommandIsChosen) {
    add(menu, "灰(&G)", {.state = MenuItemState::disabled});
    // The separator gets a recording routine too, so choosing it by mistake would leave an empty
    // string in the list.
    add(menu, "", {.kind = MenuItemKind::separator});
    add(menu, "粘贴(&P)");
    open([&](const OpenPopup& popup) {
        popup.user.click(popup.item(1));
        popup.user.click(popup.item(2));
        // G is the mnemonic of the disabled item, Z belongs to no item and F1 is not a character.
        // None of them may choose or close anything.
        for (const int key : {int{'G'}, int{'Z'}, VK_F1})
            popup.user.key(key);
        // Lets messages that are still queued take effect first. Otherwise a close already on its
        // way would go unnoticed by the next check.
        process_messages();
        EXPECT_TRUE(IsWindowVisible(popup.window));
        EXPECT_TRUE(chosen.empty());
        popup.user.click(popup.item(3));
    });
    open([](const OpenPopup& popup) { popup.user.key('P'); });
    // The same command was chosen twice, once by click and once by its mnemonic, so the list holds
    // its text two times.
    EXPECT_EQ(chosen, std::vector<std::string>(2, "粘贴(&P)"));
}

TEST_F(PopupMenuTest, SendsACommandToTheElementThatWasUnderTheCursor) {
    TextButton button;
    button.text_button_create(owner.window, {10, 10, 80, 24}, "钮");
    Message received;
    button.element_bind_callback(WM_COMMAND, [&](const ElementEvent& event) {
        received = event.message;
        // The popup must already be gone when the command arrives, so a handler can open windows
        // or dialogs of its own.
        EXPECT_FALSE(shown_popup(owner.window));
    });
    // The fixture still adds a routine, yet the list stays empty: an item with a command id sends
    // WM_COMMAND instead of calling its routine.
    add(menu, "复制", {.command_id = 67});
    // Has to come before opening, because the receiver is the element under the cursor at that
    // time and not the one under the later click.
    SetCursorPos(70, 70);
    open([](const OpenPopup& popup) { popup.user.click(popup.item(1)); });
    EXPECT_EQ(received.wparam, 67u);
    EXPECT_EQ(received.lparam, to_word(button.element_handle()));
    EXPECT_TRUE(chosen.empty());
}

TEST_F(PopupMenuTest, ClosesWithoutAChoice) {
    add(menu, "一");
    open([](const OpenPopup& popup) { popup.user.key(VK_ESCAPE); });
    open([&](const OpenPopup&) { SetForegroundWindow(owner.window); });
    // Comes last because the owner is gone afterwards and nothing more can be opened over it.
    open([&](const OpenPopup&) { DestroyWindow(owner.window); });
    EXPECT_TRUE(chosen.empty());
}

TEST_F(PopupMenuTest, ARoutineMayEmptyTheMenuAndDestroyItsOwner) {
    // Forty characters are too many for the buffer inside common std::string implementations, so
    // the note lives on the heap. It is read after the menu has been cleared and the owner
    // destroyed, which works only if the running routine is kept alive apart from its item.
    menu.menu_add_item("退出", {.routine = [&, note = std::string(40, 'x')] {
                           menu.menu_clear();
                           DestroyWindow(owner.window);
                           process_messages();
                           chosen.push_back(note);
                       }});
    open([](const OpenPopup& popup) { popup.user.click(popup.item(1)); });
    EXPECT_EQ(chosen, std::vector{std::string(40, 'x')});
}

TEST_F(PopupMenuTest, AChoiceInASubmenuClosesTheWholeCascade) {
    add_submenu();
    menu.menu_set_width(100);
    submenu.menu_set_width(80);
    open([](const OpenPopup& root) {
        in_submenu(root, [&](const OpenPopup& sub) {
            // The submenu overlaps the root by 10, as 100 + 100 - 10 = 190, and starts 7 above its
            // item, as 100 + 8 - 7 = 101.
            EXPECT_EQ(sub.rect(), (RectF{190, 101, 80, 38}));
            root.user.click(root.item(1));
            // A second click on the entry leaves the open submenu in place instead of replacing it
            // with a new window.
            EXPECT_EQ(submenu_property.get(root.window), sub.window);
            sub.user.key('L');
        });
    });
    EXPECT_EQ(chosen, std::vector<std::string>{"里(&L)"});
}

TEST_F(PopupMenuTest, ASubmenuTurnsAtTheEdgesAndEscClosesItAlone) {
    add_submenu();
    add(submenu, "二");
    add(submenu, "三");
    menu.menu_set_width(100);
    submenu.menu_set_width(80);
    // Leaves room for the root, which is 100 by 60, but not for a submenu to its right, which
    // would end at 170 where only 110 are free, nor for one growing down to 83 where only 65 are
    // free.
    const POINT at{screen.left + screen.width - 110, screen.top + screen.height - 65};
    open(
        [&](const OpenPopup& root) {
            in_submenu(root, [&](const OpenPopup& sub) {
                // Turned left, the right edge is at -70 + 80 = 10, again an overlap of 10. Turned
                // up, the lower edge lies 7 below the item's own lower edge at 8 + 22 = 30.
                EXPECT_EQ(sub.rect(), make_rectf(at.x - 70, at.y + 30 - 82 + 7, 80, 82));
                // Takes the cursor off the root's entry, where resting could open the submenu
                // again after Esc.
                SetCursorPos(0, 0);
                sub.user.key(VK_ESCAPE);
            });
            process_messages();
            ASSERT_TRUE(IsWindowVisible(root.window));
            root.close();
        },
        at);
}

TEST_F(PopupMenuTest, RestingOpensASubmenuAndMovingOnClosesIt) {
    add_submenu();
    open([](const OpenPopup& root) {
        bool closed = false;
        // Serves as the opening step: it only points and then pumps messages, so the submenu has
        // to open by itself. It must not return before the routine below has set closed.
        const auto rest = [&] {
            root.point_at_item(1);
            EXPECT_TRUE(pump_until([&] { return closed; }));
        };
        with_popup(root.window, rest, [&](const OpenPopup& sub) {
            // The point at y = 18 lies in item 1, which spans 8 to 30, and the one at y = 40 in
            // item 2, which spans 30 to 52.
            const Argb highlighted = root.pixel(12, 18);
            EXPECT_NE(highlighted, root.pixel(12, 40));
            sub.point_at_item(1);
            root.user.leave();
            // While the mouse is in the submenu the entry it belongs to stays highlighted,
            // although the mouse has left the root.
            EXPECT_EQ(root.pixel(12, 18), highlighted);
            root.point_at_item(2);
            EXPECT_TRUE(pump_until([&] { return !IsWindow(sub.window); }));
            closed = true;
        });
        root.user.click(root.item(2));
    });
    EXPECT_EQ(chosen, std::vector<std::string>{"外"});
}

TEST_F(PopupMenuTest, AQuitEndsEveryLoopAndStaysPending) {
    add_submenu();
    std::vector<HWND> windows;
    open([&](const OpenPopup& root) {
        in_submenu(root, [&](const OpenPopup& sub) {
            windows = {root.window, sub.window};
            PostQuitMessage(7);
        });
    });
    EXPECT_EQ(std::ranges::count_if(windows, IsWindow), 0);
    // The quit message has to outlive both menu loops. If one of them swallowed it, this loop
    // would not receive the exit code 7.
    EXPECT_EQ(run_message_loop(), 7);
}

TEST_F(PopupMenuTest, TakesItsColoursFromTheMenuOrElseFromTheOwner) {
    constexpr Argb menu_colour = 0xFEC02020;
    add(menu, "先加的(&A)");
    // Reaches only the items already added. Item 1 takes this colour, while item 2, added
    // afterwards, falls back to the owner's.
    menu.menu_set_hover_colour(menu_colour);
    add(menu, "后加的");
    add(menu, "浅色", {.hover_colour = 0xFEF0F0C0});
    menu.menu_add_item("", {.kind = MenuItemKind::separator});
    add(menu, "选中", {.icon = "no image", .state = MenuItemState::checked});
    add(menu, "不可用",
        {.icon = std::string(resource_bytes("menu_check_image")),
         .state = MenuItemState::disabled});
    add_submenu();
    open([&](const OpenPopup& popup) {
        const auto hovered = [&](int number) {
            popup.point_at_item(number);
            return bitmap_pixel(popup.item(number).element_back_buffer(), 10, 10);
        };
        // Item 2 is not hovered yet, so this is the strip at the left of the menu. More red than
        // green means it leans to the menu's colour and not to the green owner.
        const ArgbParts column = split_argb(popup.pixel(20, 40));
        EXPECT_GT(column.red, column.green + 40);
        // The icon text is no image, but a checked item still has something painted in the icon's
        // place.
        EXPECT_NE(bitmap_pixel(popup.item(5).element_back_buffer(), 10, 14) >> 24, 0u);
        EXPECT_TRUE(colours_close(hovered(3), 0xFEF0F0C0));
        EXPECT_TRUE(colours_close(hovered(2), rgb_to_argb(owner_colour, 225)));
        EXPECT_TRUE(colours_close(hovered(1), menu_colour));
        // The mouse has moved on to item 1, so item 2 must have dropped its highlight and be
        // transparent again.
        EXPECT_EQ(bitmap_pixel(popup.item(2).element_back_buffer(), 10, 10) >> 24, 0u);
        popup.screenshot(L"menu");
        popup.close();
    });
}

}  // namespace
}  // namespace corvanta
