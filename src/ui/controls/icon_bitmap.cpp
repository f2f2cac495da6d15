#include "ui/controls/icon_bitmap.h"

#include <algorithm>
#include <vector>

#include "ui/core/image.h"

namespace corvanta {
namespace {

// Rows from the top. The pixels are empty when the bitmap could not be read.
struct Dib {
    int width = 0;
    int height = 0;
    std::vector<Argb> pixels;
};

Dib bitmap_to_dib(HBITMAP bitmap) {
    BITMAP facts{};
    if (!GetObjectW(bitmap, sizeof facts, &facts)) return {};

    Dib dib{facts.bmWidth, facts.bmHeight};
    dib.pixels.resize(static_cast<std::size_t>(dib.width) * dib.height);
    BITMAPINFO format{{.biSize = sizeof(BITMAPINFOHEADER),
                       .biWidth = dib.width,
                       .biHeight = -dib.height,
                       .biPlanes = 1,
                       .biBitCount = 32,
                       .biCompression = BI_RGB}};
    const MemoryDc dc(CreateCompatibleDC(nullptr));
    if (!GetDIBits(dc.get(), bitmap, 0, dib.height, dib.pixels.data(), &format, DIB_RGB_COLORS)) {
        return {};
    }
    return dib;
}

bool bitmap_has_alpha(const Dib& dib) {
    return std::ranges::any_of(dib.pixels, [](Argb pixel) { return split_argb(pixel).alpha != 0; });
}

// The image reads the pixels in place.
Bitmap image_over(Dib& dib) {
    return gdip_make<Bitmap>(GdipCreateBitmapFromScan0, dib.width, dib.height,
                             dib.width * static_cast<int>(sizeof(Argb)), PixelFormat32bppARGB,
                             reinterpret_cast<BYTE*>(dib.pixels.data()));
}

}  // namespace

Bitmap icon_to_bitmap(HICON icon) {
    ICONINFO parts{};
    if (!GetIconInfo(icon, &parts)) return {};
    const GdiBitmap colours(parts.hbmColor);
    const GdiBitmap mask(parts.hbmMask);

    Dib dib = bitmap_to_dib(colours.get());
    if (dib.pixels.empty()) return {};
    const Bitmap source = bitmap_has_alpha(dib)
                              ? image_over(dib)
                              : gdip_make<Bitmap>(GdipCreateBitmapFromHICON, icon);
    Canvas canvas(dib.width, dib.height);
    draw_image_at(canvas.graphics(), source.get(), {});
    return std::move(canvas).finish();
}

}  // namespace corvanta
