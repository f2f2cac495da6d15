#include "ui/controls/menu/menu_look.h"

#include "ui/controls/popup_window.h"
#include "ui/core/drawing.h"

namespace corvanta {
namespace {

constexpr Argb cleared = 0x00FFFFFF;
constexpr Argb panel_colour = 0xEAFFFFFF;
constexpr float panel_diameter = 4;
constexpr int column_fill_alpha = 102;
constexpr int column_border_alpha = 51;
constexpr int owner_highlight_alpha = 225;
constexpr int highlight_border_percent = 82;
constexpr Argb text_on_dark = rgb_to_argb(RGB(255, 255, 255));
constexpr Argb text_on_light = 0xE6000000;

COLORREF owner_colour(HWND menu_window) {
    const HostWindowRecord* host = host_record_of(menu_owner(menu_window));
    return host ? host->colour() : RGB(0, 0, 0);
}

void paint_shadow(GpGraphics* graphics, RectF outline) {
    float diameter = panel_diameter;
    for (const int alpha : {125, 35, 15, 5}) {
        stroke_rounded_rect(graphics, outline, diameter, set_colour_alpha(0, alpha));
        outline = inset(outline, -1);
        diameter += 3;
    }
}

void fill_path_colour(GpGraphics* graphics, GpPath* path, Argb colour) {
    GdipFillPath(graphics, solid_brush(colour).get(), path);
}

void stroke_path_colour(GpGraphics* graphics, GpPath* path, Argb colour) {
    GdipDrawPath(graphics, make_pen(colour).get(), path);
}

}  // namespace

void paint_menu_panel(GpGraphics* graphics, int width, int height, Argb column_fill,
                      Argb column_border) {
    GdipGraphicsClear(graphics, cleared);
    const RectF panel = make_rectf(6, 6, width - 12, height - 12);
    fill_rounded_rect(graphics, panel, panel_diameter, panel_colour);
    paint_shadow(graphics, panel);

    const GraphicsPath column = rounded_rect_path(make_rectf(8, 8, 24, height - 16), 3);
    fill_path_colour(graphics, column.get(), column_fill);
    stroke_path_colour(graphics, column.get(), column_border);
}

void paint_menu_highlight(GpGraphics* graphics, const RectF& rect, Argb colour) {
    if (colour == 0) return;
    fill_rect_colour(graphics, rect, colour);
    const int border_alpha = split_argb(colour).alpha * highlight_border_percent / 100;
    draw_border(graphics, rect, BorderStyle::single, set_colour_alpha(colour, border_alpha));
}

void menu_background_paint(HWND menu_window, GpGraphics* graphics, int width, int height) {
    const Argb menu_colour = menu_colour_property.get(menu_window);
    const COLORREF accent = menu_colour != 0 ? argb_to_rgb(menu_colour) : owner_colour(menu_window);
    paint_menu_panel(graphics, width, height, rgb_to_argb(accent, column_fill_alpha),
                     rgb_to_argb(accent, column_border_alpha));
}

void MenuLook::paint_background(HWND menu_window, GpGraphics* graphics, int width,
                                int height) const {
    menu_background_paint(menu_window, graphics, width, height);
}

Argb MenuLook::paint_hovered_item(HWND menu_window, GpGraphics* graphics, const RectF& rect,
                                  Argb hover_colour) const {
    if (hover_colour == 0)
        hover_colour = rgb_to_argb(owner_colour(menu_window), owner_highlight_alpha);
    paint_menu_highlight(graphics, rect, hover_colour);
    return is_dark_colour(hover_colour) ? text_on_dark : text_on_light;
}

const MenuLook& standard_menu_look() {
    static const MenuLook look;
    return look;
}

}  // namespace corvanta
