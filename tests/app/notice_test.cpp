#include <gtest/gtest.h>

#include "app/notice_window.h"
#include "support/test_module.h"
#include "support/test_window.h"

namespace corvanta {
namespace {

void let_a_second_pass(const NoticeWindow& notice) {
    SendMessageW(notice.notice_hwnd(), WM_TIMER, FormWindow::timer_id, 0);
}

TEST(NoticeWindow, CountsDownWithTheCurrentTextAndASecondOneStartsAnew) {
    NoticeWindow notice(test_module());
    notice.show("主控成本数据更新完毕");
    EXPECT_EQ(notice.NoticeLabel.label_text(), "主控成本数据更新完毕,4 秒后自动关闭！");
    save_screenshot(notice.NoticeHost, L"notice");
    notice.notice_text = "乙";
    let_a_second_pass(notice);
    EXPECT_EQ(notice.NoticeLabel.label_text(), "乙,3 秒后自动关闭！");

    const HWND first = notice.notice_hwnd();
    notice.show("丙");
    EXPECT_FALSE(IsWindow(first));
    for (const char* seconds : {"4", "3", "2", "1", "0"}) {
        EXPECT_EQ(notice.NoticeLabel.label_text(),
                  "丙," + std::string(seconds) + " 秒后自动关闭！");
        let_a_second_pass(notice);
    }
    MSG request;
    EXPECT_TRUE(PeekMessageW(&request, notice.notice_hwnd(), WM_CLOSE, WM_CLOSE, PM_NOREMOVE));
}

TEST(NoticeWindow, AModalOneReturnsWhenItHasClosedByItself) {
    NoticeWindow notice(test_module());
    const WhenReady last_step([&] { return notice.NoticeLabel.label_text().starts_with("甲,0"); },
                              [] {});
    notice.show("甲", {.modal = true});
    EXPECT_EQ(notice.notice_hwnd(), nullptr);
}

}  // namespace
}  // namespace corvanta
