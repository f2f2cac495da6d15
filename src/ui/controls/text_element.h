// What the button and the label have in common: a font whose properties change one at a time.
#pragma once

#include <string>

#include "ui/core/element.h"
#include "ui/core/text_drawing.h"
#include "ui/core/ui_module.h"

namespace corvanta {

class TextElement : public UiElement {
protected:
    std::string current_face() const { return font_family_name(font_.get()); }
    int current_style() const { return font_style(font_.get()); }
    int current_size() const { return static_cast<int>(font_size(font_.get())); }

    void set_font(Font font);
    // Keeps what `change` leaves out. Does nothing while the element is not created.
    void change_font(const FontChoice& change);
    // Runs before the element is painted with the new font.
    virtual void on_font_changed() {}

    Font font_;
};

}  // namespace corvanta
