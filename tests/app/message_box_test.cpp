/*
 * Exercises the program's own message boxes: their look, their hold on the main window, and the
 * exit question asked over them. Each test opens a box through the export button and acts on it in
 * a callback that also closes it; a reported failure supplies one more box. Clicks on other
 * windows are posted, so they take effect when messages are next pumped.
 */
#include "platform/message_pump.h"
#include "platform/text.h"
#include "support/open_popup.h"
#include "support/program_fixture.h"

namespace corvanta {
namespace {

// Aims 8 right and 12 down from the element's corner, so the element must reach beyond that point.
// Both messages are queued, and nothing has happened yet on return.
void post_click(HWND window, const UiElement& element) {
    const LPARAM place = MAKELPARAM(element.element_left() + 8, element.element_top() + 12);
    PostMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, place);
    PostMessageW(window, WM_LBUTTONUP, 0, place);
}

class ProgramBoxTest : public ProgramTest {
protected:
    ProgramBoxTest() { start(); }

    void with_box(const PopupRoutine& act) {
        const auto export_nothing = [&] { user().click(program->ExportButton); };
        with_popup(program->main_hwnd(), export_nothing, act);
    }
};

TEST_F(ProgramBoxTest, NewsAndFailuresComeInTheProgramsOwnLook) {
    const auto check_look = [](const OpenPopup& box) {
        const HostWindowRecord& host = *host_record_of(box.window);
        EXPECT_TRUE(host.background_image());
        EXPECT_EQ(host.options().alpha, 230);
        EXPECT_EQ(host.options().colour, RGB(2, 0, 0));
        EXPECT_EQ(host.options().shape, FrameShape::small_window);
        EXPECT_EQ(box.elements(ElementType::glow_button).size(), 1u);
        // The text is dark, and reaches far beyond the picture.
        const RectF text = box.elements(ElementType::text_label).back()->element_rect();
        EXPECT_TRUE(colours_close(box.pixel(text.right() - 2, text.bottom() - 2), 0xFFFFFFFF, 30));
        // The window height goes into the name, so boxes of different heights leave separate
        // pictures.
        box.screenshot(L"program_box_" + std::to_wstring(host.size().cy));
        box.close();
    };
    with_box(check_look);

    // Eight long lines make a much taller box, which must pass the same checks as the short one.
    const std::vector<std::string> lines(
        8,
        "流通股东(限售解禁)：12 只股票未能获取，服务 shareholder_research 返回的内容无法识别。"
        "这些股票的原有数据已保留。");
    const auto fail = [&] { report_failure(program->data, Failure{join_text(lines, crlf)}); };
    with_popup(program->main_hwnd(), fail, check_look);
}

TEST_F(ProgramBoxTest, StaysModalThroughTheTrayMenuWhichStillAnswers) {
    const HWND main = program->main_hwnd();
    const auto menu = [] { return FindWindowW(ui_window_class, L"Zu_DirectUI_Menu"); };
    CheckBox& check_box = program->collection.AutoUpdateBox;
    with_box([&](const OpenPopup& box) {
        // Armed before the tray menu opens. The click is queued ahead of the Escape, so the main
        // window gets it while the menu is still up.
        const WhenReady dismiss([&] { return IsWindowVisible(menu()) != FALSE; },
                                [&] {
                                    post_click(main, check_box);
                                    PostMessageW(menu(), WM_KEYDOWN, VK_ESCAPE, 1);
                                });
        use_program_icon(WM_RBUTTONUP);
        EXPECT_FALSE(check_box.checkbox_checked());

        // The click has made the main window the active one.
        PostMessageW(main, WM_KEYDOWN, VK_RETURN, 1);
        EXPECT_TRUE(pump_until([&] { return !IsWindow(box.window); }));
        box.close();
    });
    // The same click now works. Without this, the unchecked box above could just mean that the
    // click had missed.
    post_click(main, check_box);
    process_messages();
    EXPECT_TRUE(check_box.checkbox_checked());
}

// The question covers the box, so the user could answer neither.
TEST_F(ProgramBoxTest, TheExitQuestionAnswersOverABox) {
    with_box([&](const OpenPopup& box) {
        SendMessageW(program->main_hwnd(), WM_CLOSE, 0, 0);
        const UiElement& confirm = program->exit_confirm.ExitOkButton;
        post_click(confirm.element_host_window(), confirm);
        box.close();
    });
    EXPECT_TRUE(quit_was_posted());
}

}  // namespace
}  // namespace corvanta
