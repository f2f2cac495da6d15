// A window's icon in the notification area.
#pragma once

#include <windows.h>

#include <string_view>

#include "platform/notify_icon.h"

namespace corvanta {

class TrayIcon {
public:
    // What the window gets for every mouse action: wparam `icon_id`, lparam the mouse message.
    static constexpr UINT callback_message = WM_USER + 1234;
    static constexpr UINT icon_id = 1;

    // A null icon stands for the window's small icon.
    bool tray_add_icon(HWND window, HICON icon, std::string_view tip);
    bool tray_remove_icon() { return icon_.remove(); }

private:
    NotifyIcon icon_;
};

}  // namespace corvanta
