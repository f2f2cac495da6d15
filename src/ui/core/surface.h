// An off-screen picture that GDI and GDI+ both draw on: a memory DC with a 32-bit DIB section, and
// a Graphics over the same pixels. The pixels are premultiplied, as a layered window wants them.
#pragma once

#include <memory>
#include <span>

#include "ui/core/colour.h"
#include "ui/core/gdi_objects.h"
#include "ui/core/geometry.h"

namespace corvanta {

class Surface {
public:
    // Transparent. A side below 1 becomes 1.
    explicit Surface(SIZE size);
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    SIZE size() const { return size_; }
    RectF bounds() const { return make_rectf(0, 0, size_.cx, size_.cy); }

    // Each of these first finishes what the other library has begun, so ask anew for every use.
    HDC dc() const;
    GpGraphics* graphics() const;
    GpBitmap* bitmap() const;
    std::span<Argb> pixels() const;

    void clear();
    // Copies an area from the same place of another surface.
    void copy_from(const Surface& source, const RectF& area);
    void copy_to(HDC destination, const RectF& area) const;
    // Mixes in an area from the same place of another surface, with one alpha for all four
    // channels.
    void alpha_blend_layer(const Surface& source, const RectF& area, int alpha);
    // The same the other way round, with `part` stretched over `place`.
    void blend_to(HDC destination, const RectF& place, const RectF& part, int alpha) const;

private:
    SIZE size_;
    void* pixels_ = nullptr;
    GdiBitmap section_;
    MemoryDc dc_;
    Bitmap bitmap_;
    Graphics graphics_;
};

// Shared, so that painting can hold on to a surface across a routine that destroys its window.
using SharedSurface = std::shared_ptr<Surface>;

// Makes the surface the whole content of a layered window.
void update_layered_window(HWND window, const Surface& surface);

}  // namespace corvanta
