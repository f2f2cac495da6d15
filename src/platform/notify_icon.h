// One icon in the notification area. It leaves the area when its owner goes, at the latest.
#pragma once

#include <windows.h>

#include <shellapi.h>

#include <string_view>

namespace corvanta {

struct NotifyIconOptions {
    UINT id = 0;  // tells the icons of one window apart
    // Sent to the window for every mouse action: wparam the id, lparam the mouse message.
    UINT message = 0;
    HICON icon = nullptr;  // stays the caller's, and must last while it is shown
    std::string_view tip;  // cut to 127 bytes, at a whole character
};

class NotifyIcon {
public:
    NotifyIcon() = default;
    NotifyIcon(const NotifyIcon&) = delete;
    NotifyIcon& operator=(const NotifyIcon&) = delete;
    ~NotifyIcon() { remove(); }

    // Takes the place of the icon that it shows already.
    bool add(HWND window, const NotifyIconOptions& options);
    // False when there was none to remove.
    bool remove();

    // For an end of the process that runs no destructor.
    static void remove_all();

    // A taskbar that starts anew has no icons, and says so to every top-level window.
    static UINT taskbar_created_message();
    static void restore_icons_of(HWND window);

    bool shown() const { return data_.hWnd != nullptr; }

private:
    NOTIFYICONDATAW data_{};
};

}  // namespace corvanta
