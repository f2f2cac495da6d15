#include "app/notice_window.h"

#include "platform/resource.h"

namespace corvanta {
namespace {

constexpr int countdown_steps = 5;
constexpr UINT step_milliseconds = 1000;

}  // namespace

NoticeWindow::NoticeWindow(UiModule& ui_module)
    : NoticeHost(ui_module),
      form_({.title = "提示",
             .width = 353,
             .height = 82,
             .created = [this](HWND window) { build_notice_window(window); },
             .timer = [this] { notice_countdown(); }}) {}

bool NoticeWindow::show(std::string_view text, const LoadOptions& options) {
    notice_text = text;
    return form_.load(options);
}

void NoticeWindow::build_notice_window(HWND window) {
    NoticeHost.host_attach(window, {.background_image = resource_bytes("notice"),
                                    .colour = RGB(1, 0, 0),
                                    .caption = caption_none,
                                    .alpha = 230,
                                    .shape = FrameShape::small_window,
                                    .resizable = false,
                                    .blur_behind = false});
    NoticeLabel.label_create(
        window, {70, 33, 300, 23}, "",
        {.text_colour = 0xC8FFFFFF, .font = {.size = 12, .style = FontStyleBold}});
    NoticeHost.host_show(WindowAnimation::zoom);
    if (form_.window() != window) return;
    NoticeHost.host_set_close_animation(WindowAnimation::swell);

    steps_left_ = countdown_steps;
    form_.timer_period(step_milliseconds);
    notice_countdown();
}

void NoticeWindow::notice_countdown() {
    if (steps_left_ == 0) {
        form_.timer_period(0);
        return form_.close();
    }
    --steps_left_;
    NoticeLabel.label_set_text(notice_text + "," + std::to_string(steps_left_) + " 秒后自动关闭！");
}

}  // namespace corvanta
