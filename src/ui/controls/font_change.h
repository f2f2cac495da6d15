// Reading the properties of a control's font, and changing some of them.
#pragma once

#include "ui/core/element.h"
#include "ui/core/ui_module.h"

namespace corvanta {

// Both 0 without a font. The size is in pixels.
float font_size(GpFont* font);
int font_style(GpFont* font);
// GDI+ keeps a sixth of an em free at each end of a text, which the width of its characters lacks.
// Without room for both, the last character is cut or left out.
float font_side_margins(GpFont* font);

// A font of the element's module that is like `font` but for what `change` names; `font` itself
// while the element is not created.
Font changed_font(const UiElement& element, const Font& font, const FontChoice& change);

}  // namespace corvanta
