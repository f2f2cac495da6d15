#include "ui/controls/glow_button.h"

#include <algorithm>

#include "platform/resource.h"
#include "ui/core/drawing.h"

namespace corvanta {
namespace {

constexpr int cell_width = 13;
constexpr int cell_height = 28;
constexpr RectF cell_centre{5, 5, 3, 15};

constexpr UINT glow_period_ms = 100;
constexpr LONG glow_step = 6;
constexpr float glow_radius = 18;
constexpr int ring_diameter = 5;

GpBitmap* glow_button_skin() {
    static const Bitmap skin = load_image_from_bytes(resource_bytes("glow_button_skin"));
    return skin.get();
}

Bitmap skin_cell(ButtonState state) {
    int index = 0;
    if (state == ButtonState::hover || state == ButtonState::focused) index = 1;
    if (state == ButtonState::pressed) index = 2;
    return clone_bitmap_area(glow_button_skin(),
                             make_rectf(index * (cell_width + 1), 0, cell_width, cell_height));
}

void draw_glow_spot(GpGraphics* graphics, POINT centre) {
    const float x = centre.x - glow_radius;
    const float y = centre.y - glow_radius;
    const float size = 2 * glow_radius;
    const auto circle = gdip_make<GraphicsPath>(GdipCreatePath, FillModeAlternate);
    GdipAddPathEllipse(circle.get(), x, y, size, size);

    const auto light = gdip_make<Owned<GpPathGradient, GdipDeleteBrush>>(
        GdipCreatePathGradientFromPath, circle.get());
    ARGB rim = rgb_to_argb(RGB(255, 255, 255), 50);
    int rim_colours = 1;
    GdipSetPathGradientCenterColor(light.get(), rgb_to_argb(RGB(255, 255, 255)));
    GdipSetPathGradientSurroundColorsWithCount(light.get(), &rim, &rim_colours);
    GdipFillRectangle(graphics, light.get(), x, y, size, size);
}

void shift(RectF& rect, float dx, float dy) {
    rect = adjust_rectf(rect, dx, dy, 0, 0);
}

}  // namespace

void GlowButton::glow_walk() {
    const LONG right = element_width() - 2;
    const LONG bottom = element_height() - 4;
    LONG& x = glow_pos_.x;
    LONG& y = glow_pos_.y;
    switch (glow_edge_) {
    case Edge::top:
        x = std::min(x + glow_step, right);
        if (x == right) glow_edge_ = Edge::right;
        break;
    case Edge::right:
        y = std::min(y + glow_step, bottom);
        if (y == bottom) glow_edge_ = Edge::bottom;
        break;
    case Edge::bottom:
        x = std::max(x - glow_step, 0L);
        if (x == 0) glow_edge_ = Edge::left;
        break;
    case Edge::left:
        y = std::max(y - glow_step, 0L);
        if (y == 0) glow_edge_ = Edge::top;
        break;
    }
}

LRESULT GlowButton::text_button_event_hook(const Message& message) {
    switch (message.id) {
    case WM_CREATE:
        glowing_ = false;
        glow_edge_ = Edge::top;
        glow_pos_ = {};
        break;
    // The glow stands for the focused look, so the text button does not hear of the focus.
    case EVENT_FOCUS_GAINED: start_glow(); return 0;
    case EVENT_FOCUS_LOST: stop_glow(); return 0;
    case WM_TIMER: on_timer(); break;
    // A repaint would start a running fade again; its frames move the glow in place of the timer.
    case EVENT_TRANSITION_STARTED: stop_element_timer(); break;
    case EVENT_DRAW_TRANSITION_FRAME:
        if (glowing_) walk_with_transition();
        break;
    case EVENT_TRANSITION_FINISHED:
        if (glowing_) set_element_timer(glow_period_ms);
        break;
    }
    return not_handled;
}

void GlowButton::start_glow() {
    glowing_ = true;
    glow_edge_ = Edge::top;
    glow_pos_ = {glow_step, 0};
    set_element_timer(glow_period_ms);
}

void GlowButton::stop_glow() {
    stop_element_timer();
    change_look(glowing_, false);
}

void GlowButton::on_timer() {
    if (!glowing_) stop_element_timer();
    glow_walk();
    element_redraw();
}

// The host is composing the button, and must not be asked to do so again.
void GlowButton::walk_with_transition() {
    GdipGraphicsClear(element_graphics(), transparent);
    glow_walk();
    text_button_paint({}, false);
}

bool GlowButton::text_button_paint_background(const PaintContext& context, ButtonState state) {
    draw_nine_slice(context.graphics, skin_cell(state).get(), context.clip, cell_centre);
    if (glowing_) paint_glow(context);
    return true;
}

// The spot shows only on the one-pixel ring that the skin's border takes.
void GlowButton::paint_glow(const PaintContext& context) const {
    const RectF outer = adjust_rectf(context.clip, 1, 0, -1, -3);
    set_clip_region(context.graphics, rounded_region(outer, ring_diameter).get());
    set_clip_region(context.graphics, rounded_region(inset(outer, 1), ring_diameter).get(),
                    CombineModeExclude);
    draw_glow_spot(context.graphics, glow_pos_);
    reset_clip(context.graphics);
}

// The skin's shadow takes the lowest rows, so the middle of the face is not that of the element.
bool GlowButton::text_button_after_layout(const PaintContext&, ButtonState,
                                          IconTextLayout& layout) {
    switch (text_button_icon_layout()) {
    case IconArrangement::icon_then_text:
        shift(layout.icon, -2, -2);
        shift(layout.text, -2, -2);
        break;
    case IconArrangement::icon_at_left_edge:
        shift(layout.icon, 4, -2);
        shift(layout.text, 4, -2);
        break;
    case IconArrangement::icon_above_text:
        shift(layout.icon, 0, -4);
        shift(layout.text, -1, -2);
        break;
    case IconArrangement::icon_at_top_edge:
        shift(layout.icon, 0, 2);
        shift(layout.text, -1, 4);
        break;
    default: break;
    }
    return true;
}

}  // namespace corvanta
