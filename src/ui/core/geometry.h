// Rectangles of four floats, and the points that mouse messages carry.
#pragma once

#include <windows.h>

namespace corvanta {

inline constexpr double coordinate_tolerance = 1e-7;

struct RectF {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr float right() const { return x + width; }
    constexpr float bottom() const { return y + height; }
    constexpr bool empty() const { return width <= 0 || height <= 0; }
    bool operator==(const RectF&) const = default;
};

// A rectangle of whole pixels, from numbers of any type, each truncated toward zero.
constexpr RectF make_rectf(auto x, auto y, auto width, auto height) {
    const auto whole = [](auto value) { return static_cast<float>(static_cast<long long>(value)); };
    return {whole(x), whole(y), whole(width), whole(height)};
}

constexpr RectF whole_pixels(const RectF& rect) {
    return make_rectf(rect.x, rect.y, rect.width, rect.height);
}

[[nodiscard]] constexpr RectF adjust_rectf(const RectF& rect, float dx, float dy, float dwidth,
                                           float dheight) {
    return {rect.x + dx, rect.y + dy, rect.width + dwidth, rect.height + dheight};
}

// Smaller by the margin on every side; a negative margin makes it larger.
[[nodiscard]] constexpr RectF inset(const RectF& rect, float margin) {
    return adjust_rectf(rect, margin, margin, -2 * margin, -2 * margin);
}

constexpr RectF rect_to_rectf(const RECT& rect) {
    return make_rectf(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
}

constexpr RECT rectf_to_rect(const RectF& rect) {
    return {static_cast<LONG>(rect.x), static_cast<LONG>(rect.y), static_cast<LONG>(rect.right()),
            static_cast<LONG>(rect.bottom())};
}

// The left and top edges belong to the rectangle, the right and bottom edges do not.
constexpr bool point_in_rect(const RectF& rect, float x, float y) {
    return x - rect.x >= -coordinate_tolerance && y - rect.y >= -coordinate_tolerance &&
           x - rect.right() < -coordinate_tolerance && y - rect.bottom() < -coordinate_tolerance;
}

// Has no area (see `RectF::empty`) when the two do not overlap.
constexpr RectF intersection(const RectF& a, const RectF& b) {
    const float x = a.x > b.x ? a.x : b.x;
    const float y = a.y > b.y ? a.y : b.y;
    return {x, y, (a.right() < b.right() ? a.right() : b.right()) - x,
            (a.bottom() < b.bottom() ? a.bottom() : b.bottom()) - y};
}

// Touching edges do not count.
constexpr bool rects_intersect(const RectF& a, const RectF& b) {
    const RectF shared = intersection(a, b);
    return shared.width > coordinate_tolerance && shared.height > coordinate_tolerance;
}

// Signed: a captured mouse can be left of or above the window.
constexpr int low_word(ULONG_PTR parameter) {
    return static_cast<short>(parameter & 0xFFFF);
}

constexpr int high_word(ULONG_PTR parameter) {
    return low_word(parameter >> 16);
}

}  // namespace corvanta
