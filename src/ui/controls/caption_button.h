// One button of the caption that a host draws. Close, maximize and minimize act on the window by
// themselves; what the other kinds do is up to the window's click routine.
#pragma once

#include "ui/controls/button_state.h"
#include "ui/core/caption.h"
#include "ui/core/element.h"

namespace corvanta {

// The cell of the caption sprite; empty for a kind or a state that has none. A maximized window has
// the restore glyph in place of the maximize glyph.
RectF caption_sprite_rect(HWND window, CaptionFlags kind, ButtonState state);

class CaptionButton : public UiElement {
public:
    ElementHandle caption_button_create(const ElementTarget& target, const RectF& rect,
                                        CaptionFlags kind, bool visible = true);
    CaptionFlags caption_button_kind() const { return kind_; }

    struct StateChange {
        bool force = false;  // paint also the state that is shown already
        int frames = 0;      // of the fade
    };

    void caption_button_set_state(ButtonState state, const StateChange& change);

protected:
    LRESULT element_proc(const Message& message) override { return caption_button_proc(message); }

private:
    LRESULT caption_button_proc(const Message& message);
    void act_on_window() const;

    CaptionFlags kind_ = caption_none;
    ButtonState drawn_state_ = ButtonState::normal;
};

}  // namespace corvanta
