// A context menu: a list of items that opens, when asked, as a window of its own and runs there
// until an item is chosen or the menu is left. Items count from 1.
//
// A menu window shows the items as they were when it opened. The routine of a chosen item runs
// before the call that opened the menu returns.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/core/host_window.h"
#include "ui/core/text_drawing.h"

namespace corvanta {

// A checked item shows a tick in place of its icon; a hidden one is left out of the window.
enum class MenuItemState { disabled = -1, normal = 0, checked = 4, hidden = 5 };

enum class MenuItemKind { command = 0, separator = 1, submenu = 2 };

struct MenuItemOptions {
    std::string icon;  // the bytes of an image file
    MenuItemState state = MenuItemState::normal;
    MenuItemKind kind = MenuItemKind::command;
    // Sent to the owner window as WM_COMMAND, in place of calling the routine. The lparam is the
    // element that was under the cursor when the menu opened.
    std::optional<WPARAM> command_id;
    std::function<void()> routine;
    const PopupMenu* submenu = nullptr;  // must outlive the item
    Argb text_colour = default_text_colour;
    TextEffect text_effect = TextEffect::none;
    Argb effect_colour = 0;
    std::optional<Argb> hover_colour;  // the look's default when empty
};

// An item that belongs to a menu always has a hover colour; 0 leaves it to the look.
struct PopupMenuItem : MenuItemOptions {
    std::wstring text;  // "&" marks the mnemonic
};

using MenuOpenedRoutine = std::function<void(HWND menu_window, bool is_root)>;

// All that a menu window is built from.
struct MenuContent {
    std::vector<PopupMenuItem> items;
    int width = 0;
    MenuOpenedRoutine opened_routine;
    BackgroundRoutine background_routine;
    Argb hover_colour = 0;
};

class PopupMenu {
public:
    // The module need not have started yet.
    explicit PopupMenu(UiModule& ui_module) : module_(&ui_module) {}

    // The point is on the screen; 0, 0 stands for the mouse cursor. The owner may be null.
    void menu_popup_at(HWND owner, int x = 0, int y = 0) const;
    void menu_popup_at_cursor(HWND owner) const;
    // Opens beside the focused item of an open menu window.
    void menu_popup_submenu(HWND parent_menu) const;

    void menu_add_item(std::string_view text, const MenuItemOptions& options = {});
    bool menu_delete_item(int index);
    void menu_clear() { content_.items.clear(); }
    bool menu_index_valid(int index) const;

    MenuItemState menu_item_state(int index) const;
    void menu_item_state(int index, MenuItemState state);
    std::string menu_item_text(int index) const;
    void menu_item_text(int index, std::string_view text);
    std::wstring menu_item_text_bytes(int index) const;
    void menu_item_text_bytes(int index, std::wstring_view text);
    std::string menu_item_icon(int index) const;
    void menu_item_icon(int index, std::string_view bytes);

    // Tints the icon column, and becomes the hover colour of the items that are there already and
    // have none. A look with fixed colours ignores it.
    void menu_set_hover_colour(Argb colour);
    // 0 fits the width to the texts.
    void menu_set_width(int width) { content_.width = width; }
    // Called when a window of this menu is built and not yet shown.
    void menu_on_opened(MenuOpenedRoutine routine) { content_.opened_routine = routine; }
    void menu_on_background_paint(BackgroundRoutine routine) {
        content_.background_routine = routine;
    }

private:
    // An empty item for an invalid index.
    const PopupMenuItem& item_at(int index) const;
    MenuContent content_for(bool at_given_point) const;

    UiModule* module_;
    MenuContent content_;
};

}  // namespace corvanta
