// What a modal window needs to keep the user from the thread's other windows.
#pragma once

#include <windows.h>

#include <vector>

#include "platform/owned.h"

namespace corvanta {

// The top-level ones, shown or not.
std::vector<HWND> thread_windows();

// For as long as it lives, and whichever loop takes the messages, the windows that were there
// before get no mouse input, and their keys go to the modal window. A window that opens later, such
// as a menu, gets its input as ever.
class ModalInput {
public:
    explicit ModalInput(HWND modal_window);
    ModalInput(const ModalInput&) = delete;
    ModalInput& operator=(const ModalInput&) = delete;
    ~ModalInput();

private:
    static LRESULT CALLBACK on_message_taken(int code, WPARAM removal, LPARAM address);
    void divert(MSG& message) const;

    const HWND modal_window_;
    std::vector<HWND> blocked_ = thread_windows();
    const ModalInput* const outer_;
    const Owned<HHOOK, UnhookWindowsHookEx> hook_;
};

}  // namespace corvanta
