/*
 * Plays mouse and keyboard input into a test window and checks which element receives it, in what
 * order, and what the host's own routines hear. Most tests use two elements side by side, left and
 * right, whose logs are filtered down to the messages of interest. Further tests cover dragging
 * and sizing the window, the tooltip, and elements or whole windows that are destroyed while their
 * input is still being handled.
 */
#include <windows.h>

#include <commctrl.h>

#include "ui/core/probe.h"

namespace corvanta {
namespace {

// A filter for take: messages outside this list, such as WM_MOUSEMOVE, are left out of the
// comparisons.
const Events mouse_events = {EVENT_MOUSE_ENTER, EVENT_MOUSE_LEAVE, EVENT_FOCUS_GAINED,
                             EVENT_FOCUS_LOST,  WM_LBUTTONDOWN,    WM_LBUTTONUP,
                             EVENT_CLICKED};

class InputTest : public CoreTest {
protected:
    Probe left{window, {10, 50, 50, 50}};
    Probe right{window, {100, 50, 50, 50}};
};

TEST_F(InputTest, AClickTakesTheFocusAndReachesClassElementRoutineAndHostRoutine) {
    std::string heard;
    const auto note = [&](const char* word) {
        // The word is copied and heard is held by reference; the generic parameter lets one helper
        // serve element routines and host routines alike.
        return [&heard, word](const auto&) { heard += word; };
    };
    left.element_bind_callback(EVENT_CLICKED, note("replaced "));
    // A second binding for the same event replaces the first, so "replaced " must not turn up in
    // heard.
    left.element_bind_callback(EVENT_CLICKED, note("bound "));
    host.host_on_element_enter(note("enter "));
    host.host_on_element_leave(note("leave "));
    host.host_on_element_down(note("down "));
    host.host_on_element_focus(note("focus "));
    host.host_on_element_up(note("up "));
    host.host_on_element_right_down(note("right-down "));
    host.host_on_element_right_up(note("right-up "));
    host.host_on_element_click([&](const HostEvent& event) {
        EXPECT_EQ(event.element, left.element_handle());
        EXPECT_EQ(event.type, ElementType::text_button);
        heard += "click ";
    });

    user.click(left);
    user.right_click(20, 60);
    user.leave();
    // The element's own click routine runs before the host's. The host hears of the press before
    // the focus, while the element's log below has the focus first.
    EXPECT_EQ(heard, "enter down focus up bound click right-down right-up leave ");
    EXPECT_EQ(left.take(mouse_events),
              (Events{EVENT_MOUSE_ENTER, EVENT_FOCUS_GAINED, WM_LBUTTONDOWN, WM_LBUTTONUP,
                      EVENT_CLICKED, EVENT_MOUSE_LEAVE}));
    EXPECT_TRUE(left.element_has_focus());
}

TEST_F(InputTest, ThePressedElementKeepsTheMouseUntilItIsReleased) {
    user.move(20, 60);
    user.press(20, 60);
    EXPECT_EQ(GetCapture(), window);
    // This point lies in right, but left was pressed and still receives the move, with its own
    // handle in wparam.
    user.move(110, 60);
    EXPECT_EQ(to_handle(left.log.back().wparam), left.element_handle());
    EXPECT_FALSE(right.got(WM_MOUSEMOVE));

    left.log.clear();
    user.release(110, 60);
    // Released outside left, the press makes no click. Only now does left learn that the mouse has
    // gone, and right that it has come.
    EXPECT_EQ(left.take(mouse_events), (Events{WM_LBUTTONUP, EVENT_MOUSE_LEAVE}));
    EXPECT_EQ(right.take(mouse_events), Events{EVENT_MOUSE_ENTER});
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(InputTest, TheMouseIsFreeWhileAClickRoutineWorks) {
    // The inner click can reach right only if left gave up the mouse before its routine was
    // called.
    left.element_bind_callback(EVENT_CLICKED, [&](const ElementEvent&) { user.click(right); });
    user.click(left);
    EXPECT_TRUE(right.got(EVENT_CLICKED));
    EXPECT_EQ(left.take({EVENT_CLICKED}).size(), 1u);
}

TEST_F(InputTest, ADoubleClickIsASecondPressWithTheMarker) {
    int bound = 0, told = 0;
    left.element_bind_callback(WM_LBUTTONDBLCLK, [&](const ElementEvent&) { ++bound; });
    host.host_on_element_double_click([&](const HostEvent&) { ++told; });
    user.double_click(20, 60);
    EXPECT_EQ(bound, 1);
    EXPECT_EQ(told, 1);
    // Both presses reach the element as WM_LBUTTONDOWN. WM_LBUTTONDBLCLK never appears in the log,
    // although a routine bound to it is called.
    EXPECT_EQ(left.take({WM_LBUTTONDOWN, WM_LBUTTONDBLCLK}),
              (Events{WM_LBUTTONDOWN, WM_LBUTTONDOWN}));
}

TEST_F(InputTest, APressThatNoElementTakesDragsOrSizesTheWindow) {
    TestWindow sizable(bare_module(), {.caption = caption_from_style, .resizable = true});
    Probe label(sizable.window, {50, 50, 50, 50}, red, {.focusable = false});
    std::vector<WPARAM> commands;
    // Records the two commands and answers them itself. Passed on, they would start the system's
    // own loop for moving or sizing, which waits for a real mouse.
    sizable.host.host_on_message([&](HWND, const Message& message) -> LRESULT {
        if (message.id != WM_NCLBUTTONDOWN && message.id != WM_SYSCOMMAND) return not_handled;
        commands.push_back(message.wparam);
        return 0;
    });

    // The label cannot take the focus, so a press on it falls through to the window and drags it.
    // The next two presses hit the left edge and the lower right corner of the 400 by 300 window,
    // and the double click lands in the caption.
    sizable.user.click(label);
    sizable.user.click(2, 150);
    sizable.user.click(395, 295);
    SendMessageW(sizable.window, WM_LBUTTONDBLCLK, 0, MAKELPARAM(100, 20));
    process_messages();
    EXPECT_EQ(commands, (std::vector<WPARAM>{HTCAPTION, SC_SIZE + WMSZ_LEFT,
                                             SC_SIZE + WMSZ_BOTTOMRIGHT, SC_MAXIMIZE}));
    EXPECT_FALSE(label.got(EVENT_CLICKED));

    // Accepting presses is separate from taking the focus: with this answer the label is clicked
    // but still gets no focus.
    label.answers[EVENT_QUERY_ACCEPT_PRESS] = 1;
    sizable.user.click(label);
    EXPECT_TRUE(label.got(EVENT_CLICKED));
    EXPECT_FALSE(label.element_has_focus());
}

TEST_F(InputTest, TabWalksTheTopLevelElementsThatCanTakeTheFocus) {
    Probe child(left.element_handle(), {10, 50, 9, 9});
    Probe hidden(window, {0, 0, 9, 9}, red, {.visible = false});
    Probe disabled(window, {0, 0, 9, 9});
    disabled.element_disabled(true);

    // The walk starts from a child, which is no stop itself. It goes on behind the child's parent
    // to right, skips the hidden and the disabled element, and wraps round to left.
    user.click(child);
    for (Probe* expected : {&right, &left, &right}) {
        user.key(VK_TAB);
        EXPECT_TRUE(expected->element_has_focus());
        EXPECT_TRUE(expected->element_shows_focus_frame());
    }

    // The mouse is over left, but the wheel and the space bar go to right, which has the focus.
    user.move(20, 90);
    user.wheel(1);
    user.key(VK_SPACE);
    EXPECT_EQ(right.take({WM_MOUSEWHEEL, EVENT_CLICKED}), (Events{WM_MOUSEWHEEL, EVENT_CLICKED}));

    // An answer of 0 means that the element has used the key itself, so Tab does not move the
    // focus and Return does not click.
    right.answers[WM_KEYDOWN] = 0;
    user.key(VK_TAB);
    user.key(VK_RETURN);
    right.element_disabled(true);
    process_messages();
    EXPECT_EQ(right.take({EVENT_CLICKED, EVENT_FOCUS_LOST}), Events{EVENT_FOCUS_LOST});
    EXPECT_EQ(host.input().focused, ElementHandle::none);
}

TEST_F(InputTest, AMnemonicClicksTheFirstUsableElementInEitherCase) {
    // Both elements register the same letter. The first one wins while it is enabled; once it is
    // disabled the letter falls to the second.
    for (const Probe* probe : {&left, &right})
        SendMessageW(window, HOST_MSG_REGISTER_MNEMONIC, to_word(probe->element_handle()), 'A');
    user.alt(L'a');
    left.element_disabled(true);
    user.alt(L'A');
    EXPECT_EQ(left.take({EVENT_CLICKED}).size(), 1u);
    EXPECT_EQ(right.take({EVENT_CLICKED}).size(), 1u);
}

TEST_F(InputTest, TheTooltipFollowsTheElementUnderTheMouse) {
    left.element_title("关闭");
    user.move(20, 60);
    wchar_t text[80] = {};
    // The V2 size leaves out the last member of the structure, which common controls before
    // version 6 do not know. The message carries no buffer length either, so the text gets room
    // for 80 characters.
    TOOLINFOW tool{.cbSize = TTTOOLINFOW_V2_SIZE, .lpszText = text};
    ASSERT_TRUE(
        SendMessageW(host.tooltip_window(), TTM_ENUMTOOLSW, 0, reinterpret_cast<LPARAM>(&tool)));
    EXPECT_STREQ(text, L"关闭");
    EXPECT_EQ(rect_to_rectf(tool.rect), left.element_rect());

    // The element here has no title, so the tooltip must be left with no tool at all.
    user.move(110, 60);
    EXPECT_EQ(SendMessageW(host.tooltip_window(), TTM_GETTOOLCOUNT, 0, 0), 0);
}

TEST_F(InputTest, AnElementIsGoneBeforeTheMouseThatItHeldIsReleased) {
    user.press(20, 60);
    // Stays empty if WM_CAPTURECHANGED never comes, so the check at the end fails in that case as
    // well as when the element still existed.
    std::optional<bool> created;
    host.host_on_message([&](HWND, const Message& message) {
        if (message.id == WM_CAPTURECHANGED) created = left.element_created();
        return not_handled;
    });
    left.element_destroy();
    // The hook refers to a local variable, so it is taken out before that goes; the window lives
    // on until the fixture is torn down.
    host.host_on_message({});
    EXPECT_EQ(created, false);
}

// Frees the element and the host too, so that a later touch would run into freed memory.
TEST(InputSafety, ARoutineMayDestroyEverythingAtAnyEvent) {
    for (const UINT event :
         Events{EVENT_MOUSE_ENTER, WM_MOUSEMOVE, EVENT_QUERY_ACCEPT_PRESS, EVENT_FOCUS_GAINED,
                WM_LBUTTONDOWN, WM_LBUTTONUP, EVENT_CLICKED, WM_KEYDOWN, EVENT_MOUSE_LEAVE,
                EVENT_RESIZED, WM_PAINT, HOST_MSG_ELEMENT_MOVED, EVENT_TRANSITION_STARTED,
                EVENT_HIDDEN, EVENT_DRAW_TRANSITION_FRAME, EVENT_TRANSITION_FINISHED,
                EVENT_WINDOW_REPAINT, EVENT_QUERY_OWN_DISABLED_LOOK}) {
        auto stage = std::make_unique<TestWindow>(bare_module());
        auto probe = std::make_unique<Probe>(stage->window, RectF{10, 10, 50, 50});
        // Copied, because the input below continues after the routine may have freed the stage.
        const UserInput user = stage->user;
        // The routine frees the window, the host and the very element that is calling it, so the
        // caller may touch none of them once it returns.
        probe->element_bind_callback(event, [&](const ElementEvent&) {
            stage.reset();
            probe.reset();
        });

        // The steps from here on bring about each of the listed events in turn. Each step that
        // uses probe or stage first asks whether the routine has already run.
        user.click(20, 20);
        user.key(VK_SPACE);
        user.leave();
        if (probe) probe->element_set_transition(2, 1);
        if (probe) probe->element_width(60);
        EXPECT_TRUE(pump_until([&] { return !probe || probe->got(EVENT_TRANSITION_FINISHED); }));
        if (probe) probe->element_disabled(true);
        if (probe) stage->host.host_repaint_window();
        if (probe) probe->element_visible(false);
        // A probe that is still there means that its event never came, so the round would have
        // tested nothing.
        EXPECT_FALSE(probe) << event;
        EXPECT_EQ(GetCapture(), nullptr);
    }
}

}  // namespace
}  // namespace corvanta
