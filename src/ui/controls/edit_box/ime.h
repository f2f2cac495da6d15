// What an edit box needs of the input method editor, with which Chinese is typed.
#pragma once

#include <windows.h>

#include <memory>
#include <string>

namespace corvanta {

// The text that the user has just finished composing. Empty unless it holds a two-byte character:
// plain letters arrive as WM_CHAR.
std::string ime_result_text(HWND window);

struct ImeRestorer {
    HWND window = nullptr;
    void operator()(HIMC context) const;
};

// The input context that was taken from a window. The window gets it back when this goes.
using SuspendedIme = std::unique_ptr<std::remove_pointer_t<HIMC>, ImeRestorer>;

// Empty when the window has no input context.
[[nodiscard]] SuspendedIme ime_disable(HWND window);

// The IME opens its window at the system caret, so a box that draws its own keeps a hidden one.
void place_system_caret(HWND window, const RECT& rect);
void remove_system_caret(HWND window);

}  // namespace corvanta
