// A text button with a skinned face, which shows the keyboard focus as a spot of light that walks
// round its border. It is created with `text_button_create`.
#pragma once

#include "ui/controls/text_button.h"

namespace corvanta {

class GlowButton : public TextButton {
public:
    GlowButton() : TextButton(ElementType::glow_button) {}

    // One step clockwise.
    void glow_walk();

protected:
    LRESULT text_button_event_hook(const Message& message) override;
    bool text_button_paint_background(const PaintContext& context, ButtonState state) override;
    bool text_button_after_layout(const PaintContext& context, ButtonState state,
                                  IconTextLayout& layout) override;

private:
    enum class Edge { top = 1, right = 2, bottom = 3, left = 4 };

    void start_glow();
    void stop_glow();
    void on_timer();
    void walk_with_transition();
    void paint_glow(const PaintContext& context) const;

    bool glowing_ = false;
    Edge glow_edge_ = Edge::top;
    POINT glow_pos_{};
};

}  // namespace corvanta
