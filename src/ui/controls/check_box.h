// A text button that shows a box in place of a face. Every click toggles it, before the routine
// bound to EVENT_CLICKED runs. It is created with `text_button_create`.
#pragma once

#include "ui/controls/text_button.h"

namespace corvanta {

inline constexpr int check_box_size = 17;

// Four square cells side by side: unchecked, unchecked under the mouse, checked, checked under the
// mouse. Loaded at the first use.
GpBitmap* check_box_sprite();
// A copy of one cell.
Bitmap check_box_cell(bool checked, bool under_mouse = false);

class CheckBox : public TextButton {
public:
    CheckBox() : TextButton(ElementType::check_box) {}

    bool checkbox_checked() const { return checked_; }
    void checkbox_checked(bool checked);

protected:
    LRESULT text_button_event_hook(const Message& message) override;
    bool text_button_paint_background(const PaintContext&, ButtonState) override { return true; }
    bool text_button_after_layout(const PaintContext& context, ButtonState state,
                                  IconTextLayout& layout) override;

private:
    void checkbox_paint_box(GpGraphics* graphics, const RectF& area, ButtonState state) const;
    void paint_focus_frame(const PaintContext& context, const RectF& text) const;

    bool checked_ = false;
};

}  // namespace corvanta
