#include "ui/controls/tray_icon.h"

#include "ui/core/window_helpers.h"

namespace corvanta {

bool TrayIcon::tray_add_icon(HWND window, HICON icon, std::string_view tip) {
    if (!icon) icon = window_icon(window, IconSize::little);
    return icon_.add(window,
                     {.id = icon_id, .message = callback_message, .icon = icon, .tip = tip});
}

}  // namespace corvanta
