#include "ui/controls/menu/popup_menu.h"

#include "platform/text.h"
#include "ui/controls/menu/menu_look.h"
#include "ui/controls/menu/menu_window.h"

namespace corvanta {

// A copy, because the routines that run while the menu is open may change this object.
MenuContent PopupMenu::content_for(bool at_given_point) const {
    MenuContent content = content_;
    if (!at_given_point && !module_->menu_look().keeps_width_without_point()) content.width = 0;
    return content;
}

void PopupMenu::menu_popup_at(HWND owner, int x, int y) const {
    std::optional<POINT> point;
    if (x != 0 || y != 0) point = POINT{x, y};
    run_popup_menu(*module_, owner, point, content_for(true));
}

void PopupMenu::menu_popup_at_cursor(HWND owner) const {
    run_popup_menu(*module_, owner, {}, content_for(false));
}

void PopupMenu::menu_popup_submenu(HWND parent_menu) const {
    run_popup_submenu(*module_, parent_menu, content_for(false));
}

void PopupMenu::menu_add_item(std::string_view text, const MenuItemOptions& options) {
    PopupMenuItem item{options, text_to_utf16(text)};
    if (!item.hover_colour) item.hover_colour = module_->menu_look().default_hover_colour();
    content_.items.push_back(std::move(item));
}

bool PopupMenu::menu_delete_item(int index) {
    if (!menu_index_valid(index)) return false;
    content_.items.erase(content_.items.begin() + (index - 1));
    return true;
}

bool PopupMenu::menu_index_valid(int index) const {
    return index >= 1 && index <= std::ssize(content_.items);
}

const PopupMenuItem& PopupMenu::item_at(int index) const {
    static const PopupMenuItem no_item;
    return menu_index_valid(index) ? content_.items[index - 1] : no_item;
}

MenuItemState PopupMenu::menu_item_state(int index) const {
    return item_at(index).state;
}

void PopupMenu::menu_item_state(int index, MenuItemState state) {
    if (menu_index_valid(index)) content_.items[index - 1].state = state;
}

std::string PopupMenu::menu_item_text(int index) const {
    return utf16_to_text(item_at(index).text);
}

void PopupMenu::menu_item_text(int index, std::string_view text) {
    menu_item_text_bytes(index, text_to_utf16(text));
}

std::wstring PopupMenu::menu_item_text_bytes(int index) const {
    return item_at(index).text;
}

void PopupMenu::menu_item_text_bytes(int index, std::wstring_view text) {
    if (menu_index_valid(index)) content_.items[index - 1].text = text;
}

std::string PopupMenu::menu_item_icon(int index) const {
    return item_at(index).icon;
}

void PopupMenu::menu_item_icon(int index, std::string_view bytes) {
    if (menu_index_valid(index)) content_.items[index - 1].icon = bytes;
}

void PopupMenu::menu_set_hover_colour(Argb colour) {
    if (!module_->menu_look().has_menu_colour()) return;
    content_.hover_colour = colour;
    for (PopupMenuItem& item : content_.items) {
        if (item.hover_colour == Argb{0}) item.hover_colour = colour;
    }
}

}  // namespace corvanta
