#include "ui/controls/font_change.h"

#include "ui/core/text_drawing.h"

namespace corvanta {

float font_size(GpFont* font) {
    REAL size = 0;
    if (font) GdipGetFontSize(font, &size);
    return size;
}

int font_style(GpFont* font) {
    INT style = FontStyleRegular;
    if (font) GdipGetFontStyle(font, &style);
    return style;
}

float font_side_margins(GpFont* font) {
    return font_size(font) / 3;
}

Font changed_font(const UiElement& element, const Font& font, const FontChoice& change) {
    const UiModule* ui_module = element.element_module();
    if (!ui_module) return font;
    if (!font) return ui_module->create_font_or_default(change);
    return ui_module->create_font_or_default({
        .face = change.face.value_or(font_family_name(font.get())),
        .size = change.size.value_or(font_size(font.get())),
        .style = change.style.value_or(font_style(font.get())),
    });
}

}  // namespace corvanta
