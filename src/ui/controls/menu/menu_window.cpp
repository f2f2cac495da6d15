#include "ui/controls/menu/menu_window.h"

#include <list>

#include "ui/controls/menu/menu_item.h"
#include "ui/controls/menu/menu_look.h"
#include "ui/controls/popup_window.h"
#include "ui/core/window_helpers.h"

namespace corvanta {
namespace {

constexpr int smallest_width = 50;
constexpr int room_around_text = 50;
constexpr int room_for_arrows = 15;
constexpr int margin = 8;
constexpr int item_height = 22;
constexpr int separator_height = 3;
constexpr int separator_left = 33;
constexpr int separator_right_margin = 7;

// The shadow is drawn inside the window, and may stick out of the screen or cover the parent.
constexpr int shadow_width = 5;
constexpr int submenu_overlap = 2 * shadow_width;
constexpr int submenu_rise = 7;

constexpr int menu_alpha = 240;
constexpr int submenu_show_ms = 100;

int height_of(const PopupMenuItem& item) {
    if (item.state == MenuItemState::hidden) return 0;
    return item.kind == MenuItemKind::separator ? separator_height : item_height;
}

int width_for_texts(const std::vector<PopupMenuItem>& items) {
    const HDC screen = GetDC(nullptr);
    const ScopeExit release([screen] { ReleaseDC(nullptr, screen); });
    int width = 0;
    bool has_submenu = false;
    for (const PopupMenuItem& item : items) {
        if (height_of(item) != item_height) continue;
        SIZE extent{};
        GetTextExtentPoint32W(screen, item.text.c_str(), static_cast<int>(item.text.size()),
                              &extent);
        width = std::max<int>(width, extent.cx + room_around_text);
        has_submenu |= item.kind == MenuItemKind::submenu;
    }
    return width + (has_submenu ? room_for_arrows : 0);
}

SIZE measure_menu(const MenuContent& content) {
    int height = 2 * margin;
    for (const PopupMenuItem& item : content.items)
        height += height_of(item);
    return {content.width > 0 ? std::max(content.width, smallest_width)
                              : width_for_texts(content.items),
            height};
}

POINT place_at_cursor(SIZE size) {
    POINT corner = cursor_position();
    if (passes_right_edge(corner.x + size.cx - shadow_width)) corner.x -= size.cx;
    if (passes_bottom_edge(corner.y + size.cy)) corner.y -= size.cy - shadow_width;
    return corner;
}

POINT place_beside_item(const RECT& parent, const UiElement& item, SIZE size) {
    const LONG item_top = parent.top + item.element_top();
    POINT corner{parent.right - submenu_overlap, item_top - submenu_rise};
    if (passes_right_edge(corner.x + size.cx - shadow_width))
        corner.x = parent.left - size.cx + submenu_overlap;
    if (passes_bottom_edge(corner.y + size.cy))
        corner.y = item_top + item.element_height() - size.cy + submenu_rise;
    return corner;
}

class MenuWindow : public PopupWindow {
public:
    MenuWindow(UiModule& ui_module, HWND owner, POINT corner, SIZE size)
        : PopupWindow(ui_module, PopupKind::menu, owner, "Zu_DirectUI_Menu",
                      floating_window_options(corner, size)),
          width_(size.cx) {}

    bool build(const MenuContent& content, HWND root) {
        root_menu_property.set(window(), root);
        if (!attach_with_look(content)) return false;
        create_items(content.items);
        if (content.opened_routine) content.opened_routine(window(), root == window());
        return true;
    }

private:
    bool attach_with_look(const MenuContent& content) {
        const MenuLook& look = host().ui_module().menu_look();
        if (look.has_menu_colour()) menu_colour_property.set(window(), content.hover_colour);
        BackgroundRoutine background = content.background_routine;
        if (!background) background = std::bind_front(&MenuLook::paint_background, &look);
        return attach_floating(menu_alpha, look.host_colour(content.hover_colour), background);
    }

    void create_items(const std::vector<PopupMenuItem>& items) {
        int top = margin;
        for (const PopupMenuItem& item : items) {
            if (item.state == MenuItemState::hidden) continue;
            const bool separator = item.kind == MenuItemKind::separator;
            const int left = separator ? separator_left : margin;
            const int right = width_ - (separator ? separator_right_margin : margin);
            MenuItemElement& element = elements_.emplace_back();
            element.menu_item_create(window(), make_rectf(left, top, right - left, height_of(item)),
                                     item);
            if (item.state == MenuItemState::disabled) element.element_disabled(true);
            top += height_of(item);
        }
    }

    int width_;
    std::list<MenuItemElement> elements_;
};

// A command that the menu sends reaches the owner's focused element.
void focus_element_at_cursor(HWND owner, HWND root) {
    const ElementHandle source = element_at_cursor(owner);
    menu_source_property.set(root, source);
    SendMessageW(owner, HOST_MSG_REQUEST_FOCUS, 0, to_word(source));
}

}  // namespace

void run_popup_menu(UiModule& ui_module, HWND owner, std::optional<POINT> point,
                    const MenuContent& content) {
    const SIZE size = measure_menu(content);
    MenuWindow menu(ui_module, owner, point ? *point : place_at_cursor(size), size);
    if (!menu.window()) return;
    if (owner) focus_element_at_cursor(owner, menu.window());
    if (!menu.build(content, menu.window())) return;
    menu.host().host_show(WindowAnimation::none);
    menu.run();
}

void run_popup_submenu(UiModule& ui_module, HWND parent_menu, const MenuContent& content) {
    const HostWindowRecord* parent_host = host_record_of(parent_menu);
    const UiElement* item = parent_host ? find_element(parent_host->input().focused) : nullptr;
    RECT parent;
    if (!item || !GetWindowRect(parent_menu, &parent)) return;

    const SIZE size = measure_menu(content);
    const POINT corner = place_beside_item(parent, *item, size);
    MenuWindow menu(ui_module, parent_menu, corner, size);
    if (!menu.window()) return;
    submenu_property.set(parent_menu, menu.window());
    if (!menu.build(content, root_menu_property.get(parent_menu))) return;

    // It slides out of its parent, and back into it.
    using enum WindowAnimation;
    const bool to_the_left = corner.x < parent.left;
    menu.host().host_set_close_animation(to_the_left ? from_left : from_right);
    menu.host().host_show(to_the_left ? from_right : from_left, submenu_show_ms);
    menu.run();
}

}  // namespace corvanta
