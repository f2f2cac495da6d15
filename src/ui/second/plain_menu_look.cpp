#include "ui/second/plain_menu_look.h"

namespace corvanta {
namespace {

constexpr Argb hover_blue = rgb_to_argb(RGB(0x30, 0x86, 0xC6), 230);
constexpr Argb column_colour = rgb_to_argb(RGB(0xD1, 0xE4, 0xEC));
constexpr Argb hovered_text_colour = 0xF0FFFFFF;

void fixed_menu_background_paint(GpGraphics* graphics, int width, int height) {
    paint_menu_panel(graphics, width, height, column_colour, column_colour);
}

Argb fixed_menu_item_paint(GpGraphics* graphics, const RectF& rect, Argb hover_colour) {
    paint_menu_highlight(graphics, rect, hover_colour);
    return hovered_text_colour;
}

class PlainMenuLook : public MenuLook {
public:
    Argb default_hover_colour() const override { return hover_blue; }
    bool has_menu_colour() const override { return false; }
    COLORREF host_colour(Argb) const override { return RGB(255, 255, 255); }
    bool keeps_width_without_point() const override { return false; }

    void paint_background(HWND, GpGraphics* graphics, int width, int height) const override {
        fixed_menu_background_paint(graphics, width, height);
    }

    Argb paint_hovered_item(HWND, GpGraphics* graphics, const RectF& rect,
                            Argb hover_colour) const override {
        return fixed_menu_item_paint(graphics, rect, hover_colour);
    }
};

}  // namespace

const MenuLook& plain_menu_look() {
    static const PlainMenuLook look;
    return look;
}

}  // namespace corvanta
