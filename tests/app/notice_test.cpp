/*
 * Covers the notice window that counts down and closes itself, alone and within the program. The
 * tests send the timer message by hand to step the count without waiting, except for the modal
 * notice, which runs on its own timer. The last test refuses new forms and expects the texts in
 * message boxes instead.
 */
#include <gtest/gtest.h>

#include "app/notice_window.h"
#include "support/message_box_reader.h"
#include "support/program_fixture.h"
#include "support/refused_forms.h"
#include "support/test_module.h"
#include "support/test_window.h"

namespace corvanta {
namespace {

// Sent, not posted, so the label already shows the next count on return.
void let_a_second_pass(const NoticeWindow& notice) {
    SendMessageW(notice.notice_hwnd(), WM_TIMER, FormWindow::timer_id, 0);
}

TEST(NoticeWindow, CountsDownWithTheCurrentTextAndASecondOneStartsAnew) {
    NoticeWindow notice(test_module());
    ASSERT_TRUE(notice.show("主控成本数据更新完毕"));
    EXPECT_EQ(notice.NoticeLabel.label_text(), "主控成本数据更新完毕,4 秒后自动关闭！");
    save_screenshot(notice.NoticeHost, L"notice");
    // The label is rebuilt at each tick, so a text changed after opening appears with the next
    // count, 3.
    notice.notice_text = "乙";
    let_a_second_pass(notice);
    EXPECT_EQ(notice.NoticeLabel.label_text(), "乙,3 秒后自动关闭！");

    const HWND first = notice.notice_hwnd();
    ASSERT_TRUE(notice.show("丙"));
    EXPECT_FALSE(IsWindow(first));
    for (const char* seconds : {"4", "3", "2", "1", "0"}) {
        EXPECT_EQ(notice.NoticeLabel.label_text(),
                  "丙," + std::string(seconds) + " 秒后自动关闭！");
        let_a_second_pass(notice);
    }
    // The tick at 0 posts the close request. Peeking without removal finds it still queued, so the
    // window has not gone yet.
    MSG request;
    EXPECT_TRUE(PeekMessageW(&request, notice.notice_hwnd(), WM_CLOSE, WM_CLOSE, PM_NOREMOVE));
}

TEST(NoticeWindow, AModalOneReturnsWhenItHasClosedByItself) {
    NoticeWindow notice(test_module());
    // The watcher does nothing at 0, so the countdown itself has to end the modal call.
    const WhenReady last_step([&] { return notice.NoticeLabel.label_text().starts_with("甲,0"); },
                              [] {});
    EXPECT_TRUE(notice.show("甲", {.modal = true}));
    EXPECT_EQ(notice.notice_hwnd(), nullptr);
}

using NoticeProgramTest = ProgramTest;

TEST_F(NoticeProgramTest, ANoticeThatCannotOpenShowsItsTextInABox) {
    start();
    MessageBoxReader boxes;
    // Made after start(), so the main window opens normally and just the notices are refused.
    const RefusedForms refused;
    program->collection.show_notice("主控成本数据更新完毕");
    program->data.show_modal_notice("请打开通达信软件");
    EXPECT_EQ(boxes.take_texts(),
              "无法打开提示窗口：主控成本数据更新完毕\n无法打开提示窗口：请打开通达信软件");
}

}  // namespace
}  // namespace corvanta
