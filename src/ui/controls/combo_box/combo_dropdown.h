// The list that drops down from a combo box, and the frame that the two have in common.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "ui/core/element.h"

namespace corvanta {

// Shows the texts under the created element, or above it when they do not fit, and returns when the
// list has closed. Gives the clicked row, or 0. The row that holds `shown_text` starts selected.
int run_combo_dropdown(const UiElement& combo, std::span<const std::string> item_texts,
                       std::string_view shown_text);

void draw_combo_frame(GpGraphics* graphics, const RectF& rect, bool highlighted, int alpha = 255);

}  // namespace corvanta
