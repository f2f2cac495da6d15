#include "ui/core/surface.h"

#include <algorithm>

#include "ui/core/image.h"

namespace corvanta {

Surface::Surface(SIZE size) : size_{std::max(size.cx, 1L), std::max(size.cy, 1L)} {
    // The negative height puts the top row first, as GDI+ has it.
    const BITMAPINFO format{{sizeof(BITMAPINFOHEADER), size_.cx, -size_.cy, 1, 32, BI_RGB}};
    section_.reset(CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &pixels_, nullptr, 0));
    if (!section_) return;
    dc_.reset(CreateCompatibleDC(nullptr));
    SelectObject(dc_.get(), section_.get());
    bitmap_ = gdip_make<Bitmap>(GdipCreateBitmapFromScan0, size_.cx, size_.cy, size_.cx * 4,
                                PixelFormat32bppPARGB, static_cast<BYTE*>(pixels_));
    graphics_ = smooth_graphics(bitmap_.get());
    clear();
}

HDC Surface::dc() const {
    GdipFlush(graphics_.get(), FlushIntentionSync);
    return dc_.get();
}

GpGraphics* Surface::graphics() const {
    GdiFlush();
    return graphics_.get();
}

GpBitmap* Surface::bitmap() const {
    GdipFlush(graphics(), FlushIntentionSync);
    return bitmap_.get();
}

std::span<Argb> Surface::pixels() const {
    if (!bitmap()) return {};
    return {static_cast<Argb*>(pixels_), static_cast<std::size_t>(size_.cx) * size_.cy};
}

void Surface::clear() {
    std::ranges::fill(pixels(), transparent);
}

void Surface::copy_from(const Surface& source, const RectF& area) {
    source.copy_to(dc(), area);
}

void Surface::copy_to(HDC destination, const RectF& area) const {
    const RectF part = whole_pixels(intersection(area, bounds()));
    if (part.empty()) return;
    BitBlt(destination, part.x, part.y, part.width, part.height, dc(), part.x, part.y, SRCCOPY);
}

void Surface::alpha_blend_layer(const Surface& source, const RectF& area, int alpha) {
    const RectF part = intersection(area, source.bounds());
    source.blend_to(dc(), part, part, alpha);
}

void Surface::blend_to(HDC destination, const RectF& place, const RectF& part, int alpha) const {
    if (alpha <= 0 || place.empty() || part.empty()) return;
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, static_cast<BYTE>(std::min(alpha, 255)), 0};
    GdiAlphaBlend(destination, place.x, place.y, place.width, place.height, dc(), part.x, part.y,
                  part.width, part.height, blend);
}

void update_layered_window(HWND window, const Surface& surface) {
    SIZE size = surface.size();
    POINT origin{};
    BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    UpdateLayeredWindow(window, nullptr, nullptr, &size, surface.dc(), &origin, 0, &blend,
                        ULW_ALPHA);
}

}  // namespace corvanta
