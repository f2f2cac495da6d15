#include "ui/controls/edit_box/ime.h"

#include <algorithm>

#include "platform/owned.h"
#include "platform/text.h"

namespace corvanta {
namespace {

bool has_double_byte(std::string_view text) {
    return std::ranges::any_of(text, is_lead_byte);
}

// A thread has one system caret for all its windows.
bool has_system_caret(HWND window) {
    GUITHREADINFO thread{.cbSize = sizeof thread};
    return GetGUIThreadInfo(GetCurrentThreadId(), &thread) && thread.hwndCaret == window;
}

}  // namespace

std::string ime_result_text(HWND window) {
    const HIMC context = ImmGetContext(window);
    if (!context) return {};
    const ScopeExit release([&] { ImmReleaseContext(window, context); });

    const LONG byte_count = ImmGetCompositionStringW(context, GCS_RESULTSTR, nullptr, 0);
    if (byte_count <= 0) return {};
    std::wstring units(byte_count / sizeof(wchar_t), L'\0');
    ImmGetCompositionStringW(context, GCS_RESULTSTR, units.data(), units.size() * sizeof(wchar_t));

    const std::string text = utf16_to_text(units);
    return has_double_byte(text) ? text : std::string();
}

void ImeRestorer::operator()(HIMC context) const {
    ImmAssociateContext(window, context);
}

SuspendedIme ime_disable(HWND window) {
    return SuspendedIme(ImmAssociateContext(window, nullptr), {window});
}

void place_system_caret(HWND window, const RECT& rect) {
    if (!has_system_caret(window)) {
        CreateCaret(window, nullptr, rect.right - rect.left, rect.bottom - rect.top);
    }
    SetCaretPos(rect.left, rect.top);
}

void remove_system_caret(HWND window) {
    if (has_system_caret(window)) DestroyCaret();
}

}  // namespace corvanta
