#include "ui/core/image.h"

#include <shlwapi.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace corvanta {
namespace {

constexpr std::string_view png_signature = "\x89PNG\r\n\x1A\n";

void release_stream(IStream* stream) {
    stream->Release();
}

RectF image_bounds(GpImage* image) {
    return make_rectf(0, 0, image_width(image), image_height(image));
}

// The four edges that cut one direction into three cells.
using Cuts = std::array<float, 4>;

Cuts cut(float start, float length, float leading_margin, float trailing_margin) {
    return {start, start + leading_margin, start + length - trailing_margin, start + length};
}

RectF cell(const Cuts& columns, const Cuts& rows, std::size_t column, std::size_t row) {
    return make_rectf(columns[column], rows[row], columns[column + 1] - columns[column],
                      rows[row + 1] - rows[row]);
}

}  // namespace

LoadedImage::LoadedImage(std::string_view bytes, PngSignature signature) {
    if (bytes.empty()) return;
    std::string file(signature == PngSignature::missing ? png_signature : "");
    file += bytes;
    const Owned<IStream, release_stream> stream(
        SHCreateMemStream(reinterpret_cast<const BYTE*>(file.data()), file.size()));
    image_ = gdip_make<decltype(image_)>(GdipLoadImageFromStream, stream.get());
}

Bitmap load_image_from_bytes(std::string_view bytes, PngSignature signature) {
    const LoadedImage loaded(bytes, signature);
    Canvas copy(image_width(loaded.get()), image_height(loaded.get()));
    draw_image_rect(copy.graphics(), loaded.get(), image_bounds(loaded.get()));
    return std::move(copy).finish();
}

Canvas::Canvas(int width, int height) {
    if (width <= 0 || height <= 0) return;
    bitmap_ = gdip_make<Bitmap>(GdipCreateBitmapFromScan0, width, height, 0, PixelFormat32bppARGB,
                                nullptr);
    graphics_ = smooth_graphics(bitmap_.get());
}

Canvas& Canvas::operator=(Canvas&& other) noexcept {
    // A Graphics must go before its bitmap.
    graphics_ = std::move(other.graphics_);
    bitmap_ = std::move(other.bitmap_);
    return *this;
}

Bitmap Canvas::finish() && {
    graphics_.reset();
    return std::move(bitmap_);
}

Graphics smooth_graphics(GpImage* image) {
    auto graphics = gdip_make<Graphics>(GdipGetImageGraphicsContext, image);
    GdipSetSmoothingMode(graphics.get(), SmoothingModeAntiAlias);
    GdipSetTextRenderingHint(graphics.get(), TextRenderingHintAntiAliasGridFit);
    return graphics;
}

void use_smooth_scaling(GpGraphics* graphics) {
    GdipSetCompositingQuality(graphics, CompositingQualityGammaCorrected);
    GdipSetInterpolationMode(graphics, InterpolationModeHighQualityBilinear);
}

int image_width(GpImage* image) {
    UINT width = 0;
    GdipGetImageWidth(image, &width);
    return static_cast<int>(width);
}

int image_height(GpImage* image) {
    UINT height = 0;
    GdipGetImageHeight(image, &height);
    return static_cast<int>(height);
}

Argb bitmap_pixel(GpBitmap* bitmap, int x, int y) {
    ARGB colour = transparent;
    return GdipBitmapGetPixel(bitmap, x, y, &colour) == Ok ? colour : transparent;
}

Bitmap clone_bitmap_area(GpBitmap* bitmap, const RectF& area) {
    PixelFormat format = 0;
    if (area.empty() || GdipGetImagePixelFormat(bitmap, &format) != Ok) return {};
    return gdip_make<Bitmap>(GdipCloneBitmapArea, area.x, area.y, area.width, area.height, format,
                             bitmap);
}

COLORREF image_average_colour(GpBitmap* bitmap) {
    const GpRect whole(0, 0, image_width(bitmap), image_height(bitmap));
    std::vector<Argb> pixels(static_cast<std::size_t>(whole.Width) * whole.Height);
    // Premultiplied, which is the image as it looks over black.
    BitmapData data{.Stride = whole.Width * 4, .Scan0 = pixels.data()};
    if (pixels.empty() ||
        GdipBitmapLockBits(bitmap, &whole, ImageLockModeRead | ImageLockModeUserInputBuf,
                           PixelFormat32bppPARGB, &data) != Ok) {
        return 0;
    }
    GdipBitmapUnlockBits(bitmap, &data);

    std::size_t red = 0, green = 0, blue = 0;
    for (const Argb pixel : pixels) {
        const ArgbParts parts = split_argb(pixel);
        red += parts.red;
        green += parts.green;
        blue += parts.blue;
    }
    return RGB(red / pixels.size(), green / pixels.size(), blue / pixels.size());
}

void draw_image_rect(GpGraphics* graphics, GpImage* image, const RectF& rect) {
    draw_image_part(graphics, image, rect, image_bounds(image));
}

void draw_image_at(GpGraphics* graphics, GpImage* image, const RectF& rect, Anchor anchor) {
    RectF place = adjust_rectf(image_bounds(image), rect.x, rect.y, 0, 0);
    if (anchor == Anchor::centre) {
        place.x = std::round(rect.x - (place.width - rect.width) / 2);
        place.y = std::round(rect.y - (place.height - rect.height) / 2);
    }
    draw_image_rect(graphics, image, place);
}

void draw_image_part(GpGraphics* graphics, GpImage* image, const RectF& destination,
                     const RectF& source, GpImageAttributes* attributes) {
    if (!graphics || !image || destination.empty() || source.empty()) return;
    // Wine leaves out a first row or column that its rounding maps to just before the source.
    const bool stretched = destination.width != source.width || destination.height != source.height;
    const float lead = stretched ? 1.0f / 64 : 0;
    const RectF place = adjust_rectf(destination, -lead, -lead, lead, lead);
    GdipDrawImageRectRect(graphics, image, place.x, place.y, place.width, place.height, source.x,
                          source.y, source.width, source.height, UnitPixel, attributes, nullptr,
                          nullptr);
}

void draw_image_alpha(GpGraphics* graphics, GpImage* image, const RectF& rect, int alpha,
                      std::optional<RectF> area) {
    const RectF natural = image_bounds(image);
    const RectF place = alpha >= 255 ? rect : adjust_rectf(natural, rect.x, rect.y, 0, 0);
    const RectF part = intersection(place, intersection(rect, area.value_or(rect)));
    if (part.empty()) return;
    const float across = natural.width / place.width;
    const float down = natural.height / place.height;
    const RectF source{(part.x - place.x) * across, (part.y - place.y) * down, part.width * across,
                       part.height * down};
    draw_image_part(graphics, image, part, source, alpha_attributes(alpha).get());
}

void draw_nine_slice(GpGraphics* graphics, GpImage* image, const RectF& destination,
                     const RectF& centre, int alpha) {
    if (destination.empty()) return;
    const RectF source = image_bounds(image);
    const float right = source.width - centre.right();
    const float bottom = source.height - centre.bottom();
    const Cuts source_columns = cut(0, source.width, centre.x, right);
    const Cuts source_rows = cut(0, source.height, centre.y, bottom);
    const Cuts columns = cut(destination.x, destination.width, centre.x, right);
    const Cuts rows = cut(destination.y, destination.height, centre.y, bottom);

    const ImageAttributes attributes = alpha_attributes(alpha);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            draw_image_part(graphics, image, cell(columns, rows, column, row),
                            cell(source_columns, source_rows, column, row), attributes.get());
        }
    }
}

ImageAttributes alpha_attributes(int alpha) {
    if (alpha < 0 || alpha >= 255) return {};
    ColorMatrix matrix{};
    for (int channel = 0; channel < 5; ++channel)
        matrix.m[channel][channel] = 1;
    matrix.m[3][3] = static_cast<float>(alpha) / 255;
    auto attributes = gdip_make<ImageAttributes>(GdipCreateImageAttributes);
    GdipSetImageAttributesColorMatrix(attributes.get(), ColorAdjustTypeBitmap, TRUE, &matrix,
                                      nullptr, ColorMatrixFlagsDefault);
    return attributes;
}

}  // namespace corvanta
