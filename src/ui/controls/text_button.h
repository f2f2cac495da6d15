// The push button: a translucent face in the window's colour, an optional icon and one line of
// text, in which "&" marks the Alt mnemonic. The host raises its clicks; bind EVENT_CLICKED.
//
// Other buttons derive from it and change the look through three hooks.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ui/controls/button_state.h"
#include "ui/controls/text_element.h"
#include "ui/core/text_drawing.h"
#include "ui/core/text_format.h"
#include "ui/core/ui_module.h"

namespace corvanta {

struct ButtonOptions {
    Argb text_colour = default_text_colour;
    FontChoice font;
    TextEffect effect = TextEffect::none;
    Argb effect_colour = 0;
    std::optional<bool> rounding;  // when empty, as the window's frame; square inside an element
    bool visible = true;
};

// Makes the character after the first "&" the element's mnemonic; a text without one removes it.
// Gives whether the host took it.
bool text_button_register_mnemonic(const UiElement& element, std::string_view text);

class TextButton : public TextElement {
public:
    TextButton() = default;

    ElementHandle text_button_create(const ElementTarget& target, const RectF& rect,
                                     std::string_view text, const ButtonOptions& options = {});

    std::string text_button_text() const;
    void text_button_text(std::string_view text);
    const std::wstring& text_button_text_utf16() const { return text_; }
    void text_button_text_utf16(std::wstring_view text);

    Argb text_button_text_colour() const { return text_colour_; }
    void text_button_text_colour(Argb colour) { change_look(text_colour_, colour); }
    TextEffect text_button_effect() const { return text_effect_; }
    void text_button_effect(TextEffect effect) { change_look(text_effect_, effect); }
    Argb text_button_effect_colour() const { return effect_colour_; }
    void text_button_effect_colour(Argb colour) { change_look(effect_colour_, colour); }
    bool text_button_rounding() const { return rounding_; }
    void text_button_rounding(bool rounding) { change_look(rounding_, rounding); }
    // White text on a dark window, black on a light one.
    bool text_button_auto_colour() const { return auto_colour_; }
    void text_button_auto_colour(bool automatic) { change_look(auto_colour_, automatic); }

    const Font& text_button_font() const { return font_; }
    void text_button_font(Font font) { set_font(std::move(font)); }
    std::string text_button_font_face() const { return current_face(); }
    void text_button_font_face(std::string_view face) { change_font({.face = std::string(face)}); }
    int text_button_font_style() const { return current_style(); }
    void text_button_font_style(int style) { change_font({.style = style}); }
    int text_button_font_size() const { return current_size(); }
    void text_button_font_size(int size) { change_font({.size = size}); }
    GpStringFormat* text_button_string_format() const { return format_.text_format_handle(); }
    void text_button_string_format(TextFormat format) { change_look(format_, std::move(format)); }

    // The bytes of an image file; those that are no image show no icon.
    const std::string& text_button_icon() const { return icon_bytes_; }
    void text_button_icon(std::string_view image_bytes);
    IconArrangement text_button_icon_layout() const { return icon_layout_; }
    void text_button_icon_layout(IconArrangement layout) { change_look(icon_layout_, layout); }
    int text_button_offset_x() const { return spacing_.x_offset; }
    void text_button_offset_x(int offset) { change_look(spacing_.x_offset, offset); }
    int text_button_offset_y() const { return spacing_.y_offset; }
    void text_button_offset_y(int offset) { change_look(spacing_.y_offset, offset); }
    int text_button_icon_gap() const { return spacing_.gap; }
    void text_button_icon_gap(int gap) { change_look(spacing_.gap, gap); }

    void text_button_paint(std::optional<ButtonState> state = {}, bool clear = true);

protected:
    explicit TextButton(ElementType type) : type_(type) {}

    LRESULT element_proc(const Message& message) override { return text_button_proc(message); }

    // Any answer but `not_handled` keeps the event from the button. A hook that repaints and then
    // lets the event through need not check whether the button has survived.
    virtual LRESULT text_button_event_hook(const Message&) { return not_handled; }
    // Answers whether it has drawn the face.
    virtual bool text_button_paint_background(const PaintContext&, ButtonState) { return false; }
    // May move the text and the icon. Answers whether it shows the focus in a way of its own.
    virtual bool text_button_after_layout(const PaintContext&, ButtonState, IconTextLayout&) {
        return false;
    }

private:
    LRESULT text_button_proc(const Message& message);
    void fade_to(ButtonState state);
    void paint_face(const PaintContext& context) const;
    IconTextLayout content_layout(const PaintContext& context, const RectF& text_area) const;
    void paint_content(const PaintContext& context, const IconTextLayout& layout) const;

    const ElementType type_ = ElementType::text_button;
    ButtonState state_ = ButtonState::normal;
    std::wstring text_;
    TextEffect text_effect_ = TextEffect::none;
    Argb text_colour_ = transparent;
    bool rounding_ = false;
    TextFormat format_;
    Argb effect_colour_ = 0;
    bool auto_colour_ = false;
    std::string icon_bytes_;
    Bitmap icon_;
    IconArrangement icon_layout_ = IconArrangement::icon_then_text;
    IconTextSpacing spacing_;
};

}  // namespace corvanta
