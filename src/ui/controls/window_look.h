// What a control takes over from the look of its window.
#pragma once

#include "ui/core/colour.h"
#include "ui/core/element.h"

namespace corvanta {

// Whether the target is a window whose frame is not square. Inside an element, corners are square.
bool rounded_by_default(const ElementTarget& target);

// White where the window behind the created element is dark and black where it is light, with the
// alpha of `colour`.
Argb contrasting_colour(const UiElement& element, Argb colour);

}  // namespace corvanta
