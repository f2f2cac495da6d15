#include "data/tdx_link.h"

#include <array>
#include <string>

namespace corvanta {
namespace {

bool holds_text(decltype(GetWindowTextW)* read_text, HWND window, std::wstring_view wanted) {
    std::array<wchar_t, 256> text{};
    read_text(window, text.data(), text.size());
    return std::wstring_view(text.data()).find(wanted) != std::wstring_view::npos;
}

BOOL CALLBACK match_tdx_main_window(HWND window, LPARAM match) noexcept {
    if (holds_text(GetClassNameW, window, L"TdxW_MainFrame_Class") &&
        holds_text(GetWindowTextW, window, L"通达信")) {
        *reinterpret_cast<HWND*>(match) = window;
    }
    return TRUE;
}

}  // namespace

HWND find_tdx_main_window() {
    HWND match = nullptr;
    EnumWindows(match_tdx_main_window, reinterpret_cast<LPARAM>(&match));
    return match;
}

WPARAM tdx_code_number(std::string_view code) {
    return std::stoul((code.starts_with('6') ? "7" : "6") + std::string(code));
}

Result<HWND> post_code_to_tdx(WPARAM code_number) {
    const HWND window = find_tdx_main_window();
    // Windows keeps our messages and keys from an elevated program, but only the post says so.
    if (window && !PostMessageW(window, RegisterWindowMessageW(L"Stock"), code_number, 0))
        return Failure{"通达信拒绝了消息，公式窗口未打开。若它以管理员身份运行，本程序也须如此。"};
    return window;
}

Result<> press_keys_in_tdx(HWND window, const KeyCombination& keys) {
    if (IsIconic(window)) ShowWindow(window, SW_RESTORE);
    const bool in_front = GetForegroundWindow() == window || SetForegroundWindow(window);
    if (!in_front || !press_keys(keys)) return Failure{"无法向通达信发送快捷键，公式窗口未打开。"};
    return {};
}

}  // namespace corvanta
