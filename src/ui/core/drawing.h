// Shapes, borders and clipping. A filled or stroked rectangle ends one pixel inside its right and
// bottom edges, so that a one-pixel line there stays in the rectangle.
#pragma once

#include <optional>
#include <span>

#include "ui/core/colour.h"
#include "ui/core/gdi_objects.h"
#include "ui/core/geometry.h"

namespace corvanta {

// Any other value is the colour of a single line: `BorderStyle{0x50000000}`.
enum class BorderStyle : Argb { none = 0, sunken = 1, raised = 2, single = 3, dashed = 4 };

Brush solid_brush(Argb colour);
Pen make_pen(Argb colour, float width = 1.0f, GpUnit unit = UnitWorld);
GraphicsPath rounded_rect_path(const RectF& rect, float diameter,
                               GpFillMode fill_mode = FillModeAlternate);
Region region_from_hrgn(HRGN region);
// It ends one pixel short of the right and bottom edges.
Region rounded_region(const RectF& rect, int diameter);

void fill_rect_colour(GpGraphics* graphics, const RectF& rect, Argb colour);
void fill_gradient(GpGraphics* graphics, const RectF& rect, Argb first, Argb second,
                   LinearGradientMode mode = LinearGradientModeVertical);
void fill_rounded_rect(GpGraphics* graphics, const RectF& rect, float diameter, Argb colour);
void fill_polygon(GpGraphics* graphics, std::span<const PointF> points, Argb colour);

void draw_line(GpGraphics* graphics, Argb colour, float x1, float y1, float x2, float y2,
               float width = 1.0f);
// `colour` replaces the usual one of the single and the dashed style.
void draw_border(GpGraphics* graphics, const RectF& rect, BorderStyle style,
                 std::optional<Argb> colour = {}, float width = 1.0f);
void stroke_rounded_rect(GpGraphics* graphics, const RectF& rect, float diameter, Argb colour,
                         GpDashStyle dash = DashStyleSolid, float width = 1.0f);
void draw_polygon(GpGraphics* graphics, std::span<const PointF> points, Argb colour,
                  float width = 1.0f);

void set_clip_rect(GpGraphics* graphics, const RectF& rect, CombineMode mode = CombineModeReplace);
void set_clip_region(GpGraphics* graphics, GpRegion* region, CombineMode mode = CombineModeReplace);
void clip_to_path(GpGraphics* graphics, GpPath* path, CombineMode mode = CombineModeReplace);
void reset_clip(GpGraphics* graphics);
RectF visible_clip_bounds(GpGraphics* graphics);

// Narrows the clip to a rectangle until the scope ends.
class ClipScope {
public:
    ClipScope(GpGraphics* graphics, const RectF& rect);
    ClipScope(const ClipScope&) = delete;
    ClipScope& operator=(const ClipScope&) = delete;
    ~ClipScope();

private:
    GpGraphics* graphics_;
    Region outer_;
};

// Between our rectangle and the one that the GDI+ functions take.
inline GpRectF to_gdiplus(const RectF& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

inline RectF from_gdiplus(const GpRectF& rect) {
    return {rect.X, rect.Y, rect.Width, rect.Height};
}

}  // namespace corvanta
