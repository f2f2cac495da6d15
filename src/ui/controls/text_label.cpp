#include "ui/controls/text_label.h"

#include <cmath>

#include "platform/text.h"
#include "ui/controls/window_look.h"

namespace corvanta {
namespace {

constexpr float text_margin = 2;

int format_flags(bool wrap) {
    if (!wrap) return StringFormatFlagsNoWrap;
    return StringFormatFlagsNoFontFallback | StringFormatFlagsMeasureTrailingSpaces |
           StringFormatFlagsLineLimit | StringFormatFlagsNoClip;
}

}  // namespace

ElementHandle TextLabel::label_create(const ElementTarget& target, const RectF& rect,
                                      std::string_view text, const LabelOptions& options) {
    if (element_created() || !target.host()) return element_handle();

    font_ = target.ui_module()->create_font_or_default(options.font);
    wrap_ = options.wrap;
    format_.text_format_create(format_flags(wrap_));
    format_.text_format_align(options.alignment);
    format_.text_format_trimming(options.trimming);
    format_.text_format_hotkey_prefix(HotkeyPrefixNone);

    text_ = text_to_utf16(text);
    text_colour_ = options.text_colour;
    back_mode_ = options.back_mode;
    back_colour_1_ = options.back_colour_1;
    back_colour_2_ = options.back_colour_2;
    vertical_align_ = VerticalAlign::centre;
    effect_ = options.effect;
    border_ = options.border;
    auto_contrast_ = options.auto_contrast;
    halo_colour_ = options.halo_colour;
    text_transition_.reset();
    return element_create(target, whole_pixels(rect), ElementType::text_label,
                          {.visible = options.visible, .focusable = false});
}

void TextLabel::label_set_text(std::string_view text, std::optional<LookTransition> transition) {
    label_text_utf16(text_to_utf16(text), transition);
}

std::string TextLabel::label_text() const {
    return utf16_to_text(text_);
}

void TextLabel::label_text_utf16(std::wstring_view text, std::optional<LookTransition> transition) {
    text_transition_ = transition;
    if (!transition && text == text_) return;
    if (transition) element_transition_kind(transition->kind);
    text_ = text;
    label_measure();
    element_redraw();
}

void TextLabel::label_measure() {
    text_size_ = {};
    GpGraphics* graphics = element_graphics();
    if (!graphics) return;

    RectF layout;
    if (!wrap_) layout = {0, 0, element_rect().width, font_height(font_.get(), graphics)};
    if (const auto bounds =
            measure_string_ok(graphics, text_, font_.get(), label_string_format(), layout)) {
        text_size_ = {std::lround(bounds->width), std::lround(bounds->height)};
    }
}

void TextLabel::label_string_format(TextFormat format) {
    format_ = std::move(format);
    label_measure();
    element_redraw();
}

void TextLabel::label_alignment(StringAlignment alignment) {
    format_.text_format_align(alignment);
    element_redraw();
}

void TextLabel::label_trimming(StringTrimming trimming) {
    format_.text_format_trimming(trimming);
    element_redraw();
}

void TextLabel::label_format_flags(int flags) {
    format_.text_format_flags(flags);
    element_redraw();
}

void TextLabel::label_wrap(bool wrap) {
    wrap_ = wrap;
    label_format_flags(format_flags(wrap));
}

LRESULT TextLabel::label_event_proc(const Message& message) {
    const ElementHandle self = element_handle();
    const LRESULT answer = label_event_hook(message);
    if (answer != not_handled || !find_element(self)) return answer;

    switch (message.id) {
    case WM_CREATE: on_create(); break;
    case WM_DESTROY: on_destroy(); break;
    case WM_PAINT: label_paint(); break;
    case EVENT_FOCUS_GAINED:
    case EVENT_FOCUS_LOST:
        if (element_focusable()) label_paint();
        break;
    case EVENT_RESIZED: label_measure(); break;
    case EVENT_WINDOW_REPAINT:
        if (auto_contrast_) label_paint();
        break;
    case EVENT_TRANSITION_FINISHED:
        text_transition_.reset();
        element_set_transition(0, 0);
        break;
    }
    return not_handled;
}

void TextLabel::on_create() {
    label_measure();
    label_created_hook();
}

void TextLabel::on_destroy() {
    text_.clear();
    font_.reset();
    format_.text_format_free();
}

void TextLabel::label_paint() {
    if (text_transition_) {
        element_set_transition(text_transition_->frames, text_transition_->interval);
    }
    const auto context = begin_element_paint();
    if (!context) return;

    draw_border(context->graphics, context->clip, border_);
    if (back_mode_ != BackMode::none && (back_colour_1_ || back_colour_2_)) {
        fill_gradient(context->graphics, context->clip, back_colour_1_, back_colour_2_,
                      static_cast<LinearGradientMode>(back_mode_));
    }
    if (!text_.empty()) paint_text(*context);
    end_element_paint(*context);
}

void TextLabel::paint_text(const PaintContext& context) {
    const RectF area = inset(context.clip, text_margin);
    const Argb colour = auto_contrast_ ? contrasting_colour(*this, text_colour_) : text_colour_;
    RectF layout = text_layout(context, area);
    label_adjust_text_rect(layout);

    if (!area.empty()) {
        set_clip_rect(context.graphics, area);
        draw_text_halo(context.graphics, layout, text_, font_.get(), colour,
                       {label_string_format(), effect_, halo_colour_});
        reset_clip(context.graphics);
    }
    if (element_shows_focus_frame()) {
        draw_border(context.graphics, context.clip, BorderStyle::dashed);
    }
}

RectF TextLabel::text_layout(const PaintContext& context, const RectF& area) const {
    if (wrap_) {
        // Room for one more line, so that the clip cuts the last one where the layout would drop
        // it.
        const float line = font_height(font_.get(), context.graphics);
        return {area.x, area.y, area.width, context.clip.height + line + 3};
    }
    const float spare = area.height - text_size_.cy;
    float y = area.y;
    switch (vertical_align_) {
    case VerticalAlign::top: y += text_margin; break;
    case VerticalAlign::centre: y += spare / 2; break;
    case VerticalAlign::bottom: y += spare - text_margin; break;
    }
    return make_rectf(area.x, y, area.width, text_size_.cy);
}

}  // namespace corvanta
