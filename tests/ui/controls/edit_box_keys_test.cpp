#include "platform/clipboard.h"
#include "platform/message_pump.h"
#include "support/edit_box_fixture.h"
#include "ui/controls/menu/popup_menu.h"

namespace corvanta {
namespace {

class EditBoxKeysTest : public EditBoxFixture {
protected:
    void paste(std::string_view text) {
        ASSERT_TRUE(set_clipboard_text(test.window, text));
        user.key('V', VK_CONTROL);
    }

    bool ime_enabled() const {
        const HIMC context = ImmGetContext(test.window);
        if (context) ImmReleaseContext(test.window, context);
        return context != nullptr;
    }

    // Opens the context menu and presses a key in it. Gives a letter for each enabled item.
    std::string use_menu(int virtual_key) {
        std::string enabled;
        const auto menu_window = [] { return FindWindowW(ui_window_class, nullptr); };
        const WhenReady inside([&] { return IsWindowVisible(menu_window()); },
                               [&] {
                                   for (const int item : {1, 2, 3, 5}) {
                                       if (test_module().edit_context_menu().menu_item_state(
                                               item) == MenuItemState::normal) {
                                           enabled += " TCP A"[item];
                                       }
                                   }
                                   PostMessageW(menu_window(), WM_KEYDOWN, virtual_key, 0);
                               });
        user.right_click(box.element_left() + 9, box.element_top() + 9);
        return enabled;
    }
};

TEST_F(EditBoxKeysTest, SettingTheTextPlacesTheCaretAndTellsTheRoutine) {
    open("old", {.multi_line = true, .input_kind = EditInputKind::read_only});
    std::vector<ElementHandle> told;
    box.edit_box_set_change_handler([&](ElementHandle parent, ElementHandle element) {
        told.insert(told.end(), {parent, element});
    });
    user.key('A', VK_CONTROL);
    box.edit_box_text("a\r\n股票b");
    EXPECT_EQ(marked_text(), "|a\r\n股票b");
    EXPECT_EQ(told, (std::vector{ElementHandle::none, box.element_handle()}));

    box.edit_box_text(numbered_lines(30), CaretAt::end);
    EXPECT_EQ(marked_text(), numbered_lines(30) + "|");
    EXPECT_TRUE(caret_in_view());
}

TEST_F(EditBoxKeysTest, KeysMoveSelectAndDeleteWholeCharacters) {
    const struct {
        std::initializer_list<int> plain, shifted, then;
        std::string_view expected;
    } cases[] = {
        {{VK_UP, VK_LEFT, VK_BACK}, {}, {}, "|a億b\r\n\r\n甲"},
        {{VK_END, VK_RIGHT}, {}, {}, "a億b\r\n|\r\n甲"},
        {{VK_DOWN, VK_DOWN, VK_DOWN, VK_RIGHT, VK_RIGHT, VK_DELETE}, {}, {}, "a億b\r\n\r\n甲|"},
        {{VK_END, VK_DOWN}, {}, {VK_LEFT}, "a億b|\r\n\r\n甲"},
        {{VK_RIGHT}, {VK_END}, {}, "a^億b|\r\n\r\n甲"},
        {{VK_RIGHT}, {VK_END}, {VK_LEFT}, "a億|b\r\n\r\n甲"},
        {{VK_DOWN}, {VK_LEFT, VK_HOME}, {}, "|a億b\r\n^\r\n甲"},
        {{VK_RIGHT, VK_RIGHT, VK_BACK}, {}, {}, "a|b\r\n\r\n甲"},
        {{VK_RIGHT, VK_DELETE}, {}, {}, "a|b\r\n\r\n甲"},
        {{VK_DOWN, VK_BACK, VK_DELETE}, {}, {}, "a億b|甲"},
        {{VK_RIGHT}, {VK_DOWN, VK_DOWN}, {VK_BACK}, "a|甲"},
        {{VK_RIGHT}, {VK_RIGHT}, {VK_RETURN}, "a\r\n|b\r\n\r\n甲"},
    };
    for (const auto& [plain, shifted, then, expected] : cases) {
        open("a億b\r\n\r\n甲", {.multi_line = true});
        keys(plain);
        keys(shifted, VK_SHIFT);
        keys(then);
        EXPECT_EQ(marked_text(), expected);
    }
}

TEST_F(EditBoxKeysTest, ASingleLineKeepsEnterAndSpaceFromTheHostButNotTab) {
    open("ab");
    EditBox next;
    next.edit_box_create(test.window, {20, 60, 100, 20}, "");
    int clicks = 0;
    box.element_bind_callback(EVENT_CLICKED, [&](const ElementEvent&) { ++clicks; });

    keys({VK_RIGHT}, VK_SHIFT);
    keys({VK_RETURN, VK_SPACE, VK_UP, VK_DOWN});
    EXPECT_EQ(marked_text(), "^a|b");
    EXPECT_EQ(clicks + changes, 0);

    user.key(VK_TAB);
    EXPECT_TRUE(next.element_has_focus());
    EXPECT_EQ(marked_text(), "a|b");
}

TEST_F(EditBoxKeysTest, TheInputKindFiltersTypingButNotPasting) {
    const std::pair<EditInputKind, std::string_view> cases[] = {
        {EditInputKind::any, "-1. /a.2~"}, {EditInputKind::password, "-1. /a.2~"},
        {EditInputKind::read_only, ""},    {EditInputKind::integer, "-12"},
        {EditInputKind::decimal, "-1.2"},
    };
    for (const auto& [kind, expected] : cases) {
        open("", {.input_kind = kind});
        user.type(L"-1. /a.\t\b\r2~\x7F");
        EXPECT_EQ(box.edit_box_text(), expected);
        EXPECT_EQ(changes, std::ssize(expected));
    }
    paste("x.");
    EXPECT_EQ(marked_text(), "-1.2x.|");
}

TEST_F(EditBoxKeysTest, PastingSeveralLinesIntoOneKeepsTheTextBehindTheCaret) {
    open("前后");
    user.key(VK_RIGHT);
    paste("一\n行\r\n二行");
    EXPECT_EQ(marked_text(), "前一行|后");
}

TEST_F(EditBoxKeysTest, CutsAndPastesLinesWithOneChangeEach) {
    open("ab\r\n甲乙", {.multi_line = true});
    user.key(VK_RIGHT);
    user.key(VK_DOWN, VK_SHIFT);
    user.key('X', VK_CONTROL);
    EXPECT_EQ(marked_text(), "a|乙");
    EXPECT_EQ(clipboard_text(), "b\r\n甲");

    user.key(VK_HOME, VK_SHIFT);
    user.key('V', VK_CONTROL);
    EXPECT_EQ(marked_text(), "b\r\n甲|乙");
    EXPECT_EQ(changes, 2);
}

TEST_F(EditBoxKeysTest, CutKeepsTheTextThatTheClipboardDoesNotTake) {
    open("keep");
    user.key('A', VK_CONTROL);
    const Owned<HWND, DestroyWindow> holder(create_popup_window(nullptr, ""));
    ASSERT_TRUE(OpenClipboard(holder.get()));
    user.key('X', VK_CONTROL);
    CloseClipboard();
    EXPECT_EQ(marked_text(), "^keep|");
}

TEST_F(EditBoxKeysTest, AReadOnlyBoxOnlyCopiesAndAPasswordBoxNotEvenThat) {
    open("text", {.input_kind = EditInputKind::read_only});
    keys({VK_RIGHT, VK_BACK, VK_DELETE});
    keys({'A', 'C', 'X', 'V'}, VK_CONTROL);
    keys({VK_BACK, VK_DELETE});
    EXPECT_EQ(marked_text(), "^text|");
    EXPECT_EQ(clipboard_text(), "text");
    EXPECT_EQ(changes, 0);

    open("secret", {.input_kind = EditInputKind::password});
    user.key(VK_END, VK_SHIFT);
    keys({'A', 'C', 'X', 'V'}, VK_CONTROL);
    user.right_click(30, 30);
    EXPECT_EQ(marked_text(), "secret|");
    EXPECT_EQ(clipboard_text(), "text");
}

TEST_F(EditBoxKeysTest, TheContextMenuOffersWhatAppliesAndActsOnTheClickedBox) {
    ASSERT_TRUE(set_clipboard_text(test.window, "粘"));
    open("");
    EditBox other;
    test.host.host_set_focus_element(other.edit_box_create(test.window, {20, 60, 100, 20}, ""));
    EXPECT_EQ(use_menu('P'), "P");
    ASSERT_TRUE(pump_until([&] { return changes == 1; }));
    EXPECT_EQ(marked_text(), "粘|");

    EXPECT_EQ(use_menu('A'), "PA");
    ASSERT_TRUE(pump_until([&] { return marked_text() == "^粘|"; }));
    EXPECT_EQ(use_menu(VK_ESCAPE), "TCPA");
    box.edit_box_input_kind(EditInputKind::read_only);
    EXPECT_EQ(use_menu(VK_ESCAPE), "CA");
}

TEST_F(EditBoxKeysTest, TakesEachCharacterOfAnImeResultOnce) {
    SetFocus(test.window);
    open("");
    for (const std::wstring_view result : {L"股票", L"A股", L"A"}) {
        const HIMC context = ImmGetContext(test.window);
        ImmSetCompositionStringW(context, SCS_SETSTR, const_cast<wchar_t*>(result.data()),
                                 result.size() * sizeof(wchar_t), nullptr, 0);
        ImmNotifyIME(context, NI_COMPOSITIONSTR, CPS_COMPLETE, 0);
        ImmReleaseContext(test.window, context);
        ASSERT_TRUE(process_messages());
    }
    EXPECT_EQ(marked_text(), "股票A股A|");
}

TEST_F(EditBoxKeysTest, TheImeIsOffOnlyWhileARestrictedBoxHasTheFocus) {
    open("", {.input_kind = EditInputKind::integer});
    box.element_send_event({EVENT_FOCUS_GAINED});
    EXPECT_FALSE(ime_enabled());
    test.host.host_set_focus_element(ElementHandle::none);
    EXPECT_TRUE(ime_enabled());

    open("");
    EXPECT_TRUE(ime_enabled());
    box.edit_box_input_kind(EditInputKind::decimal);
    EXPECT_FALSE(ime_enabled());
    box.element_destroy();
    EXPECT_TRUE(ime_enabled());
}

TEST_F(EditBoxKeysTest, AChangeRoutineMayDestroyTheBoxAndTheRestIsHarmless) {
    auto doomed = std::make_unique<EditBox>();
    test.host.host_set_focus_element(
        doomed->edit_box_create(test.window, many_lines, "", {.multi_line = true}));
    doomed->edit_box_set_change_handler([&](ElementHandle, ElementHandle) { doomed.reset(); });
    user.type(L"ab");
    EXPECT_TRUE(test.host.elements().empty());

    box.edit_box_text("x");
    box.edit_box_insert_text("x");
    box.edit_box_input_kind(EditInputKind::password);
    box.edit_box_back_colour(0);
    EXPECT_FALSE(box.edit_box_delete_selection());
    EXPECT_EQ(box.edit_box_column_at_point(5, 5), TextPlace{});
    EXPECT_EQ(box.edit_box_text(), "");
}

}  // namespace
}  // namespace corvanta
