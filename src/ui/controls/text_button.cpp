#include "ui/controls/text_button.h"

#include "platform/text.h"
#include "ui/controls/window_look.h"
#include "ui/core/drawing.h"
#include "ui/core/host_window.h"

namespace corvanta {
namespace {

constexpr int fade_frames = 4;
constexpr float face_diameter = 3;
constexpr float face_clip_diameter = 4;

struct FaceColours {
    Argb fill;
    int top_alpha;  // of the window's colour, which tints the fill
    int bottom_alpha;
    Argb outer_frame;
    Argb inner_frame;
    Argb bottom_line;
};

FaceColours face_colours(ButtonState state) {
    switch (state) {
    case ButtonState::hover: return {0xCCECECEC, 0x15, 0x99, 0x46000000, 0x33FFFFFF, 0x1E000000};
    case ButtonState::pressed: return {0xCCECECEC, 0x99, 0x15, 0x46000000, 0x33FFFFFF, 0x0A000000};
    case ButtonState::focused: return {0xCCECECEC, 0x33, 0x99, 0x50000000, 0x3DFFFFFF, 0x19000000};
    case ButtonState::inactive: return {0x33FFFFFF, 0x33, 0x33, 0x23000000, 0x1EFFFFFF, 0x00000000};
    default: return {0xCCECECEC, 0x00, 0x66, 0x50000000, 0x33FFFFFF, 0x19000000};
    }
}

void draw_frame(GpGraphics* graphics, const RectF& rect, Argb colour, bool rounded) {
    if (rounded) {
        stroke_rounded_rect(graphics, rect, face_diameter, colour);
    } else {
        draw_border(graphics, rect, BorderStyle{colour});
    }
}

}  // namespace

bool text_button_register_mnemonic(const UiElement& element, std::string_view text) {
    const HWND window = element.element_host_window();
    if (!window) return false;
    const std::size_t mark = find_text(text, "&");
    const bool marked = mark != not_found && mark + 1 < text.size();
    const unsigned char character = marked ? text[mark + 1] : 0;
    return SendMessageW(window, HOST_MSG_REGISTER_MNEMONIC, to_word(element.element_handle()),
                        character) == 1;
}

ElementHandle TextButton::text_button_create(const ElementTarget& target, const RectF& rect,
                                             std::string_view text, const ButtonOptions& options) {
    if (element_created() || !target.host()) return element_handle();

    format_.text_format_create(StringFormatFlagsNoWrap);
    format_.text_format_align(StringAlignmentNear);
    format_.text_format_trimming(StringTrimmingNone);
    format_.text_format_hotkey_prefix(HotkeyPrefixShow);
    font_ = target.ui_module()->create_font_or_default(options.font);

    state_ = ButtonState::normal;
    text_ = text_to_utf16(text);
    text_colour_ = options.text_colour;
    text_effect_ = options.effect;
    effect_colour_ = options.effect_colour;
    rounding_ = options.rounding.value_or(rounded_by_default(target));
    auto_colour_ = false;
    icon_bytes_.clear();
    icon_.reset();
    icon_layout_ = IconArrangement::icon_then_text;
    spacing_ = {};
    return element_create(
        target, whole_pixels(rect), type_,
        {.visible = options.visible, .transition_interval = button_fade_interval});
}

std::string TextButton::text_button_text() const {
    return utf16_to_text(text_);
}

void TextButton::text_button_text(std::string_view text) {
    text_button_text_utf16(text_to_utf16(text));
}

void TextButton::text_button_text_utf16(std::wstring_view text) {
    if (text == text_) return;
    text_ = text;
    const ElementHandle self = element_handle();
    text_button_register_mnemonic(*this, text_button_text());
    if (find_element(self)) element_redraw();
}

void TextButton::text_button_icon(std::string_view image_bytes) {
    icon_ = load_image_from_bytes(image_bytes);
    change_look(icon_bytes_, std::string(image_bytes));
}

LRESULT TextButton::text_button_proc(const Message& message) {
    const ElementHandle self = element_handle();
    const LRESULT answer = text_button_event_hook(message);
    if (answer != not_handled || !find_element(self)) return answer;

    switch (message.id) {
    case WM_CREATE: text_button_register_mnemonic(*this, text_button_text()); break;
    case WM_DESTROY:
        format_.text_format_free();
        font_.reset();
        break;
    case WM_PAINT: text_button_paint(); break;
    case WM_LBUTTONDOWN:
        if (element_focusable()) text_button_paint(ButtonState::pressed);
        break;
    case WM_LBUTTONUP:
        if (element_focusable()) text_button_paint(ButtonState::hover);
        break;
    case EVENT_FOCUS_GAINED: text_button_paint(ButtonState::focused); break;
    case EVENT_FOCUS_LOST:
    case EVENT_MOUSE_LEAVE: fade_to(ButtonState::normal); break;
    case EVENT_MOUSE_ENTER: fade_to(ButtonState::hover); break;
    case EVENT_WINDOW_REPAINT:
        // Only the plain face is tinted with the window's colour.
        if (type_ == ElementType::text_button) text_button_paint();
        break;
    case EVENT_TRANSITION_FINISHED: element_set_transition(0); break;
    }
    return not_handled;
}

void TextButton::fade_to(ButtonState state) {
    element_set_transition(fade_frames);
    text_button_paint(state);
}

void TextButton::text_button_paint(std::optional<ButtonState> state, bool clear) {
    state_ = state.value_or(state_);
    const auto context = begin_element_paint({}, clear);
    if (!context) return;

    if (!text_button_paint_background(*context, state_)) paint_face(*context);

    const RectF text_area = inset(context->clip, 1);
    set_clip_rect(context->graphics, text_area);
    IconTextLayout layout = content_layout(*context, text_area);
    const bool shows_own_focus = text_button_after_layout(*context, state_, layout);
    paint_content(*context, layout);
    reset_clip(context->graphics);

    if (!shows_own_focus && element_shows_focus_frame()) {
        draw_border(context->graphics, adjust_rectf(context->clip, 2, 2, -4, -5),
                    BorderStyle::dashed);
    }
    end_element_paint(*context);
}

void TextButton::paint_face(const PaintContext& context) const {
    GpGraphics* graphics = context.graphics;
    const FaceColours colours = face_colours(state_);
    const COLORREF tint = context.host->colour();
    // The last row is left for the line under the face.
    const RectF face = adjust_rectf(context.clip, 0, 0, 0, -1);

    if (rounding_) clip_to_path(graphics, rounded_rect_path(face, face_clip_diameter).get());
    fill_rounded_rect(graphics, face, face_diameter, colours.fill);
    fill_gradient(graphics, face, rgb_to_argb(tint, colours.top_alpha),
                  rgb_to_argb(tint, colours.bottom_alpha));
    reset_clip(graphics);

    draw_frame(graphics, face, colours.outer_frame, rounding_);
    draw_frame(graphics, inset(face, 1), colours.inner_frame, rounding_);
    draw_line(graphics, colours.bottom_line, 1, face.height, face.width - 2, face.height);
}

IconTextLayout TextButton::content_layout(const PaintContext& context,
                                          const RectF& text_area) const {
    const auto text_size =
        measure_char_ranges(context.graphics, text_, font_.get(), text_button_string_format(), 0,
                            static_cast<int>(text_.size()), text_area);
    IconTextLayout layout = layout_icon_text(icon_.get(), icon_layout_, context.clip,
                                             text_size.value_or(RectF{}), spacing_);
    if (state_ == ButtonState::pressed) {
        layout.icon = adjust_rectf(layout.icon, 1, 1, 0, 0);
        layout.text = adjust_rectf(layout.text, 1, 1, 0, 0);
    }
    return layout;
}

void TextButton::paint_content(const PaintContext& context, const IconTextLayout& layout) const {
    draw_image_at(context.graphics, icon_.get(), layout.icon);
    if (text_.empty()) return;
    const Argb colour = auto_colour_ ? contrasting_colour(*this, text_colour_) : text_colour_;
    const RectF place = adjust_rectf(layout.text, 0, 0, font_side_margins(font_.get()), 0);
    draw_text_halo(context.graphics, place, text_, font_.get(), colour,
                   {text_button_string_format(), text_effect_, effect_colour_});
}

}  // namespace corvanta
