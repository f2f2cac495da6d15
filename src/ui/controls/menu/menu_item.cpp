#include "ui/controls/menu/menu_item.h"

#include "platform/resource.h"
#include "platform/text.h"
#include "ui/controls/menu/menu_look.h"
#include "ui/controls/popup_window.h"
#include "ui/controls/text_button.h"
#include "ui/core/drawing.h"
#include "ui/core/window_helpers.h"

namespace corvanta {
namespace {

constexpr UINT submenu_delay_ms = 500;
constexpr UINT submenu_retry_ms = 300;

constexpr Argb separator_colour = rgb_to_argb(RGB(0xB7, 0xC3, 0xCC));
constexpr Argb arrow_colour = 0x78000000;
constexpr Argb hovered_arrow_colour = 0xE6FFFFFF;
constexpr int arrow_outline_percent = 80;
constexpr float text_indent = 30;
constexpr float arrow_room = 12;
constexpr RectF icon_box{2, 1, 20, 20};

void paint_arrow(GpGraphics* graphics, const RectF& rect, Argb colour) {
    const float tip_y = rect.height / 2 - 1;
    const float base_x = rect.width - 8;
    const PointF corners[] = {
        {rect.width - 5, tip_y}, {base_x, tip_y - 3.5f}, {base_x, tip_y + 3.5f}};
    fill_polygon(graphics, corners, colour);
    const int outline_alpha = split_argb(colour).alpha * arrow_outline_percent / 100;
    draw_polygon(graphics, corners, set_colour_alpha(colour, outline_alpha));
}

}  // namespace

ElementHandle element_at_cursor(HWND window, std::optional<POINT> point) {
    const HostWindowRecord* host = host_record_of(window);
    RECT frame;
    if (!host || !GetWindowRect(window, &frame)) return ElementHandle::none;
    const POINT at = point ? *point : cursor_position();
    return element_hit_test(host->elements(), at.x - frame.left, at.y - frame.top);
}

ElementHandle MenuItemElement::menu_item_create(HWND menu_window, const RectF& rect,
                                                const PopupMenuItem& item, bool visible) {
    if (element_created()) return element_handle();
    item_ = item;
    string_format_.text_format_create(StringFormatFlagsNoWrap);
    string_format_.text_format_align(StringAlignmentNear);
    string_format_.text_format_trimming(StringTrimmingEllipsisCharacter);
    string_format_.text_format_hotkey_prefix(HotkeyPrefixShow);
    return element_create(menu_window, rect, ElementType::menu_item, {.visible = visible});
}

LRESULT MenuItemElement::menu_item_proc(const Message& message) {
    switch (message.id) {
    case WM_CREATE: on_create(); break;
    case WM_DESTROY:
        item_ = {};
        string_format_.text_format_free();
        break;
    case WM_PAINT: menu_item_paint(paint_state_); break;
    case WM_TIMER:
        stop_element_timer();
        menu_item_open_submenu(false);
        break;
    case EVENT_MOUSE_ENTER: on_mouse_enter(); break;
    case EVENT_MOUSE_LEAVE: menu_item_paint(Look::normal); break;
    case EVENT_CLICKED: on_clicked(); break;
    }
    return not_handled;
}

void MenuItemElement::on_create() {
    paint_state_ = Look::normal;
    text_button_register_mnemonic(*this, utf16_to_text(item_.text));
}

void MenuItemElement::on_mouse_enter() {
    const ElementHandle highlighted =
        std::exchange(element_host()->input().focused, ElementHandle::none);
    dispatch_element_event(highlighted, {EVENT_MOUSE_LEAVE});
    menu_item_paint(Look::hover);
    set_element_timer(submenu_delay_ms);
}

void MenuItemElement::on_clicked() {
    if (item_.kind == MenuItemKind::command) {
        choose();
    } else if (item_.kind == MenuItemKind::submenu) {
        element_host()->input().hovered = element_handle();
        menu_item_open_submenu(true);
    }
}

void MenuItemElement::choose() {
    // The owner hears of its activation at once, and may destroy the menu for it.
    const PopupMenuItem item = item_;
    const HWND menu = element_host_window();
    const HWND root = root_menu_property.get(menu);
    const HWND owner = menu_owner(menu);
    const ElementHandle source = menu_source_property.get(root);

    ShowWindow(menu, SW_HIDE);
    if (owner) SetForegroundWindow(owner);
    if (root) PostMessageW(root, WM_CLOSE, 0, 0);
    if (item.command_id) {
        SendMessageW(owner, WM_COMMAND, *item.command_id, to_word(source));
    } else if (item.routine) {
        item.routine();
    }
}

void MenuItemElement::menu_item_open_submenu(bool by_click) {
    if (!element_created()) return;
    const HWND submenu = submenu_property.get(element_host_window());
    if (!IsWindow(submenu)) {
        open_own_submenu();
    } else if (close_abandoned_submenu(submenu)) {
        if (by_click) {
            menu_item_open_submenu(false);
        } else {
            set_element_timer(submenu_retry_ms);
        }
    }
}

void MenuItemElement::open_own_submenu() {
    const ElementHandle self = element_handle();
    HostWindowRecord::Input& input = element_host()->input();
    if (input.hovered != self || item_.kind != MenuItemKind::submenu || !item_.submenu) return;

    const HWND menu = element_host_window();
    const PopupMenu* submenu = item_.submenu;
    input.focused = self;
    menu_item_paint(Look::normal);
    submenu_item_property.set(menu, self);
    submenu->menu_popup_submenu(menu);
}

// A submenu stays for as long as the mouse is over it or over its item.
bool MenuItemElement::close_abandoned_submenu(HWND submenu) {
    const HWND menu = element_host_window();
    const ElementHandle its_item = submenu_item_property.get(menu);
    if (WindowFromPoint(cursor_position()) == submenu) {
        element_host()->input().focused = its_item;
        dispatch_element_event(its_item, {EVENT_MOUSE_LEAVE});
        return false;
    }
    if (element_at_cursor(menu) == its_item) return false;

    SetForegroundWindow(menu);
    submenu_property.set(menu, nullptr);
    PostMessageW(submenu, WM_CLOSE, 0, 0);
    return true;
}

void MenuItemElement::menu_item_paint(Look look) {
    const auto paint = begin_element_paint();
    if (!paint) return;
    const RectF rect = element_bounds();
    if (item_.kind == MenuItemKind::submenu && paint->host->input().focused == element_handle())
        look = Look::hover;

    if (item_.kind == MenuItemKind::separator) {
        draw_line(paint->graphics, separator_colour, 0, 1, rect.width - 3, 1);
    } else {
        paint_entry(paint->graphics, rect, look);
    }
    paint_state_ = look;
    end_element_paint(*paint);
}

void MenuItemElement::paint_entry(GpGraphics* graphics, const RectF& rect, Look look) const {
    const bool hovered = look == Look::hover;
    Argb text_colour = item_.text_colour;
    if (hovered) {
        text_colour = element_module()->menu_look().paint_hovered_item(
            element_host_window(), graphics, rect, item_.hover_colour.value_or(0));
    }
    paint_text(graphics, rect, text_colour);
    if (item_.kind == MenuItemKind::submenu)
        paint_arrow(graphics, rect, hovered ? hovered_arrow_colour : arrow_colour);
    paint_icon(graphics);
}

void MenuItemElement::paint_text(GpGraphics* graphics, const RectF& rect, Argb colour) const {
    GpFont* font = element_module()->default_font().get();
    const float top = std::trunc((rect.height - font_height(font, graphics)) / 2 + 1);
    const float reserved = text_indent + (item_.kind == MenuItemKind::submenu ? arrow_room : 0);
    draw_text_halo(graphics, adjust_rectf(rect, text_indent, top, -reserved, -top), item_.text,
                   font, colour,
                   {string_format_.text_format_handle(), item_.text_effect, item_.effect_colour});
}

void MenuItemElement::paint_icon(GpGraphics* graphics) const {
    const std::string_view bytes = item_.state == MenuItemState::checked
                                       ? resource_bytes("menu_check_image")
                                       : std::string_view(item_.icon);
    if (bytes.empty()) return;
    const ClipScope clip(graphics, icon_box);
    draw_image_at(graphics, load_image_from_bytes(bytes).get(), icon_box, Anchor::centre);
}

}  // namespace corvanta
