// The grey of the program's windows, which is also that of the text on their light controls.
#pragma once

#include "ui/core/colour.h"

namespace corvanta {

inline constexpr COLORREF window_grey = RGB(96, 96, 96);
inline constexpr Argb grey_text = rgb_to_argb(window_grey);

}  // namespace corvanta
