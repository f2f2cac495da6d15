#include "ui/controls/standard_caption.h"

namespace corvanta {

ElementHandle StandardCaption::create_icon(HWND window, const RectF& rect, HICON icon) {
    const ElementHandle picture = icon_picture_.picture_create_from_icon(window, rect, icon);
    // A press on it then drags the window.
    if (UiElement* element = find_element(picture)) element->element_focusable(false);
    return picture;
}

ElementHandle StandardCaption::create_title(HWND window, const RectF& rect,
                                            std::string_view title) {
    return title_label_.label_create(window, rect, title,
                                     {.text_colour = rgb_to_argb(RGB(255, 255, 255), 250),
                                      .auto_contrast = true,
                                      .trimming = StringTrimmingEllipsisCharacter,
                                      .effect = TextEffect::halo});
}

ElementHandle StandardCaption::create_button(HWND window, const RectF& rect, CaptionFlags kind) {
    return buttons_[kind].caption_button_create(window, rect, kind);
}

}  // namespace corvanta
