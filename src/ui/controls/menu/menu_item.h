// The element that shows one item in an open menu window, opens its submenu and reports its choice.
//
// In a menu window the host's focus marks the item whose submenu is open, which stays highlighted.
#pragma once

#include "ui/controls/menu/popup_menu.h"
#include "ui/core/text_format.h"

namespace corvanta {

class MenuItemElement : public UiElement {
public:
    ElementHandle menu_item_create(HWND menu_window, const RectF& rect, const PopupMenuItem& item,
                                   bool visible = true);

    const PopupMenuItem& menu_item_record() const { return item_; }
    void menu_item_record(const PopupMenuItem& item) { item_ = item; }

    // Does not return before a submenu that it opens has closed.
    void menu_item_open_submenu(bool by_click);

protected:
    LRESULT element_proc(const Message& message) override { return menu_item_proc(message); }

private:
    enum class Look { normal = 0, hover = 1 };

    LRESULT menu_item_proc(const Message& message);
    void on_create();
    void on_mouse_enter();
    void on_clicked();
    void choose();
    void open_own_submenu();
    bool close_abandoned_submenu(HWND submenu);

    void menu_item_paint(Look look);
    void paint_entry(GpGraphics* graphics, const RectF& rect, Look look) const;
    void paint_text(GpGraphics* graphics, const RectF& rect, Argb colour) const;
    void paint_icon(GpGraphics* graphics) const;

    PopupMenuItem item_;
    Look paint_state_ = Look::normal;
    TextFormat string_format_;
};

// The element of a hosted window that lies under a screen point, by default under the mouse cursor.
ElementHandle element_at_cursor(HWND window, std::optional<POINT> point = {});

}  // namespace corvanta
