// A text button that hides to the left but for a narrow strip, and slides into full view while the
// mouse is on what shows of it. It is created with `text_button_create`.
#pragma once

#include "ui/controls/text_button.h"

namespace corvanta {

class SlideButton : public TextButton {
public:
    // How many pixels to the left the look is shifted.
    int slide_offset() const { return slide_offset_; }

protected:
    LRESULT text_button_event_hook(const Message& message) override {
        return slide_button_proc(message);
    }
    void element_after_paint(const PaintContext& context) override {
        slide_button_paint_hook(context);
    }

private:
    enum class SlideState { not_created = 0, sliding_in = 1, sliding_out = 2 };

    LRESULT slide_button_proc(const Message& message);
    void slide_button_paint_hook(const PaintContext& context) const;
    int hidden_offset() const;
    bool on_visible_part(LPARAM point) const;
    void on_mouse_move(LPARAM point);
    void start_slide(SlideState state);
    void slide_step();

    int slide_offset_ = 0;
    SlideState slide_state_ = SlideState::not_created;
    bool slide_pressed_ = false;
};

}  // namespace corvanta
