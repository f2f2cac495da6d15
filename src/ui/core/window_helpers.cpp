#include "ui/core/window_helpers.h"

#include "platform/text.h"

namespace corvanta {
namespace {

DWORD style_of(HWND window, StyleWord word) {
    return GetWindowLongW(window, static_cast<int>(word));
}

// Only on a change: a host answers every change of style by looking at the style again.
void change_style(HWND window, StyleWord word, DWORD style) {
    if (style != style_of(window, word)) SetWindowLongW(window, static_cast<int>(word), style);
}

}  // namespace

WorkArea work_area_rect() {
    RECT area{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    return {area.left, area.top, area.right - area.left, area.bottom - area.top};
}

HWND create_popup_window(HWND owner, std::string_view title, const PopupWindowOptions& options) {
    const WorkArea area = work_area_rect();
    const int x = options.x.value_or(area.left + (area.width - options.width) / 2);
    const int y = options.y.value_or(area.top + (area.height - options.height) / 2);
    const HWND window = CreateWindowExW(
        options.extended_style, options.class_name, text_to_utf16(title).c_str(), options.style, x,
        y, options.width, options.height, owner, nullptr, GetModuleHandleW(nullptr), nullptr);
    if (!window) return nullptr;

    for (const IconSize size : {IconSize::little, IconSize::big}) {
        SendMessageW(window, WM_SETICON, static_cast<WPARAM>(size),
                     reinterpret_cast<LPARAM>(window_icon(window, size)));
    }
    if (options.show) {
        ShowWindow(window, SW_SHOWNORMAL);
        UpdateWindow(window);
    }
    return window;
}

HICON window_icon(HWND window, IconSize size) {
    ULONG_PTR icon = SendMessageW(window, WM_GETICON, static_cast<WPARAM>(size), 0);
    if (!icon) icon = GetClassLongPtrW(window, size == IconSize::big ? GCLP_HICON : GCLP_HICONSM);
    return reinterpret_cast<HICON>(icon);
}

SIZE window_size(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return {rect.right - rect.left, rect.bottom - rect.top};
}

bool set_topmost(HWND window) {
    return SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE);
}

void focus_window(HWND window) {
    if (GetFocus() != window) SetFocus(window);
}

POINT cursor_position() {
    POINT cursor{};
    GetCursorPos(&cursor);
    return cursor;
}

bool is_key_held(int virtual_key) {
    return GetKeyState(virtual_key) < 0;
}

bool has_style_bits(HWND window, DWORD bits, StyleWord word) {
    return style_of(window, word) & bits;
}

void set_style_bits(HWND window, DWORD bits, StyleWord word) {
    change_style(window, word, style_of(window, word) | bits);
}

void clear_style_bits(HWND window, DWORD bits, StyleWord word) {
    change_style(window, word, style_of(window, word) & ~bits);
}

}  // namespace corvanta
