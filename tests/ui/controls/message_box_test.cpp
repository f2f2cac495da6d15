/*
 * Opens message boxes, mostly over a parent window, and checks the code they return, their layout,
 * their look and what they let through to other windows. show_message_box returns only when its
 * box is gone, so the tests hand ask a routine that acts while the box is open, and with_popup
 * brings the two together. The routine has to bring about the end of the box, by a click, a key, a
 * close or a quit, or the call would go on waiting.
 */
#include "ui/controls/message_box.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/message_pump.h"
#include "platform/text.h"
#include "support/element_look.h"
#include "support/open_popup.h"
#include "support/test_module.h"
#include "ui/controls/edit_box/edit_box.h"
#include "ui/controls/text_button.h"
#include "ui/controls/text_label.h"

namespace corvanta {
namespace {

using Code = MessageBoxButtonCode;
using Kind = MessageBoxKind;

// Sorted by the left edge, since the order in which elements are listed need not be the one on the
// screen. Index 0 is the leftmost button.
std::vector<UiElement*> buttons_of(const OpenPopup& box) {
    std::vector<UiElement*> buttons = box.elements(ElementType::text_button);
    std::ranges::sort(buttons, {}, [](UiElement* button) { return button->element_left(); });
    return buttons;
}

// Of the box's labels the last one holds the message. back() needs at least one label to be there.
RectF message_rect(const OpenPopup& box) {
    return box.elements(ElementType::text_label).back()->element_rect();
}

PopupRoutine press_key(int key) {
    // The key is captured by value because the routine runs after this function has returned.
    return [key](const OpenPopup& box) { box.user.key(key); };
}

class MessageBoxTest : public testing::Test {
protected:
    Code ask(const MessageBoxOptions& options, const PopupRoutine& act,
             std::string_view text = "请先清除列表已导入的数据！") {
        // The start value gives code a defined content even if the box never opens and nothing is
        // assigned.
        Code code{-1};
        with_popup(
            parent.window,
            [&] { code = show_message_box(test_module(), parent.window, text, options); }, act);
        return code;
    }

    // The alpha of 240 and the frameless shape let a test tell what a box takes over from its
    // parent and what it does not.
    TestWindow parent{test_module(),
                      {.colour = RGB(40, 90, 150), .alpha = 240, .shape = FrameShape::frameless}};
};

TEST_F(MessageBoxTest, EveryButtonOfEverySetGivesItsCode) {
    using Buttons = std::vector<std::pair<std::string, Code>>;
    // The buttons are listed from left to right. The texts given in the last set run the other
    // way, and the third of them adds a button to yes_no, on the far left, that answers cancel.
    const std::vector<std::pair<MessageBoxOptions, Buttons>> sets = {
        {{Kind::ok}, {{"确认", Code::ok}}},
        {{Kind::ok_cancel}, {{"确认", Code::ok}, {"取消", Code::cancel}}},
        {{Kind::abort_retry_ignore},
         {{"放弃", Code::abort}, {"重试", Code::retry}, {"忽略", Code::ignore}}},
        {{Kind::yes_no_cancel},
         {{"是(&Y)", Code::yes}, {"否(&N)", Code::no}, {"取消", Code::cancel}}},
        {{Kind::yes_no}, {{"是(&Y)", Code::yes}, {"否(&N)", Code::no}}},
        {{Kind::retry_cancel}, {{"重试", Code::retry}, {"取消", Code::cancel}}},
        {{.kind = Kind::yes_no, .button_texts = {"右", "中", "左"}},
         {{"左", Code::cancel}, {"中", Code::yes}, {"右", Code::no}}},
    };
    for (const auto& [options, expected] : sets) {
        Buttons found;
        // A click ends the box, so it is opened anew for each button, three times for a set of
        // three.
        for (std::size_t i = 0; i < expected.size(); ++i) {
            std::string text;
            // expected is a structured binding. The init capture gives the lambda an ordinary
            // reference to it, which also works where a binding cannot be captured by itself.
            const Code code = ask(options, [&, &expected = expected](const OpenPopup& box) {
                EXPECT_EQ(buttons_of(box).size(), expected.size());
                const auto& button = dynamic_cast<TextButton&>(*buttons_of(box).at(i));
                text = button.text_button_text();
                box.user.click(button);
            });
            found.emplace_back(text, code);
        }
        EXPECT_EQ(found, expected);
    }
}

TEST_F(MessageBoxTest, AnswersToTheKeyboardAndToItsCaption) {
    // Default buttons count from the right: with none named it is no, the rightmost, and 2 is yes,
    // to its left.
    EXPECT_EQ(ask({Kind::yes_no}, press_key(VK_RETURN)), Code::no);
    EXPECT_EQ(ask({.kind = Kind::yes_no, .default_button = 2}, press_key(VK_SPACE)), Code::yes);
    // Neither the kind nor the default button is one the box knows. Return must still find a
    // button, and the answer is ok.
    EXPECT_EQ(ask({.kind = Kind{9}, .default_button = 5}, press_key(VK_RETURN)), Code::ok);
    // The & before the Y in the button's text makes Alt+Y press it.
    EXPECT_EQ(ask({Kind::yes_no}, [](const OpenPopup& box) { box.user.alt(L'y'); }), Code::yes);
    // Escape and the caption's button answer cancel although the options ask for no cancel button.
    EXPECT_EQ(ask({}, press_key(VK_ESCAPE)), Code::cancel);
    const auto click_close = [](const OpenPopup& box) {
        box.user.click(*box.elements(ElementType::caption_button).at(0));
    };
    EXPECT_EQ(ask({}, click_close), Code::cancel);
}

TEST_F(MessageBoxTest, GrowsAroundItsTextAndStaysOnTheScreen) {
    ask({.centre_on_parent = true}, [](const OpenPopup& box) {
        // The middle of the box is at 90 + 160 = 250 across and 125 + 75 = 200 down, which is the
        // middle of the parent.
        EXPECT_EQ(box.rect(), (RectF{90, 125, 320, 150}));
        EXPECT_EQ(message_rect(box), (RectF{30, 47, 260, 50}));
        EXPECT_EQ(buttons_of(box)[0]->element_rect(), (RectF{237, 115, 70, 24}));
        // The button goes along with the lower edge and stays 11 pixels above it: 150 - 115 - 24
        // before, 200 - 165 - 24 after.
        MoveWindow(box.window, 90, 125, 400, 200, TRUE);
        EXPECT_EQ(buttons_of(box)[0]->element_rect(), (RectF{315, 165, 70, 24}));
        box.close();
    });

    const WorkArea screen = work_area_rect();
    // Without centre_on_parent the box is centred on the work area, give or take the pixel lost by
    // halving an odd width. The icon pushes the text's left edge from 30 to 85.
    const auto fits = [&](const OpenPopup& box) {
        const RectF rect = box.rect();
        EXPECT_GT(rect.width, 320);
        EXPECT_GT(rect.height, 150);
        EXPECT_GE(rect.x, screen.left);
        EXPECT_NEAR(rect.x + rect.width / 2, screen.left + screen.width / 2, 1);
        EXPECT_EQ(message_rect(box), (RectF{85, 43, rect.width - 110, rect.height - 95}));
        box.screenshot(L"message_box_long");
        box.close();
    };
    const MessageBoxOptions options{.icon = MessageBoxIcon::stop, .beep = false};
    // 900 letters without a space offer no gap between words to break at, while the other text
    // brings its own line breaks. Both must make the box wider and taller than 320 by 150.
    ask(options, fits, std::string(900, 'w'));
    ask(options, fits,
        "无法写入文件，原有的数据都已保留，请关闭占用它的程序。\r\n二\r\n三\r\n四\r\n五");
}

TEST_F(MessageBoxTest, NoLineIsPushedOutOfSightByTheLinesBeforeIt) {
    const std::string line =
        "流通股东(限售解禁)：12 只股票未能获取，服务 shareholder_research 返回的内容无法识别。";
    // The longer lines are wider than the screen.
    for (const std::string& each :
         {line, line + "这些股票的原有数据已保留。", line + line + line}) {
        const std::string text = join_text(std::vector(8, each), crlf);
        const auto ends_with_the_dot = [&](const OpenPopup& box) {
            const UiElement& label = *box.elements(ElementType::text_label).back();
            // bottom() lies one past the last painted row. If the dot's line is in sight, that row
            // has paint only at the far left; if it were cut off, the row would belong to a long
            // line and reach well beyond x 12.
            const int last_row = static_cast<int>(painted_bounds(label).bottom()) - 1;
            int right_end = 0;
            for (int x = 0; x < label.element_width(); ++x) {
                if (look_pixel(label, x, last_row) != transparent) right_end = x;
            }
            EXPECT_LT(right_end, 12) << each.size();
            box.close();
        };
        ask({}, ends_with_the_dot, text + "\r\n.");
    }
}

TEST_F(MessageBoxTest, ATextTooTallForTheScreenScrollsAboveTheButtons) {
    std::string lines;
    for (int line = 1; line <= 200; ++line)
        lines += "第 " + std::to_string(line) + " 行\r\n";
    const WorkArea screen = work_area_rect();
    // The first text is tall by its 200 line breaks, the second by wrapping alone.
    for (const std::string& text : {lines, std::string(12'000, 'w')}) {
        const auto read = [&](const OpenPopup& box) {
            EXPECT_GE(box.rect().y, screen.top);
            EXPECT_LE(box.rect().bottom(), screen.top + screen.height);
            for (UiElement* element : box.elements(ElementType::edit_box)) {
                const auto& view = dynamic_cast<EditBox&>(*element);
                box.user.click(view);
                // The view scrolls but takes no input: the x must leave the text as it was, and
                // one step of the wheel moves the content up, which puts the caret's rectangle
                // above the view at a negative y.
                box.user.type(L"x");
                box.user.wheel(-1);
                // A plain comparison keeps 12,000 characters out of the output when it fails.
                EXPECT_TRUE(view.edit_box_text() == text);
                EXPECT_LT(view.edit_box_caret_rect({}).y, 0);
            }
            // With no edit box the loop above would check nothing and pass, so the count is
            // checked as well.
            EXPECT_EQ(box.elements(ElementType::edit_box).size(), 1u);
            box.screenshot(L"message_box_tall_" + std::to_wstring(text.size()));
            box.user.click(*buttons_of(box).at(0));
        };
        EXPECT_EQ(ask({.centre_on_parent = true}, read, text), Code::ok);
    }
}

TEST_F(MessageBoxTest, ShowsADifferentPictureForEachIcon) {
    using enum MessageBoxIcon;
    std::set<Argb> colours;
    for (const MessageBoxIcon icon : {none, stop, question, exclamation, information, user}) {
        ask({.kind = Kind::yes_no_cancel, .icon = icon, .beep = false}, [&](const OpenPopup& box) {
            // The same spot is read in each box. With no icon it shows the ground, so six colours
            // mean that the five pictures differ from it and from one another.
            colours.insert(box.pixel(38, 68));
            box.screenshot(L"message_box_" + std::to_wstring(static_cast<int>(icon)));
            box.close();
        });
    }
    EXPECT_EQ(colours.size(), 6u);
}

TEST_F(MessageBoxTest, LooksLikeItsParentUnlessItHasALookOfItsOwn) {
    ask({}, [&](const OpenPopup& box) {
        const HostWindowRecord& host = *host_record_of(box.window);
        // Colour and alpha come from the parent, but the shape does not: the parent is frameless
        // and the box is rounded.
        EXPECT_EQ(host.colour(), parent.host.colour());
        EXPECT_EQ(host.options().alpha, 240);
        EXPECT_EQ(host.host_shape(), FrameShape::rounded);
        box.close();
    });

    SIZE built{};
    const MessageBoxOptions options{
        .icon = MessageBoxIcon::information,
        .built_routine =
            [&](HWND, int width, int height) {
                built = {width, height};
            },
        .own_look = {{.colour = RGB(60, 60, 60), .alpha = 230, .shape = FrameShape::small_window}},
        .show_animation = WindowAnimation::zoom,
        .close_animation = WindowAnimation::swell,
        .glow_buttons = true};
    const Code code = ask(options, [](const OpenPopup& box) {
        EXPECT_EQ(host_record_of(box.window)->colour(), RGB(60, 60, 60));
        box.screenshot(L"message_box_own_look");
        box.user.click(*box.elements(ElementType::glow_button).at(0));
    });
    EXPECT_EQ(code, Code::ok);
    // Width and height are checked as one number, 320 * 1000 + 150. The routine is told the full
    // size even though the box opens with a zoom.
    EXPECT_EQ(built.cx * 1000 + built.cy, 320'150);
}

TEST_F(MessageBoxTest, KeepsInputButNothingElseFromOtherWindows) {
    std::vector<UINT> received;
    const std::vector<UINT> posted{WM_KEYDOWN, WM_CHAR, WM_LBUTTONDOWN, WM_MOUSEWHEEL, WM_APP};
    ask({}, [&](const OpenPopup& box) {
        parent.host.host_on_message([&](HWND, const Message& message) {
            // The parent receives other messages too, so only the posted kinds are noted. Four of
            // them are key or mouse input and must not arrive; WM_APP is neither and must.
            if (std::ranges::count(posted, message.id)) received.push_back(message.id);
            return not_handled;
        });
        for (const UINT message : posted)
            PostMessageW(parent.window, message, 0, 0);
        box.close();
    });
    // The handler refers to received, which ends with this function, while the parent lives on.
    parent.host.host_on_message({});
    EXPECT_EQ(received, std::vector<UINT>{WM_APP});
}

TEST_F(MessageBoxTest, IsModalWhileItOpens) {
    TextButton button;
    button.text_button_create(parent.window, {10, 10, 70, 24}, "");
    const auto press_behind = [&](HWND, int, int) {
        // Posted and not sent, the click waits for the next message loop, which may be the one
        // that runs the opening zoom. 20, 20 lies inside the button, which would take the focus if
        // the click got through.
        PostMessageW(parent.window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 20));
    };
    ask({.built_routine = press_behind, .show_animation = WindowAnimation::zoom},
        press_key(VK_ESCAPE));
    EXPECT_FALSE(button.element_has_focus());
}

TEST_F(MessageBoxTest, ABoxInsideABoxKeepsItsOwnResult) {
    const Code outer = ask({Kind::yes_no}, [](const OpenPopup& box) {
        const auto inner = [&] {
            EXPECT_EQ(show_message_box(test_module(), box.window, "内"), Code::ok);
        };
        // The inner box is answered with ok while the outer one still waits. Were the result kept
        // in one shared place, the outer box would return ok and not no.
        with_popup(box.window, inner, press_key(VK_RETURN));
        box.user.key(VK_RETURN);
    });
    EXPECT_EQ(outer, Code::no);
}

TEST_F(MessageBoxTest, AQuitDestroysTheBoxAndStaysPending) {
    HWND window = nullptr;
    const Code code = ask({}, [&](const OpenPopup& box) {
        window = box.window;
        // Nothing here closes the box: the quit alone has to end it.
        PostQuitMessage(3);
    });
    EXPECT_EQ(code, Code::cancel);
    EXPECT_FALSE(IsWindow(window));
    // The quit is still pending, so this box ends with cancel though nobody answers it.
    EXPECT_EQ(show_message_box(test_module(), nullptr, "迟"), Code::cancel);
    // This comes last because it takes the quit, with its code 3, out of the queue. Left there, it
    // would end the boxes of later tests as well.
    EXPECT_EQ(run_message_loop(), 3);
}

}  // namespace
}  // namespace corvanta
