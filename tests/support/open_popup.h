// Reaches into a menu, a drop-down list or a message box while its own message loop is running.
#pragma once

#include <functional>
#include <string_view>

#include "support/test_window.h"
#include "ui/controls/popup_window.h"

namespace corvanta {

// This thread's popup with that owner, once its opening animation is over; else null.
HWND shown_popup(HWND owner);

struct OpenPopup {
    explicit OpenPopup(HWND popup_window) : window(popup_window) {}

    // On the screen.
    RectF rect() const;
    // The top-level elements of a type, in the order of their creation.
    std::vector<UiElement*> elements(ElementType type) const;
    // Of a menu, from 1.
    UiElement& item(int number) const { return *elements(ElementType::menu_item).at(number - 1); }
    // Puts the real pointer on the item, which is where a menu looks for it.
    void point_at_item(int number) const;
    // The composed pixel, after pending repaints.
    Argb pixel(int x, int y) const;
    void screenshot(std::wstring_view name) const;
    void close() const { PostMessageW(window, WM_CLOSE, 0, 0); }

    const HWND window;
    const UserInput user{window};
};

using PopupRoutine = std::function<void(const OpenPopup&)>;

// Calls `open`, and from inside it `act` when the owner shows a popup. `act` must see to its end.
void with_popup(HWND owner, const std::function<void()>& open, const PopupRoutine& act);

}  // namespace corvanta
