// The link to a running TDX: finding its main window, and having it show a stock.
#pragma once

#include <windows.h>

#include <string_view>

namespace corvanta {

// The last in the system's order when there are several; null when there is none.
HWND find_tdx_main_window();

// A market digit in front of the six digits of the code, as TDX wants it.
WPARAM tdx_code_number(std::string_view code);

// Gives the window that got the number, or null when TDX is not running.
HWND post_code_to_tdx(WPARAM code_number);

}  // namespace corvanta
