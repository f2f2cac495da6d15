// Asks the notification area itself what it shows.
#pragma once

#include <windows.h>

#include <functional>

namespace corvanta {

bool tray_shows_icon(HWND window, UINT id);

// Runs a routine that destroys the window, and counts the icons that the window still has at its
// last message. Asking later would prove nothing: Wine clears them away, where Windows does not.
int tray_icons_left_by(HWND window, const std::function<void()>& destroy);

}  // namespace corvanta
