// The system clipboard, as text.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace corvanta {

bool clipboard_has_text();

// Empty when the clipboard holds no text or cannot be opened.
std::string clipboard_text();

// `owner` is a window of this program: the clipboard takes nothing without one.
[[nodiscard]] bool set_clipboard_text(HWND owner, std::string_view text);

}  // namespace corvanta
