#include "ui/controls/text_element.h"

namespace corvanta {

void TextElement::set_font(Font font) {
    font_ = std::move(font);
    on_font_changed();
    element_redraw();
}

void TextElement::change_font(const FontChoice& change) {
    const UiModule* const ui_module = element_module();
    if (!ui_module) return;
    if (!font_) return set_font(ui_module->create_font_or_default(change));
    set_font(ui_module->create_font_or_default({
        .face = change.face.value_or(current_face()),
        .size = change.size.value_or(font_size(font_.get())),
        .style = change.style.value_or(current_style()),
    }));
}

}  // namespace corvanta
