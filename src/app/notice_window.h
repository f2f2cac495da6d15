// The notice that counts down five seconds and closes itself. A new one replaces the one that is
// still counting.
#pragma once

#include <string>
#include <string_view>

#include "platform/form_window.h"
#include "ui/controls/text_label.h"
#include "ui/core/host_window.h"

namespace corvanta {

class NoticeWindow {
public:
    explicit NoticeWindow(UiModule& ui_module);

    // A modal notice returns once it has closed. False when the system makes no window.
    [[nodiscard]] bool show(std::string_view text, const LoadOptions& options = {});
    HWND notice_hwnd() const { return form_.window(); }

    // Read anew at every step of the countdown.
    std::string notice_text;
    HostWindowRecord NoticeHost;
    TextLabel NoticeLabel;

private:
    void build_notice_window(HWND window);
    void notice_countdown();

    int steps_left_ = 0;
    FormWindow form_;
};

}  // namespace corvanta
