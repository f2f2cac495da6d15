#include "ui/core/drawing.h"

namespace corvanta {
namespace {

constexpr Argb sunken_shade = 0xA0000000;
constexpr Argb raised_shade = 0xA8000000;
constexpr Argb bevel_light = 0xF5FFFFFF;
constexpr Argb single_line = 0xFE646464;
constexpr Argb dashed_line = 0x78000000;

void fill_inside(GpGraphics* graphics, GpBrush* brush, const RectF& rect) {
    if (rect.width <= 1 || rect.height <= 1) return;
    GdipFillRectangle(graphics, brush, rect.x, rect.y, rect.width - 1, rect.height - 1);
}

void outline(GpGraphics* graphics, const RectF& rect, Argb colour, float width, GpDashStyle dash) {
    const Pen pen = make_pen(colour, width);
    GdipSetPenDashStyle(pen.get(), dash);
    GdipDrawRectangle(graphics, pen.get(), rect.x, rect.y, rect.width - 1, rect.height - 1);
}

void draw_sunken(GpGraphics* graphics, const RectF& rect, float width) {
    const float right = rect.right() - 1;
    const float bottom = rect.bottom() - 1;
    draw_line(graphics, sunken_shade, rect.x, rect.y, right, rect.y, width);
    draw_line(graphics, sunken_shade, rect.x, rect.y, rect.x, bottom, width);
    draw_line(graphics, bevel_light, rect.x, bottom, right, bottom, width / 2);
    draw_line(graphics, bevel_light, right, rect.y, right, bottom, width / 2);
}

void draw_raised(GpGraphics* graphics, const RectF& rect, float width) {
    const float right = rect.right() - 1;
    const float bottom = rect.bottom() - 1;
    draw_line(graphics, bevel_light, rect.x, rect.y, right - 1, rect.y, width / 2);
    draw_line(graphics, bevel_light, rect.x, rect.y, rect.x, bottom - 1, width / 2);
    draw_line(graphics, raised_shade, rect.x, bottom, right, bottom, width);
    draw_line(graphics, raised_shade, right, rect.y, right, bottom - 1, width);
}

}  // namespace

Brush solid_brush(Argb colour) {
    return gdip_make<Brush, GpSolidFill>(GdipCreateSolidFill, colour);
}

Pen make_pen(Argb colour, float width, GpUnit unit) {
    return gdip_make<Pen>(GdipCreatePen1, colour, width, unit);
}

GraphicsPath rounded_rect_path(const RectF& rect, float diameter, GpFillMode fill_mode) {
    auto path = gdip_make<GraphicsPath>(GdipCreatePath, fill_mode);
    if (rect.empty()) return path;
    // GDI+ refuses an arc without a size.
    if (diameter <= 0) {
        GdipAddPathRectangle(path.get(), rect.x, rect.y, rect.width - 1, rect.height - 1);
        return path;
    }
    const float right = rect.right() - diameter - 1;
    const float bottom = rect.bottom() - diameter - 1;
    GdipAddPathArc(path.get(), rect.x, rect.y, diameter, diameter, 180, 90);
    GdipAddPathArc(path.get(), right, rect.y, diameter, diameter, 270, 90);
    GdipAddPathArc(path.get(), right, bottom, diameter, diameter, 0, 90);
    GdipAddPathArc(path.get(), rect.x, bottom, diameter, diameter, 90, 90);
    GdipClosePathFigure(path.get());
    return path;
}

Region region_from_hrgn(HRGN region) {
    return gdip_make<Region>(GdipCreateRegionHrgn, region);
}

Region rounded_region(const RectF& rect, int diameter) {
    const RECT edges = rectf_to_rect(rect);
    const GdiRegion region(
        CreateRoundRectRgn(edges.left, edges.top, edges.right, edges.bottom, diameter, diameter));
    return region_from_hrgn(region.get());
}

void fill_rect_colour(GpGraphics* graphics, const RectF& rect, Argb colour) {
    fill_inside(graphics, solid_brush(colour).get(), rect);
}

void fill_gradient(GpGraphics* graphics, const RectF& rect, Argb first, Argb second,
                   LinearGradientMode mode) {
    const GpRectF extent = to_gdiplus(rect);
    const auto brush = gdip_make<Brush, GpLineGradient>(GdipCreateLineBrushFromRect, &extent, first,
                                                        second, mode, WrapModeTileFlipXY);
    fill_inside(graphics, brush.get(), rect);
}

void fill_rounded_rect(GpGraphics* graphics, const RectF& rect, float diameter, Argb colour) {
    GdipFillPath(graphics, solid_brush(colour).get(), rounded_rect_path(rect, diameter).get());
}

void fill_polygon(GpGraphics* graphics, std::span<const PointF> points, Argb colour) {
    GdipFillPolygon(graphics, solid_brush(colour).get(), points.data(),
                    static_cast<int>(points.size()), FillModeAlternate);
}

void draw_line(GpGraphics* graphics, Argb colour, float x1, float y1, float x2, float y2,
               float width) {
    GdipDrawLine(graphics, make_pen(colour, width).get(), x1, y1, x2, y2);
}

void draw_border(GpGraphics* graphics, const RectF& rect, BorderStyle style,
                 std::optional<Argb> colour, float width) {
    if (rect.empty()) return;
    switch (style) {
    case BorderStyle::none: return;
    case BorderStyle::sunken: return draw_sunken(graphics, rect, width);
    case BorderStyle::raised: return draw_raised(graphics, rect, width);
    case BorderStyle::single:
        return outline(graphics, rect, colour.value_or(single_line), width, DashStyleSolid);
    case BorderStyle::dashed:
        return outline(graphics, rect, colour.value_or(dashed_line), width, DashStyleDash);
    default: return outline(graphics, rect, static_cast<Argb>(style), width, DashStyleSolid);
    }
}

void stroke_rounded_rect(GpGraphics* graphics, const RectF& rect, float diameter, Argb colour,
                         GpDashStyle dash, float width) {
    const Pen pen = make_pen(colour, width);
    GdipSetPenDashStyle(pen.get(), dash);
    GdipDrawPath(graphics, pen.get(), rounded_rect_path(rect, diameter).get());
}

void draw_polygon(GpGraphics* graphics, std::span<const PointF> points, Argb colour, float width) {
    GdipDrawPolygon(graphics, make_pen(colour, width).get(), points.data(),
                    static_cast<int>(points.size()));
}

void set_clip_rect(GpGraphics* graphics, const RectF& rect, CombineMode mode) {
    GdipSetClipRect(graphics, rect.x, rect.y, rect.width, rect.height, mode);
}

void set_clip_region(GpGraphics* graphics, GpRegion* region, CombineMode mode) {
    GdipSetClipRegion(graphics, region, mode);
}

void clip_to_path(GpGraphics* graphics, GpPath* path, CombineMode mode) {
    GdipSetClipPath(graphics, path, mode);
}

void reset_clip(GpGraphics* graphics) {
    GdipResetClip(graphics);
}

RectF visible_clip_bounds(GpGraphics* graphics) {
    GpRectF bounds;
    GdipGetVisibleClipBounds(graphics, &bounds);
    return from_gdiplus(bounds);
}

ClipScope::ClipScope(GpGraphics* graphics, const RectF& rect)
    : graphics_(graphics), outer_(gdip_make<Region>(GdipCreateRegion)) {
    GdipGetClip(graphics_, outer_.get());
    set_clip_rect(graphics_, rect.empty() ? RectF{} : rect, CombineModeIntersect);
}

ClipScope::~ClipScope() {
    set_clip_region(graphics_, outer_.get());
}

}  // namespace corvanta
