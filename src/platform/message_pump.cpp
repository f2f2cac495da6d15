#include "platform/message_pump.h"

#include <algorithm>
#include <utility>

#include "platform/owned.h"

namespace corvanta {
namespace {

// A timer whose work outlasts its period is always due, and would never let the queue run dry.
constexpr int timer_messages_per_pump = 8;

bool dispatch(const MSG& message) {
    if (message.message == WM_QUIT) {
        PostQuitMessage(static_cast<int>(message.wParam));
        return false;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
    return true;
}

void wait_for_message(DWORD milliseconds) {
    MsgWaitForMultipleObjectsEx(0, nullptr, milliseconds, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
}

// A hook procedure is given nothing to find its owner by.
thread_local std::optional<int> taken_exit_code;

LRESULT CALLBACK note_taken_quit(int code, WPARAM removal, LPARAM address) {
    if (code == HC_ACTION && (removal & PM_REMOVE)) {
        const MSG& message = *reinterpret_cast<const MSG*>(address);
        if (message.message == WM_QUIT) taken_exit_code = static_cast<int>(message.wParam);
    }
    return CallNextHookEx(nullptr, code, removal, address);
}

}  // namespace

bool process_messages() {
    MSG message;
    int timers = 0;
    while (timers < timer_messages_per_pump && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_TIMER) ++timers;
        if (!dispatch(message)) return false;
    }
    return true;
}

bool wait_processing_messages(DWORD milliseconds) {
    const ULONGLONG deadline = GetTickCount64() + milliseconds;
    while (process_messages()) {
        const ULONGLONG now = GetTickCount64();
        if (now >= deadline) return true;
        wait_for_message(static_cast<DWORD>(deadline - now));
    }
    return false;
}

bool process_messages_until_signalled(HANDLE event, std::optional<ULONGLONG> milliseconds,
                                      const std::function<bool()>& keep_waiting) {
    constexpr DWORD message_waits = WAIT_OBJECT_0 + 1;
    const ULONGLONG start = GetTickCount64();
    while (keep_waiting()) {
        DWORD left = INFINITE;
        if (milliseconds) {
            const ULONGLONG passed = std::min(GetTickCount64() - start, *milliseconds);
            left = static_cast<DWORD>(std::min<ULONGLONG>(*milliseconds - passed, INFINITE));
        }
        const DWORD woken =
            MsgWaitForMultipleObjectsEx(1, &event, left, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
        if (woken != message_waits) return woken == WAIT_OBJECT_0;
        if (left == 0 || !process_messages()) break;
    }
    return false;
}

bool process_messages_while_open(HWND window) {
    // Not GetMessage: a sent message can destroy the window inside it without making it return.
    while (IsWindow(window)) {
        MSG message;
        if (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (!dispatch(message)) return false;
        } else if (IsWindow(window)) {
            wait_for_message(INFINITE);
        }
    }
    return true;
}

void keeping_quit_message(const std::function<void()>& call) {
    const Owned<HHOOK, UnhookWindowsHookEx> hook(
        SetWindowsHookExW(WH_GETMESSAGE, note_taken_quit, nullptr, GetCurrentThreadId()));
    call();
    if (const auto exit_code = std::exchange(taken_exit_code, std::nullopt))
        PostQuitMessage(*exit_code);
}

int run_message_loop() {
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0)
        dispatch(message);
    return static_cast<int>(message.wParam);
}

}  // namespace corvanta
