// Small services on real windows.
#pragma once

#include <windows.h>

#include <optional>
#include <string_view>

namespace corvanta {

// The class of the library's own popup windows.
inline constexpr const wchar_t* ui_window_class = L"Zu_DirectUI";

struct WorkArea {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

WorkArea work_area_rect();

struct PopupWindowOptions {
    std::optional<int> x;  // centred when empty
    std::optional<int> y;
    int width = 380;
    int height = 250;
    const wchar_t* class_name = ui_window_class;
    DWORD style = WS_POPUP | WS_SYSMENU | WS_MAXIMIZEBOX | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
    DWORD extended_style = 0;
    bool show = false;
};

HWND create_popup_window(HWND owner, std::string_view title,
                         const PopupWindowOptions& options = {});

enum class IconSize { little = ICON_SMALL, big = ICON_BIG };

// The window's own icon, or else that of its class.
HICON window_icon(HWND window, IconSize size);
SIZE window_size(HWND window);
bool set_topmost(HWND window);
// Gives the window the keyboard focus unless it has it.
void focus_window(HWND window);

// On the screen.
POINT cursor_position();
// As it was when the message in hand was sent.
bool is_key_held(int virtual_key);

enum class StyleWord { plain = GWL_STYLE, extended = GWL_EXSTYLE };

// Whether any of the bits is set.
bool has_style_bits(HWND window, DWORD bits, StyleWord word = StyleWord::plain);
void set_style_bits(HWND window, DWORD bits, StyleWord word = StyleWord::plain);
void clear_style_bits(HWND window, DWORD bits, StyleWord word = StyleWord::plain);

}  // namespace corvanta
