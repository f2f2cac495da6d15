// Loading, copying and drawing images. Every routine takes a null image and then draws nothing.
#pragma once

#include <optional>
#include <string_view>

#include "ui/core/colour.h"
#include "ui/core/gdi_objects.h"
#include "ui/core/geometry.h"

namespace corvanta {

// Whether the eight bytes that begin a PNG file must be put before the given ones.
enum class PngSignature { present, missing };

// The first frame as a 32-bit bitmap; empty when the bytes are no image.
Bitmap load_image_from_bytes(std::string_view bytes,
                             PngSignature signature = PngSignature::present);

// An image together with the stream that GDI+ goes on reading its frames from.
class LoadedImage {
public:
    LoadedImage() = default;
    explicit LoadedImage(std::string_view bytes, PngSignature signature = PngSignature::present);

    // Null when the bytes were no image.
    GpImage* get() const { return image_.get(); }

private:
    // The image holds the only reference to its stream, and the stream owns the bytes.
    Owned<GpImage, GdipDisposeImage> image_;
};

// A transparent 32-bit bitmap and an anti-aliasing Graphics on it; both empty for a size without
// area.
class Canvas {
public:
    Canvas() = default;
    Canvas(int width, int height);
    Canvas(Canvas&&) = default;
    Canvas& operator=(Canvas&& other) noexcept;

    GpBitmap* bitmap() const { return bitmap_.get(); }
    GpGraphics* graphics() const { return graphics_.get(); }
    // Ends the drawing and hands the bitmap out.
    Bitmap finish() &&;

private:
    Bitmap bitmap_;
    Graphics graphics_;
};

// A Graphics on the image with anti-aliased shapes and text.
Graphics smooth_graphics(GpImage* image);
// Sets a Graphics up for scaling by which an image is to blur.
void use_smooth_scaling(GpGraphics* graphics);

int image_width(GpImage* image);
int image_height(GpImage* image);
// Transparent black for a point outside the bitmap.
Argb bitmap_pixel(GpBitmap* bitmap, int x, int y);
Bitmap clone_bitmap_area(GpBitmap* bitmap, const RectF& area);
COLORREF image_average_colour(GpBitmap* bitmap);

// Stretches the whole image over the rectangle.
void draw_image_rect(GpGraphics* graphics, GpImage* image, const RectF& rect);

enum class Anchor { top_left, centre };

// Draws the image at its own size.
void draw_image_at(GpGraphics* graphics, GpImage* image, const RectF& rect,
                   Anchor anchor = Anchor::top_left);

// Stretches the part `source` of the image over `destination`.
void draw_image_part(GpGraphics* graphics, GpImage* image, const RectF& destination,
                     const RectF& source, GpImageAttributes* attributes = nullptr);

// Draws with a constant alpha of 0 to 255. At 255 the image is stretched over the rectangle; below,
// it keeps its size and is cut. Only what lies in `area` is touched, which a clip would not
// achieve: GDI+ works through a whole image however small the clip.
void draw_image_alpha(GpGraphics* graphics, GpImage* image, const RectF& rect, int alpha,
                      std::optional<RectF> area = {});

// Keeps the corners as they are and stretches the rest. `centre` is the middle cell of the image.
void draw_nine_slice(GpGraphics* graphics, GpImage* image, const RectF& destination,
                     const RectF& centre, int alpha = 255);

// Attributes that scale the alpha of what is drawn by alpha / 255; empty unless it is 0 to 254.
ImageAttributes alpha_attributes(int alpha);

}  // namespace corvanta
