#include "ui/core/host_frame.h"

#include <array>

#include "ui/core/drawing.h"

namespace corvanta {
namespace {

// From the window's edge inward: five pixels of shadow, a dark line, a light line, the elements.
constexpr int shadow_margin = 5;
constexpr int frame_margin = 6;
constexpr int element_margin = 7;

constexpr Argb outer_line = rgb_to_argb(0x606060, 204);
constexpr Argb inner_line = rgb_to_argb(0xFFFFFF, 102);
constexpr float deepest_edge_band = 100;

struct ShadowRing {
    float rounded_corner;
    float square_corner;
    int alpha;
};

constexpr std::array<ShadowRing, 4> shadow_rings = {
    {{10, 1, 45}, {12, 4, 25}, {15, 7, 10}, {18, 11, 5}}};

GdiRegion round_rect_region(SIZE size, int margin, int corner, FrameShape shape) {
    if (shape == FrameShape::square) corner = 0;
    return GdiRegion(CreateRoundRectRgn(margin, margin, size.cx - margin + 1, size.cy - margin + 1,
                                        corner, corner));
}

Region framed_region(SIZE size, int margin, int corner, FrameShape shape) {
    if (shape == FrameShape::frameless) return {};
    return region_from_hrgn(round_rect_region(size, margin, corner, shape).get());
}

enum class Edges { right_and_bottom, all };

// Fades the edges of the image at `place` into the window's colour.
void draw_edge_gradients(GpGraphics* graphics, const RectF& place, COLORREF colour, Edges edges) {
    const auto depth = [](float side) {
        return side > deepest_edge_band ? deepest_edge_band : side / 2;
    };
    const float across = depth(place.width);
    const float down = depth(place.height);
    const Argb solid = rgb_to_argb(colour);
    const Argb clear = rgb_to_argb(colour, 0);
    const auto band = [&](const RectF& rect, Argb first, Argb second, LinearGradientMode mode) {
        fill_gradient(graphics, whole_pixels(rect), first, second, mode);
    };

    if (edges == Edges::all) {
        band({place.x, place.y, place.width, down}, solid, clear, LinearGradientModeVertical);
        band({place.x, place.y, across, place.height}, solid, clear, LinearGradientModeHorizontal);
    }
    const RectF shifted = adjust_rectf(place, frame_margin, frame_margin, 0, 0);
    band({shifted.x, shifted.bottom() - down, shifted.width, down + 1}, clear, solid,
         LinearGradientModeVertical);
    band({shifted.right() - across, shifted.y, across + 1, shifted.height}, clear, solid,
         LinearGradientModeHorizontal);
}

void draw_framed_image(const Surface& surface, const HostOptions& options, COLORREF colour,
                       GpBitmap* image) {
    GpGraphics* const graphics = surface.graphics();
    const RectF inner = inset(surface.bounds(), shadow_margin);
    const RectF natural = make_rectf(0, 0, image_width(image), image_height(image));
    switch (options.image_placement) {
    case ImagePlacement::top_left:
        draw_image_at(graphics, image, inner);
        if (options.edge_fade)
            draw_edge_gradients(graphics, natural, colour, Edges::right_and_bottom);
        break;
    case ImagePlacement::stretched: draw_image_rect(graphics, image, inner); break;
    case ImagePlacement::centred:
        const RectF place =
            make_rectf((surface.size().cx - natural.width) / 2,
                       (surface.size().cy - natural.height) / 2, natural.width, natural.height);
        draw_image_at(graphics, image, place);
        if (options.edge_fade) {
            draw_edge_gradients(graphics, adjust_rectf(place, -1, -1, 1, 1), colour, Edges::all);
        }
        break;
    }
}

void draw_frameless_image(const Surface& surface, const RECT& margins, GpBitmap* image) {
    if (!margins.left && !margins.top && !margins.right && !margins.bottom) {
        return draw_image_at(surface.graphics(), image, {});
    }
    const RectF centre =
        rect_to_rectf({margins.left, margins.top, image_width(image) - margins.right,
                       image_height(image) - margins.bottom});
    draw_nine_slice(surface.graphics(), image, surface.bounds(), centre);
}

// The pixels are premultiplied, so all four channels scale alike.
void make_translucent(Surface& surface, int alpha) {
    for (std::byte& channel : std::as_writable_bytes(surface.pixels()))
        channel = static_cast<std::byte>(std::to_integer<int>(channel) * alpha / 255);
}

void draw_round_shadow(GpGraphics* graphics, RectF outline, bool rounded, COLORREF colour) {
    for (const ShadowRing& ring : shadow_rings) {
        stroke_rounded_rect(graphics, outline, rounded ? ring.rounded_corner : ring.square_corner,
                            rgb_to_argb(colour, ring.alpha));
        outline = inset(outline, -1);
    }
}

}  // namespace

void paint_window_background(Surface& surface, const HostOptions& options, COLORREF colour,
                             GpBitmap* image) {
    surface.clear();
    if (options.shape == FrameShape::frameless) {
        return draw_frameless_image(surface, options.image_margins, image);
    }
    const int alpha = options.alpha.value_or(255);
    set_clip_region(surface.graphics(), background_region(surface.size(), options.shape).get());
    GdipGraphicsClear(surface.graphics(), rgb_to_argb(colour, image ? 255 : alpha));
    if (image) draw_framed_image(surface, options, colour, image);
    if (image && alpha < 255) make_translucent(surface, alpha);
    reset_clip(surface.graphics());
}

void paint_window_frame(Surface& surface, const HostOptions& options, COLORREF shadow_colour) {
    if (options.shape == FrameShape::frameless) return;
    GpGraphics* const graphics = surface.graphics();
    const bool rounded = options.shape != FrameShape::square;
    const RectF outer = inset(surface.bounds(), frame_margin);
    if (rounded) {
        stroke_rounded_rect(graphics, outer, 7, outer_line);
        stroke_rounded_rect(graphics, inset(outer, 1), 6, inner_line);
    } else {
        draw_border(graphics, outer, BorderStyle::single, outer_line);
        draw_border(graphics, inset(outer, 1), BorderStyle::single, inner_line);
    }
    if (options.alpha && (options.caption & caption_shadow)) {
        draw_round_shadow(graphics, inset(surface.bounds(), shadow_margin), rounded,
                          shadow_colour == CLR_INVALID ? 0 : shadow_colour);
    }
}

Region background_region(SIZE size, FrameShape shape) {
    return framed_region(size, frame_margin, 4, shape);
}

Region element_region(SIZE size, FrameShape shape) {
    return framed_region(size, element_margin, 3, shape);
}

void set_window_round_region(HWND window, FrameShape shape) {
    if (shape == FrameShape::frameless) return;
    const int margin = IsZoomed(window) ? shadow_margin : frame_margin;
    GdiRegion region = round_rect_region(window_size(window), margin, 5, shape);
    // The window takes the region over.
    if (SetWindowRgn(window, region.get(), TRUE)) std::ignore = region.release();
}

RECT blur_rect(SIZE size) {
    return {frame_margin, frame_margin, size.cx - shadow_margin, size.cy - shadow_margin};
}

}  // namespace corvanta
