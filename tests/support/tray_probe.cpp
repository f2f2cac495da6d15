#include "support/tray_probe.h"

#include <gtest/gtest.h>
#include <shellapi.h>

#include "platform/form_window.h"
#include "ui/controls/tray_icon.h"

namespace corvanta {
namespace {

HWND watched_window;
int icons_left;

LRESULT CALLBACK count_at_last_message(int code, WPARAM wparam, LPARAM lparam) {
    const auto* sent = reinterpret_cast<const CWPSTRUCT*>(lparam);
    if (code == HC_ACTION && sent->hwnd == watched_window && sent->message == WM_NCDESTROY) {
        icons_left = tray_shows_icon(watched_window, TrayIcon::icon_id) +
                     tray_shows_icon(watched_window, FormWindow::tray_icon_id);
    }
    return CallNextHookEx(nullptr, code, wparam, lparam);
}

}  // namespace

// A change of nothing succeeds exactly when the icon is there.
bool tray_shows_icon(HWND window, UINT id) {
    NOTIFYICONDATAW data{.cbSize = sizeof data, .hWnd = window, .uID = id};
    return Shell_NotifyIconW(NIM_MODIFY, &data);
}

int tray_icons_left_by(HWND window, const std::function<void()>& destroy) {
    watched_window = window;
    icons_left = 0;
    const Owned<HHOOK, UnhookWindowsHookEx> hook(
        SetWindowsHookExW(WH_CALLWNDPROC, count_at_last_message, nullptr, GetCurrentThreadId()));
    destroy();
    EXPECT_FALSE(IsWindow(window));
    return icons_left;
}

}  // namespace corvanta
