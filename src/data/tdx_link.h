// The link to a running TDX: finding its main window, and having it show a stock.
#pragma once

#include <windows.h>

#include <string_view>

#include "platform/keys.h"
#include "platform/result.h"

namespace corvanta {

// The last in the system's order when there are several; null when there is none.
HWND find_tdx_main_window();

// A market digit in front of the six digits of the code, as TDX wants it.
WPARAM tdx_code_number(std::string_view code);

// Gives the window that got the number, or null when TDX is not running.
Result<HWND> post_code_to_tdx(WPARAM code_number);

// Brings the window forward first, and presses nothing while the keys would go elsewhere.
Result<> press_keys_in_tdx(HWND window, const KeyCombination& keys);

}  // namespace corvanta
