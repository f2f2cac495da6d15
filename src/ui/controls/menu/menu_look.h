// Everything in which the popup menus of one module may differ from those of another. This class is
// the standard look, which takes its colours from the menu or else from the menu's owner window.
#pragma once

#include "ui/core/colour.h"
#include "ui/core/gdi_objects.h"
#include "ui/core/geometry.h"

namespace corvanta {

class MenuLook {
public:
    virtual ~MenuLook() = default;

    // Of an item that is added without one.
    virtual Argb default_hover_colour() const { return 0; }
    virtual bool has_menu_colour() const { return true; }
    virtual COLORREF host_colour(Argb menu_colour) const { return argb_to_rgb(menu_colour); }
    // Whether the width that was set also holds where the menu chooses its own place: at the cursor
    // and beside a parent menu.
    virtual bool keeps_width_without_point() const { return true; }

    virtual void paint_background(HWND menu_window, GpGraphics* graphics, int width,
                                  int height) const;
    // Paints what lies behind a hovered item, and gives the colour for its text.
    virtual Argb paint_hovered_item(HWND menu_window, GpGraphics* graphics, const RectF& rect,
                                    Argb hover_colour) const;
};

const MenuLook& standard_menu_look();

void menu_background_paint(HWND menu_window, GpGraphics* graphics, int width, int height);

// The pieces that looks are made of.

// The shadowed panel, with the icon column in the given colours.
void paint_menu_panel(GpGraphics* graphics, int width, int height, Argb column_fill,
                      Argb column_border);
// Nothing for the colour 0.
void paint_menu_highlight(GpGraphics* graphics, const RectF& rect, Argb colour);

}  // namespace corvanta
