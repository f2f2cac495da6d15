// The colour word that all drawing uses, and its relation to the COLORREF of Windows.
#pragma once

#include <windows.h>

#include <cstdint>

namespace corvanta {

using Argb = std::uint32_t;

inline constexpr Argb transparent = 0;
inline constexpr Argb default_text_colour = 0xD2000000;

struct ArgbParts {
    int alpha;
    int red;
    int green;
    int blue;
};

constexpr ArgbParts split_argb(Argb colour) {
    const auto byte_at = [colour](int shift) { return static_cast<int>(colour >> shift & 0xFF); };
    return {byte_at(24), byte_at(16), byte_at(8), byte_at(0)};
}

[[nodiscard]] constexpr Argb set_colour_alpha(Argb colour, int alpha) {
    return (colour & 0xFFFFFF) | static_cast<Argb>(alpha) << 24;
}

// Drops the alpha; `split_argb` gives it.
constexpr COLORREF argb_to_rgb(Argb colour) {
    return (colour & 0xFF) << 16 | (colour & 0xFF00) | (colour >> 16 & 0xFF);
}

// "Opaque" is alpha 254: GDI+ may hand a colour of 255 to GDI, which zeroes the alpha of a layered
// window's pixels.
constexpr Argb rgb_to_argb(COLORREF rgb, int alpha = 255) {
    return set_colour_alpha(argb_to_rgb(rgb), alpha == 255 ? 254 : alpha);
}

// Luma below 192, so a middle grey is dark.
constexpr bool is_dark_colour(Argb colour) {
    const ArgbParts parts = split_argb(colour);
    return 299 * parts.red + 587 * parts.green + 114 * parts.blue < 192 * 1000;
}

}  // namespace corvanta
