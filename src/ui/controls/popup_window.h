// What menus, drop-down lists and message boxes share: a top-level window with a host, which the
// routine that opened it runs in a message loop of its own until the window is gone.
#pragma once

#include <cstdint>
#include <string_view>

#include "ui/core/host_window.h"

namespace corvanta {

enum class PopupKind { none = 0, menu = 1, dropdown = 2, message_box = 3 };

// A window property whose value is a number or a handle. One that is absent reads as 0.
template <typename Value>
struct WindowProperty {
    const wchar_t* name;

    Value get(HWND window) const {
        return Value(reinterpret_cast<std::uintptr_t>(GetPropW(window, name)));
    }
    void set(HWND window, Value value) const {
        SetPropW(window, name, reinterpret_cast<HANDLE>(std::uintptr_t(value)));
    }
    void remove(HWND window) const { RemovePropW(window, name); }
};

inline constexpr WindowProperty<PopupKind> popup_kind_property{L"Zu_Wnd_Flags"};
// The first window of the cascade. Every menu window has it, and no other window.
inline constexpr WindowProperty<HWND> root_menu_property{L"Zu_DirectUI_Host"};
// The submenu that was last opened from a menu window, which may have closed since, and its item.
inline constexpr WindowProperty<HWND> submenu_property{L"Zu_DirectUI_Sub"};
inline constexpr WindowProperty<ElementHandle> submenu_item_property{L"Zu_DirectUI_Act"};
// On a root menu: the owner's element that was under the cursor when the menu opened.
inline constexpr WindowProperty<ElementHandle> menu_source_property{L"Zu_DirectUI_Event"};
inline constexpr WindowProperty<Argb> menu_colour_property{L"Zu_DirectUI_pWnd"};
inline constexpr WindowProperty<UINT> message_icon_property{L"Zu_DirectUI_MsgBox"};

// The message routine of every popup's host. It only watches, and always answers `not_handled`.
LRESULT popup_window_event(HWND window, const Message& message);

// The window for which the cascade that a menu window belongs to was opened; null when it has none.
HWND menu_owner(HWND menu_window);

// Whether something that ends at the screen coordinate would stick out of the work area.
bool passes_right_edge(int right);
bool passes_bottom_edge(int bottom);

// A hidden, topmost window without frame or task bar button, as menus and drop-down lists have.
PopupWindowOptions floating_window_options(POINT corner, SIZE size);

class PopupWindow {
public:
    PopupWindow(UiModule& ui_module, PopupKind kind, HWND owner, std::string_view title,
                const PopupWindowOptions& options);
    PopupWindow(const PopupWindow&) = delete;
    PopupWindow& operator=(const PopupWindow&) = delete;
    // The window is still there only when a quit message has ended its loop.
    ~PopupWindow();

    // Null when it could not be created.
    HWND window() const { return window_; }
    HostWindowRecord& host() { return host_; }

    // Paints the background at once, so the properties that it reads must be set before.
    bool attach(const HostOptions& options, BackgroundRoutine background);
    // For a floating window, all of which is drawn by its background routine.
    bool attach_floating(int alpha, std::optional<COLORREF> colour, BackgroundRoutine background);
    // Brings the shown window forward, and serves the thread's windows until it is gone.
    void run() const;

private:
    HostWindowRecord host_;
    HWND window_;
};

}  // namespace corvanta
