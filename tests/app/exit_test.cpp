#include <algorithm>

#include "platform/message_pump.h"
#include "support/open_popup.h"
#include "support/program_fixture.h"
#include "support/tray_probe.h"
#include "ui/core/mask_overlay.h"

namespace corvanta {
namespace {

class ExitTest : public ProgramTest {
protected:
    ExitConfirmWindow& question() const { return program->exit_confirm; }

    void ask_to_close() const {
        click_caption_button(program->MainHost, caption_close);
        ASSERT_TRUE(pump_until([&] { return question().exit_confirm_hwnd() != nullptr; }));
    }

    void answer(const TextButton& button) const {
        UserInput(question().exit_confirm_hwnd()).click(button);
    }

    void exit_by_tray_menu() const {
        choose_from_menu(exit_entry, [&] { use_program_icon(WM_RBUTTONUP); });
    }

    void expect_clean_end() {
        EXPECT_TRUE(quit_was_posted());
        EXPECT_EQ(tray_icons_left_by(program->main_hwnd(), [&] { program.reset(); }), 0);
    }
};

TEST_F(ExitTest, EveryWayOfCancellingUncoversTheMainWindow) {
    start();
    const std::function<void()> ways[] = {
        [&] { answer(question().ExitCancelButton); },
        [&] { click_caption_button(question().ExitConfirmHost, caption_close); }};
    for (const auto& cancel : ways) {
        ask_to_close();
        const HWND first = question().exit_confirm_hwnd();
        SendMessageW(program->main_hwnd(), WM_SYSCOMMAND, SC_CLOSE, 0);
        EXPECT_FALSE(IsWindow(first));
        EXPECT_TRUE(
            has_style_bits(question().exit_confirm_hwnd(), WS_EX_TOPMOST, StyleWord::extended));
        const std::vector<HWND> overlays = mask_overlays();
        ASSERT_EQ(overlays.size(), 2u);
        EXPECT_TRUE(IsWindowVisible(overlays.back()));
        save_screenshot(question().ExitConfirmHost, L"exit_confirm");

        cancel();
        ASSERT_TRUE(pump_until([&] { return !question().exit_confirm_hwnd(); }));
        EXPECT_TRUE(mask_overlays().empty());
        EXPECT_TRUE(std::ranges::none_of(overlays, IsWindow));
        EXPECT_TRUE(program->MainWindow.visible());
    }
}

TEST_F(ExitTest, RemovingOneOverlayTakesOnlyItsFirstEntry) {
    start();
    const HWND listed_twice = mask_window(program->main_hwnd());
    mask_overlays().push_back(listed_twice);
    remove_mask_overlays(listed_twice);
    EXPECT_FALSE(IsWindow(listed_twice));

    const HWND unlisted = mask_window(program->main_hwnd());
    mask_overlays().pop_back();
    remove_mask_overlays(unlisted);
    EXPECT_FALSE(IsWindow(unlisted));
    EXPECT_EQ(mask_overlays(), std::vector{listed_twice});
}

TEST_F(ExitTest, ConfirmingEndsTheProgram) {
    start();
    ask_to_close();
    EXPECT_FALSE(quit_was_posted());
    answer(question().ExitOkButton);
    expect_clean_end();
}

TEST_F(ExitTest, TheSettingsButtonOffersTheTrayMenu) {
    start();
    choose_from_menu(exit_entry,
                     [&] { click_caption_button(program->MainHost, caption_settings); });
    expect_clean_end();
}

TEST_F(ExitTest, TheTrayMenuEndsTheMinimisedProgram) {
    start();
    program->MainWindow.position(FormPosition::minimised);
    ASSERT_TRUE(program->MainWindow.has_tray_icon());
    choose_from_menu(exit_entry, [&] { use_minimised_icon(WM_RBUTTONUP); });
    expect_clean_end();
}

TEST_F(ExitTest, TheTrayMenuEndsTheProgramUnderAMessageBox) {
    start();
    with_popup(
        program->main_hwnd(), [&] { user().click(program->ExportButton); },
        [&](const OpenPopup&) { exit_by_tray_menu(); });
    expect_clean_end();
}

TEST_F(ExitTest, TheTrayMenuEndsTheProgramUnderAModalNotice) {
    start();
    const WhenReady leave([&] { return !program->notice.NoticeLabel.label_text().empty(); },
                          [&] { exit_by_tray_menu(); });
    program->data.show_modal_notice("请打开通达信软件");
    EXPECT_TRUE(IsWindow(program->notice.notice_hwnd()));
    expect_clean_end();
}

TEST_F(ExitTest, DestroyingTheMainWindowEndsTheProgram) {
    start();
    program->MainWindow.position(FormPosition::minimised);
    const HWND window = program->main_hwnd();
    EXPECT_EQ(tray_icons_left_by(window, [&] { DestroyWindow(window); }), 0);
    EXPECT_TRUE(quit_was_posted());
}

}  // namespace
}  // namespace corvanta
