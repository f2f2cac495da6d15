/*
 * Keeps the checked state of a text button and paints the box beside its text. The event hook
 * toggles the state on a click and clears it when the element is created or destroyed. The layout
 * hook moves the text to the right of the box, then paints the box and, if wanted, the focus
 * frame, with the clip area changed for each and restored for the text.
 */
#include "ui/controls/check_box.h"

#include "platform/resource.h"
#include "ui/core/drawing.h"

namespace corvanta {
namespace {

constexpr float box_margin = 4;
constexpr float box_area_width = 20;

}  // namespace

GpBitmap* check_box_sprite() {
    // The static object keeps ownership, so callers must not dispose of the pointer.
    static const Bitmap sprite = load_image_from_bytes(resource_bytes("check_box_sprite"));
    return sprite.get();
}

Bitmap check_box_cell(bool checked, bool under_mouse) {
    // Checked and under the mouse gives 2 + 1 = 3, so that cell starts at x = 3 * 17 = 51.
    const int index = (checked ? 2 : 0) + (under_mouse ? 1 : 0);
    return clone_bitmap_area(check_box_sprite(),
                             make_rectf(index * check_box_size, 0, check_box_size, check_box_size));
}

void CheckBox::checkbox_checked(bool checked) {
    if (checked != checked_) change_look(checked_, checked);
}

LRESULT CheckBox::text_button_event_hook(const Message& message) {
    switch (message.id) {
    case WM_CREATE:
    case WM_DESTROY: checked_ = false; break;
    case EVENT_CLICKED: checkbox_checked(!checked_); break;
    }
    // A click stays unhandled, so that the bound routine still runs and finds the new state.
    return not_handled;
}

bool CheckBox::text_button_after_layout(const PaintContext& context, ButtonState state,
                                        IconTextLayout& layout) {
    // A button 25 high gets a box area 25 - 8 = 17 high, just the size of a cell. At a height of 8
    // or less the area is empty and no box is painted.
    const RectF box_area{box_margin, box_margin, box_area_width,
                         context.clip.height - 2 * box_margin};
    layout.text.x = box_area.right();
    // The text of a button gives way to a press; this one stays.
    if (state == ButtonState::pressed) layout.text.y -= 1;

    // Painting the box narrows the clip area to the box, and the frame reaches beyond the text.
    // The text's own clip area is saved here and put back at the end.
    const RectF text_clip = visible_clip_bounds(context.graphics);
    if (!box_area.empty()) checkbox_paint_box(context.graphics, box_area, state);
    reset_clip(context.graphics);
    if (element_shows_focus_frame()) paint_focus_frame(context, layout.text);
    set_clip_rect(context.graphics, text_clip);
    return true;
}

void CheckBox::checkbox_paint_box(GpGraphics* graphics, const RectF& area,
                                  ButtonState state) const {
    // The inactive look also takes the cell for under the mouse.
    const bool under_mouse = state != ButtonState::normal && state != ButtonState::focused;
    set_clip_rect(graphics, area);
    draw_image_at(graphics, check_box_cell(checked_, under_mouse).get(), area, Anchor::centre);
}

void CheckBox::paint_focus_frame(const PaintContext& context, const RectF& text) const {
    RectF frame = adjust_rectf(text, -2, -2, 3, 3);
    const float width = context.clip.width;
    // In a button 100 wide, a frame that starts at 22 and ends beyond 92 gets a width of 100 - 22
    // - 2 = 76, so it ends at 98.
    if (frame.right() > width - 2 * box_margin) frame.width = width - frame.x - 2;
    draw_border(context.graphics, frame, BorderStyle::dashed);
}

}  // namespace corvanta
