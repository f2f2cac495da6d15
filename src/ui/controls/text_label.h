// A static text, on one line or wrapped, over an optional gradient and border. It takes no focus
// and handles no input. Like every element it belongs to the thread of its window.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ui/controls/look_transition.h"
#include "ui/controls/text_element.h"
#include "ui/core/drawing.h"
#include "ui/core/text_drawing.h"
#include "ui/core/text_format.h"
#include "ui/core/ui_module.h"

namespace corvanta {

// The direction of the background's gradient; the numbers are those of `LinearGradientMode`.
enum class BackMode {
    none = -1,
    horizontal = 0,
    vertical = 1,
    forward_diagonal = 2,
    backward_diagonal = 3
};

// Of a text on one line.
enum class VerticalAlign { top = 0, centre = 1, bottom = 2 };

struct LabelOptions {
    Argb text_colour = default_text_colour;
    BackMode back_mode = BackMode::horizontal;
    Argb back_colour_1 = transparent;
    Argb back_colour_2 = transparent;
    bool wrap = false;
    bool auto_contrast = false;  // white on a dark window, black on a light one
    FontChoice font;
    StringAlignment alignment = StringAlignmentNear;
    StringTrimming trimming = StringTrimmingNone;
    TextEffect effect = TextEffect::none;
    Argb halo_colour = 0;
    BorderStyle border = BorderStyle::none;
    bool visible = true;
};

class TextLabel : public TextElement {
public:
    ElementHandle label_create(const ElementTarget& target, const RectF& rect,
                               std::string_view text, const LabelOptions& options = {});

    // With a transition, even the same text is shown anew.
    void label_set_text(std::string_view text, std::optional<LookTransition> transition = {});
    std::string label_text() const;
    void label_text_utf16(std::wstring_view text, std::optional<LookTransition> transition = {});
    const std::wstring& label_text_utf16() const { return text_; }

    void label_measure();

    Argb label_text_colour() const { return text_colour_; }
    void label_text_colour(Argb colour) { change_look(text_colour_, colour); }
    Argb label_halo_colour() const { return halo_colour_; }
    void label_halo_colour(Argb colour) { change_look(halo_colour_, colour); }
    Argb label_back_colour_1() const { return back_colour_1_; }
    void label_back_colour_1(Argb colour) { change_look(back_colour_1_, colour); }
    Argb label_back_colour_2() const { return back_colour_2_; }
    void label_back_colour_2(Argb colour) { change_look(back_colour_2_, colour); }
    BackMode label_back_mode() const { return back_mode_; }
    void label_back_mode(BackMode mode) { change_look(back_mode_, mode); }
    VerticalAlign label_vertical_align() const { return vertical_align_; }
    void label_vertical_align(VerticalAlign align) { change_look(vertical_align_, align); }
    TextEffect label_effect() const { return effect_; }
    void label_effect(TextEffect effect) { change_look(effect_, effect); }
    BorderStyle label_border() const { return border_; }
    void label_border(BorderStyle border) { change_look(border_, border); }
    bool label_auto_contrast() const { return auto_contrast_; }
    void label_auto_contrast(bool contrast) { change_look(auto_contrast_, contrast); }

    const Font& label_font() const { return font_; }
    void label_font(Font font) { set_font(std::move(font)); }
    std::string label_font_face() const { return current_face(); }
    void label_font_face(std::string_view face) { change_font({.face = std::string(face)}); }
    int label_font_style() const { return current_style(); }
    void label_font_style(int style) { change_font({.style = style}); }
    int label_font_size() const { return current_size(); }
    void label_font_size(int size) { change_font({.size = size}); }

    GpStringFormat* label_string_format() const { return format_.text_format_handle(); }
    void label_string_format(TextFormat format);
    StringAlignment label_alignment() const { return format_.text_format_align(); }
    void label_alignment(StringAlignment alignment);
    StringTrimming label_trimming() const { return format_.text_format_trimming(); }
    void label_trimming(StringTrimming trimming);
    int label_format_flags() const { return format_.text_format_flags(); }
    void label_format_flags(int flags);
    bool label_wrap() const { return wrap_; }
    void label_wrap(bool wrap);

    void label_paint();

protected:
    LRESULT element_proc(const Message& message) override { return label_event_proc(message); }

    // Any answer but `not_handled` keeps the event from the label.
    virtual LRESULT label_event_hook(const Message&) { return not_handled; }
    virtual void label_created_hook() {}
    virtual void label_adjust_text_rect(RectF&) {}

private:
    LRESULT label_event_proc(const Message& message);
    void on_create();
    void on_destroy();
    void on_font_changed() override { label_measure(); }
    void paint_text(const PaintContext& context);
    RectF text_layout(const PaintContext& context, const RectF& area) const;

    std::wstring text_;
    Argb text_colour_ = transparent;
    BackMode back_mode_ = BackMode::horizontal;
    Argb back_colour_1_ = transparent;
    Argb back_colour_2_ = transparent;
    bool wrap_ = false;
    VerticalAlign vertical_align_ = VerticalAlign::centre;
    TextEffect effect_ = TextEffect::none;
    BorderStyle border_ = BorderStyle::none;
    bool auto_contrast_ = false;
    Argb halo_colour_ = 0;
    TextFormat format_;
    SIZE text_size_{};  // a wrapping text is measured without bounds
    std::optional<LookTransition> text_transition_;
};

}  // namespace corvanta
