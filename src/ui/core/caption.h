// The parts of the caption that a host draws for its window. They are controls, of which the core
// knows nothing: the module makes them.
#pragma once

#include <string_view>

#include "ui/core/events.h"
#include "ui/core/geometry.h"

namespace corvanta {

// A set of the bits below. Those from `caption_close` to `caption_settings` are also the kinds of
// caption button.
using CaptionFlags = unsigned;

inline constexpr CaptionFlags caption_none = 0;
inline constexpr CaptionFlags caption_icon = 1;
inline constexpr CaptionFlags caption_title = 2;
inline constexpr CaptionFlags caption_close = 4;
inline constexpr CaptionFlags caption_maximize = 8;
inline constexpr CaptionFlags caption_minimize = 16;
inline constexpr CaptionFlags caption_menu = 32;
inline constexpr CaptionFlags caption_skin = 64;
inline constexpr CaptionFlags caption_feedback = 128;
inline constexpr CaptionFlags caption_settings = 256;
inline constexpr CaptionFlags caption_shadow = 512;
// Icon, title, close button, and the buttons that the window's style asks for.
inline constexpr CaptionFlags caption_from_style = 1024;

// Owns the objects of one host's caption. They outlive the window, which a caption button may close
// from inside its own event procedure, and are created again for the next one.
class CaptionParts {
public:
    virtual ~CaptionParts() = default;

    virtual ElementHandle create_icon(HWND window, const RectF& rect, HICON icon) = 0;
    virtual ElementHandle create_title(HWND window, const RectF& rect, std::string_view title) = 0;
    virtual ElementHandle create_button(HWND window, const RectF& rect, CaptionFlags kind) = 0;
    virtual void set_title(std::wstring_view title) = 0;
};

}  // namespace corvanta
