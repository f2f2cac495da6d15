#include "ui/controls/progress_bar.h"

#include <algorithm>
#include <cmath>

#include "ui/controls/window_look.h"
#include "ui/core/drawing.h"

namespace corvanta {
namespace {

constexpr float frame_diameter = 6;
constexpr int fill_diameter = 3;
constexpr Argb trough_shade = 0x33000000;
constexpr Argb fill_shade = 0x51000000;

// From 0 to 1.
double filled_share(const ProgressOptions& bar) {
    if (bar.maximum == bar.minimum) return 0;
    const double minimum = bar.minimum;
    return std::clamp((bar.value - minimum) / (bar.maximum - minimum), 0.0, 1.0);
}

}  // namespace

ElementHandle ProgressBar::progress_create(const ElementTarget& target, const RectF& rect,
                                           const ProgressOptions& options) {
    if (element_created()) return element_handle();
    options_ = options;
    options_.rounded = options.rounded.value_or(rounded_by_default(target));
    return element_create(target, whole_pixels(rect), ElementType::progress_bar,
                          {.visible = options.visible, .focusable = false});
}

void ProgressBar::progress_set_colours(std::optional<Argb> colour_1, std::optional<Argb> colour_2) {
    options_.bar_colour_1 = colour_1.value_or(options_.bar_colour_1);
    options_.bar_colour_2 = colour_2.value_or(options_.bar_colour_2);
    element_redraw();
}

LRESULT ProgressBar::progress_event_proc(const Message& message) {
    const ElementHandle self = element_handle();
    const LRESULT answer = progress_event_hook(message);
    if (answer != not_handled || !find_element(self)) return answer;
    if (message.id == WM_PAINT) progress_paint();
    return not_handled;
}

void ProgressBar::progress_paint() {
    const auto context = begin_element_paint();
    if (!context) return;

    RectF outer = context->clip;
    progress_adjust_rect(*context, outer);
    const RectF inner = inset(outer, 2);

    const bool own_background = !progress_background_hook(*context);
    if (own_background) paint_trough(context->graphics, outer, inner);
    const RectF fill = measure_fill(inner);
    if (!progress_bar_hook(*context, fill)) paint_fill(context->graphics, outer, fill);
    if (own_background) paint_frame(context->graphics, outer);
    end_element_paint(*context);
}

RectF ProgressBar::measure_fill(const RectF& inner) const {
    const float room = std::max(options_.vertical ? inner.height : inner.width, 0.0f);
    const auto length = static_cast<float>(std::lround(room * filled_share(options_)));
    if (options_.vertical) return {inner.x, inner.bottom() - length, inner.width, length};
    return {inner.x, inner.y, length, inner.height};
}

void ProgressBar::clip_to(GpGraphics* graphics, const RectF& area) const {
    if (!rounded()) return set_clip_rect(graphics, area);

    set_clip_region(graphics, rounded_region(adjust_rectf(area, 0, 0, 1, 1), fill_diameter).get());
}

void ProgressBar::shade(GpGraphics* graphics, const RectF& outer, Argb colour) const {
    fill_gradient(graphics, outer, transparent, colour,
                  options_.vertical ? LinearGradientModeHorizontal : LinearGradientModeVertical);
}

void ProgressBar::paint_trough(GpGraphics* graphics, const RectF& outer, const RectF& inner) const {
    if (rounded()) {
        fill_rounded_rect(graphics, outer, frame_diameter, options_.back_colour);
    } else {
        fill_rect_colour(graphics, outer, options_.back_colour);
    }
    if (inner.empty()) return;
    clip_to(graphics, inner);
    shade(graphics, outer, trough_shade);
    reset_clip(graphics);
}

// The gradient spans the whole bar, so that its colours stay in place while the fill grows.
void ProgressBar::paint_fill(GpGraphics* graphics, const RectF& outer, const RectF& fill) const {
    if (fill.empty()) return;
    clip_to(graphics, fill);
    if (options_.vertical) {
        fill_gradient(graphics, outer, options_.bar_colour_2, options_.bar_colour_1);
    } else {
        fill_gradient(graphics, outer, options_.bar_colour_1, options_.bar_colour_2,
                      LinearGradientModeHorizontal);
    }
    shade(graphics, outer, fill_shade);
    reset_clip(graphics);
}

void ProgressBar::paint_frame(GpGraphics* graphics, const RectF& outer) const {
    if (rounded()) {
        stroke_rounded_rect(graphics, outer, frame_diameter, options_.border_colour);
    } else {
        draw_border(graphics, outer, BorderStyle{options_.border_colour});
    }
}

}  // namespace corvanta
