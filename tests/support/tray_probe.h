// Asks the notification area itself what it shows.
#pragma once

#include <windows.h>

#include <shellapi.h>

namespace corvanta {

// A change of nothing succeeds exactly when the icon is there. It also finds the icon that a
// destroyed window has left behind.
inline bool tray_shows_icon(HWND window, UINT id) {
    NOTIFYICONDATAW data{.cbSize = sizeof data, .hWnd = window, .uID = id};
    return Shell_NotifyIconW(NIM_MODIFY, &data);
}

}  // namespace corvanta
