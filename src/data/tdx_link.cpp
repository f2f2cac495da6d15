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

HWND post_code_to_tdx(WPARAM code_number) {
    const HWND window = find_tdx_main_window();
    if (window) PostMessageW(window, RegisterWindowMessageW(L"Stock"), code_number, 0);
    return window;
}

}  // namespace corvanta
