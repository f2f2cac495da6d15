#include "platform/modal_input.h"

#include <algorithm>
#include <utility>

#include "platform/fatal.h"

namespace corvanta {
namespace {

// It blocks every window that the outer ones block.
thread_local const ModalInput* innermost = nullptr;

BOOL CALLBACK note_window(HWND window, LPARAM windows) {
    return without_exceptions([&] {
        reinterpret_cast<std::vector<HWND>*>(windows)->push_back(window);
        return TRUE;
    });
}

}  // namespace

std::vector<HWND> thread_windows() {
    std::vector<HWND> windows;
    EnumThreadWindows(GetCurrentThreadId(), note_window, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

ModalInput::ModalInput(HWND modal_window)
    : modal_window_(modal_window),
      outer_(std::exchange(innermost, this)),
      hook_(SetWindowsHookExW(WH_GETMESSAGE, on_message_taken, nullptr, GetCurrentThreadId())) {
    std::erase(blocked_, modal_window);
}

ModalInput::~ModalInput() {
    innermost = outer_;
}

LRESULT CALLBACK ModalInput::on_message_taken(int code, WPARAM removal, LPARAM address) {
    if (code == HC_ACTION && innermost) innermost->divert(*reinterpret_cast<MSG*>(address));
    return CallNextHookEx(nullptr, code, removal, address);
}

void ModalInput::divert(MSG& message) const {
    const bool key = message.message >= WM_KEYDOWN && message.message <= WM_SYSDEADCHAR;
    const bool mouse = message.message >= WM_MOUSEMOVE && message.message <= WM_XBUTTONDBLCLK;
    if (!key && !mouse) return;
    // A loop inside the modal window's own can go on after that window has closed.
    if (!IsWindow(modal_window_)) {
        if (outer_) outer_->divert(message);
        return;
    }
    if (std::ranges::count(blocked_, GetAncestor(message.hwnd, GA_ROOT)) == 0) return;
    // A click on a blocked window still activates it, and so takes the keyboard there.
    if (key)
        message.hwnd = modal_window_;
    else
        message.message = WM_NULL;
}

}  // namespace corvanta
