#include "ui/second/slide_button.h"

#include <algorithm>

namespace corvanta {
namespace {

constexpr int strip_width = 10;
constexpr int step_pixels = 20;
constexpr UINT step_period_ms = 10;

}  // namespace

LRESULT SlideButton::slide_button_proc(const Message& message) {
    switch (message.id) {
    case WM_CREATE:
        slide_state_ = SlideState::sliding_out;
        slide_offset_ = hidden_offset();
        slide_pressed_ = false;
        break;
    case EVENT_MOUSE_LEAVE: start_slide(SlideState::sliding_out); break;
    case WM_MOUSEMOVE: on_mouse_move(message.lparam); break;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
        if (!on_visible_part(message.lparam)) return 0;
        slide_pressed_ = true;
        break;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP: slide_pressed_ = false; break;
    case EVENT_RESIZED: start_slide(slide_state_); break;
    case WM_TIMER: slide_step(); break;
    }
    return not_handled;
}

void SlideButton::slide_button_paint_hook(const PaintContext& context) const {
    if (slide_offset_ == 0) return;
    const Bitmap look = clone_bitmap_area(context.back_buffer, context.clip);
    GdipGraphicsClear(context.graphics, transparent);
    draw_image_at(context.graphics, look.get(),
                  adjust_rectf(context.clip, -slide_offset_, 0, 0, 0));
}

int SlideButton::hidden_offset() const {
    return element_width() - strip_width;
}

bool SlideButton::on_visible_part(LPARAM point) const {
    return point_in_rect(adjust_rectf(element_rect(), -slide_offset_, 0, 0, 0), low_word(point),
                         high_word(point));
}

void SlideButton::on_mouse_move(LPARAM point) {
    if (on_visible_part(point)) {
        if (slide_state_ != SlideState::sliding_in) start_slide(SlideState::sliding_in);
    } else if (slide_state_ != SlideState::sliding_out && !slide_pressed_) {
        start_slide(SlideState::sliding_out);
    }
}

void SlideButton::start_slide(SlideState state) {
    slide_state_ = state;
    set_element_timer(step_period_ms);
}

void SlideButton::slide_step() {
    const bool inward = slide_state_ == SlideState::sliding_in;
    const int limit = inward ? 0 : hidden_offset();
    slide_offset_ = inward ? std::max(slide_offset_ - step_pixels, limit)
                           : std::min(slide_offset_ + step_pixels, limit);
    // At rest, every further tick would paint the same look.
    if (slide_offset_ == limit) stop_element_timer();
    element_redraw();
}

}  // namespace corvanta
