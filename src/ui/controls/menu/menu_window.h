// Builds the window of a popup menu, places it on the screen and runs it.
#pragma once

#include "ui/controls/menu/popup_menu.h"

namespace corvanta {

// Both return when the window is gone.

// Without a point it opens at the mouse cursor, on the side where it fits.
void run_popup_menu(UiModule& ui_module, HWND owner, std::optional<POINT> point,
                    const MenuContent& content);
// Shows nothing when no item of the parent has the focus.
void run_popup_submenu(UiModule& ui_module, HWND parent_menu, const MenuContent& content);

}  // namespace corvanta
