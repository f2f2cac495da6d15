/*
 * Reads back the pixels of an element's buffer, builds BMP files in memory and counts events for
 * the tests.
 */
#include "support/element_look.h"

#include <algorithm>
#include <ostream>

#include "support/test_window.h"

namespace corvanta {

std::vector<Argb> look_of(const UiElement& element) {
    std::vector<Argb> pixels;
    for (int y = 0; y < element.element_height(); ++y) {
        for (int x = 0; x < element.element_width(); ++x) {
            pixels.push_back(look_pixel(element, x, y));
        }
    }
    return pixels;
}

Argb look_pixel(const UiElement& element, int x, int y) {
    return bitmap_pixel(element.element_back_buffer(), x, y);
}

RectF painted_bounds(const UiElement& element, std::optional<Argb> colour) {
    RECT bounds{};
    for (int y = 0; y < element.element_height(); ++y) {
        for (int x = 0; x < element.element_width(); ++x) {
            const Argb pixel = look_pixel(element, x, y);
            // With a colour, pixels not close to it are skipped; without one, those with an alpha
            // below 16.
            if (colour ? !colours_close(pixel, *colour, 60) : split_argb(pixel).alpha < 16)
                continue;
            // The right and bottom edges of a RECT are exclusive, hence the + 1. UnionRect ignores
            // an empty rectangle, so the first pixel found replaces the zero bounds instead of
            // stretching them to the corner.
            const RECT point{x, y, x + 1, y + 1};
            UnionRect(&bounds, &bounds, &point);
        }
    }
    return rect_to_rectf(bounds);
}

std::string framed_image(int size, Argb inside, int rim_width, Argb rim) {
    std::string file;
    const auto append = [&](const auto& value) {
        file.append(reinterpret_cast<const char*>(&value), sizeof value);
    };
    constexpr DWORD headers = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
    append(BITMAPFILEHEADER{
        .bfType = 0x4D42, .bfSize = headers + size * size * 4, .bfOffBits = headers});
    append(BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), size, size, 1, 32});
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // The minimum is the distance to the nearest edge: with size 5 and a rim of 1, pixel
            // (0, 3) gives 0 and is rim, while (1, 3) gives 1 and is inside.
            append(std::min({x, y, size - 1 - x, size - 1 - y}) < rim_width ? rim : inside);
        }
    }
    return file;
}

EventCount::EventCount(UiElement& element, UINT event) {
    // The callback holds its own share of the counter, so it stays valid even if it outlives this
    // object.
    element.element_bind_callback(event, [count = count_](const ElementEvent&) { ++*count; });
}

void PrintTo(const RectF& rect, std::ostream* out) {
    *out << rect.x << ',' << rect.y << ' ' << rect.width << 'x' << rect.height;
}

}  // namespace corvanta
