#include "ui/controls/message_box.h"

#include "platform/message_pump.h"
#include "platform/number.h"
#include "platform/resource.h"
#include "platform/text.h"
#include "ui/controls/glow_button.h"
#include "ui/controls/popup_window.h"
#include "ui/controls/text_label.h"

namespace corvanta {
namespace {

constexpr SIZE smallest_size{320, 150};
constexpr RectF plain_text_rect{30, 43, 260, 50};
constexpr RectF text_rect_beside_icon{85, 43, 200, 50};
constexpr RectF icon_rect{30, 40, 40, 40};
constexpr float two_lines_height = 30;

constexpr int button_width = 70;
constexpr int glow_button_height = 26;
constexpr int text_button_height = 24;
constexpr int button_pitch = 75;
constexpr int button_bar_height = 35;
constexpr int created_button_margin = 8;
constexpr int resized_button_margin = 10;

constexpr COLORREF standalone_colour = RGB(0, 136, 255);
constexpr int standalone_alpha = 210;
constexpr unsigned first_system_with_blur = 6;

// Buttons

std::vector<MessageBoxButtonCode> codes_of(MessageBoxKind kind) {
    using enum MessageBoxButtonCode;
    switch (kind) {
    case MessageBoxKind::ok_cancel: return {cancel, ok};
    case MessageBoxKind::abort_retry_ignore: return {ignore, retry, abort};
    case MessageBoxKind::yes_no_cancel: return {cancel, no, yes};
    case MessageBoxKind::yes_no: return {no, yes};
    case MessageBoxKind::retry_cancel: return {cancel, retry};
    default: return {ok};
    }
}

struct ButtonFace {
    std::string text;
    MessageBoxButtonCode code;
};

// From right to left.
std::vector<ButtonFace> button_faces(const MessageBoxOptions& options) {
    constexpr std::array texts{"确认", "取消", "放弃", "重试", "忽略", "是(&Y)", "否(&N)"};
    std::vector<ButtonFace> faces;
    for (const MessageBoxButtonCode code : codes_of(options.kind))
        faces.push_back({texts[static_cast<int>(code)], code});
    if (options.button_texts.empty()) return faces;

    faces.resize(options.button_texts.size(), {"", MessageBoxButtonCode::cancel});
    for (std::size_t i = 0; i < faces.size(); ++i)
        faces[i].text = options.button_texts[i];
    return faces;
}

// A button's tag is "box window|code|number". A built routine can add buttons that have one too.
struct ButtonTag {
    MessageBoxButtonCode code;
    int number;
};

std::string tag_text(HWND box, const ButtonTag& tag) {
    return std::to_string(reinterpret_cast<std::uintptr_t>(box)) + "|" +
           std::to_string(static_cast<int>(tag.code)) + "|" + std::to_string(tag.number);
}

bool is_button(ElementType type) {
    return type == ElementType::text_button || type == ElementType::glow_button;
}

std::optional<ButtonTag> button_tag(const UiElement* element) {
    if (!element || !is_button(element->element_type())) return {};
    const std::vector<std::string> fields = split_text(element->element_tag(), "|");
    if (fields.size() != 3) return {};
    return ButtonTag{MessageBoxButtonCode{text_to_integer(fields[1])}, text_to_integer(fields[2])};
}

void layout_message_box_buttons(HWND window, int width, int height) {
    const HostWindowRecord* host = host_record_of(window);
    for (const ElementHandle handle : host ? host->elements() : ElementList{}) {
        UiElement* element = find_element(handle);
        if (const auto tag = button_tag(element)) {
            element->element_move({.x = width - tag->number * button_pitch - resized_button_margin,
                                   .y = height - button_bar_height});
        }
    }
}

void message_box_button_clicked(const HostEvent& click, MessageBoxButtonCode& result) {
    if (!is_button(click.type)) return;
    if (const auto tag = button_tag(find_element(click.element))) result = tag->code;
    PostMessageW(click.window, WM_CLOSE, 0, 0);
}

// Look

int icon_cell(MessageBoxIcon icon) {
    switch (icon) {
    case MessageBoxIcon::exclamation: return 1;
    case MessageBoxIcon::question: return 2;
    case MessageBoxIcon::information: return 3;
    case MessageBoxIcon::user: return 4;
    default: return 0;
    }
}

void paint_message_box(HWND window, GpGraphics* graphics, int width, int height) {
    const Bitmap strip = load_image_from_bytes(resource_bytes("message_box_strip"));
    const auto draw_band = [&](int top, int band_height, float first_row, float rows) {
        draw_image_part(graphics, strip.get(), make_rectf(7, top, width - 14, band_height),
                        {0, first_row, 1, rows});
    };
    draw_band(7, 96, 0, 96);
    draw_band(103, height - 145, 76, 21);
    draw_band(height - 42, button_bar_height, 129, 31);

    const auto icon = static_cast<MessageBoxIcon>(message_icon_property.get(window));
    if (icon == MessageBoxIcon::none) return;
    const Bitmap icons = load_image_from_bytes(resource_bytes("message_box_icons"));
    const float left = icon_rect.width * static_cast<float>(icon_cell(icon));
    draw_image_part(graphics, icons.get(), icon_rect, {left, 0, icon_rect.width, icon_rect.height});
}

HostOptions own_host_options(const MessageBoxLook& look, const UiModule& ui_module) {
    const bool can_blur = look.alpha && ui_module.os_major_version() >= first_system_with_blur;
    return {.background_image = look.background_image,
            .colour = look.colour,
            .alpha = look.alpha,
            .image_placement = look.image_placement,
            .shape = look.shape,
            .resizable = false,
            .edge_fade = look.edge_fade,
            .blur_behind = look.blur.value_or(can_blur),
            .image_margins = look.image_margins};
}

HostOptions host_options_like(HWND parent) {
    const HostWindowRecord* host = host_record_of(parent);
    if (!host) return {.colour = standalone_colour, .alpha = standalone_alpha};
    const HostOptions& look = host->options();
    return {.alpha = look.alpha,
            .image_placement = look.image_placement,
            .shape = look.shape == FrameShape::frameless ? FrameShape::rounded : look.shape,
            .attach_flag = look.attach_flag,
            .resizable = false,
            .blur_behind = look.blur_behind,
            .image_margins = look.image_margins,
            .shared_window = parent};
}

// The window

RectF reference_rect(HWND parent, bool centre_on_parent) {
    RECT rect;
    if (centre_on_parent && GetWindowRect(parent, &rect)) return rect_to_rectf(rect);
    const WorkArea area = work_area_rect();
    return make_rectf(area.left, area.top, area.width, area.height);
}

PopupWindowOptions centred_on(const RectF& reference, SIZE size) {
    return {.x = static_cast<int>(reference.x + (reference.width - size.cx) / 2),
            .y = static_cast<int>(reference.y + (reference.height - size.cy) / 2),
            .width = size.cx,
            .height = size.cy};
}

bool is_input(UINT message) {
    constexpr UINT last_key_message = WM_SYSDEADCHAR;
    constexpr UINT last_mouse_message = WM_XBUTTONDBLCLK;
    return (message >= WM_INPUT && message <= last_key_message) ||
           (message >= WM_MOUSEMOVE && message <= last_mouse_message);
}

void modal_message_loop(HWND window) {
    process_messages_while_open(window, [window](const MSG& message) {
        return message.hwnd != window && is_input(message.message);
    });
}

class MessageBoxWindow : PopupWindow {
public:
    MessageBoxWindow(UiModule& ui_module, HWND parent, const RectF& reference,
                     const MessageBoxOptions& options)
        : PopupWindow(ui_module, PopupKind::message_box, parent, options.title,
                      centred_on(reference, smallest_size)),
          options_(options),
          parent_(parent),
          reference_(reference) {}

    MessageBoxButtonCode ask(std::string_view text) {
        if (!window() || !attach_host()) return result_;
        const RectF text_rect = fit_to_text(text);
        create_buttons();
        label_.label_create(window(), text_rect, text, {.wrap = true});
        if (options_.built_routine) options_.built_routine(window(), size_.cx, size_.cy);
        show();
        modal_message_loop(window());
        return result_;
    }

private:
    bool has_icon() const { return options_.icon != MessageBoxIcon::none; }

    bool attach_host() {
        message_icon_property.set(window(), static_cast<UINT>(options_.icon));
        HostOptions look = options_.own_look
                               ? own_host_options(*options_.own_look, host().ui_module())
                               : host_options_like(parent_);
        look.caption = options_.caption;
        if (!attach(look, paint_message_box)) return false;
        host().host_on_resized(layout_message_box_buttons);
        host().host_on_element_click(
            [this](const HostEvent& click) { message_box_button_clicked(click, result_); });
        return true;
    }

    // Lines are broken only where they would push the buttons off the screen.
    RectF measure(std::string_view text, float widest) {
        const auto bounds = [&](const RectF& layout) {
            return measure_string(host().composite()->graphics(), text_to_utf16(text),
                                  host().ui_module().default_font().get(), nullptr, layout)
                .value_or(RectF{});
        };
        const RectF unbroken = bounds({});
        if (unbroken.width <= widest) return unbroken;
        // The label is given a little more width than this, and never needs more lines for it.
        return bounds(make_rectf(0, 0, widest, work_area_rect().height - smallest_size.cy));
    }

    // Gives the rectangle of the text.
    RectF fit_to_text(std::string_view text) {
        RectF rect = has_icon() ? text_rect_beside_icon : plain_text_rect;
        const float side_margins = smallest_size.cx - rect.width;
        const RectF needed = measure(text, work_area_rect().width - side_margins);
        if (needed.width > rect.width) {
            size_.cx = static_cast<LONG>(needed.width + side_margins);
            rect.width = needed.width + 10;
        }
        if (needed.height > rect.height) {
            size_.cy = static_cast<LONG>(needed.height + smallest_size.cy - rect.height);
            rect.height = needed.height + 5;
        }
        if (needed.height < two_lines_height) rect.y += 4;

        const PopupWindowOptions place = centred_on(reference_, size_);
        MoveWindow(window(), *place.x, *place.y, place.width, place.height, FALSE);
        return whole_pixels(rect);
    }

    void create_buttons() {
        const bool glow = options_.glow_buttons;
        for (const ButtonFace& face : button_faces(options_)) {
            TextButton& button = *buttons_.emplace_back(glow ? std::make_unique<GlowButton>()
                                                             : std::make_unique<TextButton>());
            const int number = static_cast<int>(buttons_.size());
            const RectF rect = make_rectf(size_.cx - number * button_pitch - created_button_margin,
                                          size_.cy - button_bar_height, button_width,
                                          glow ? glow_button_height : text_button_height);
            button.text_button_create(window(), rect, face.text, {.visible = false});
            button.element_tag(tag_text(window(), {face.code, number}));
            button.element_visible(true);
        }
        const int chosen = options_.default_button;
        const int number = chosen >= 1 && chosen <= std::ssize(buttons_) ? chosen : 1;
        host().host_set_focus_element(buttons_[number - 1]->element_handle());
    }

    void show() {
        if (has_icon() && options_.beep) MessageBeep(static_cast<UINT>(options_.icon));
        if (options_.close_animation != WindowAnimation::none)
            host().host_set_close_animation(options_.close_animation);
        host().host_show(options_.show_animation);
        SetForegroundWindow(window());
        set_topmost(window());
    }

    const MessageBoxOptions& options_;
    const HWND parent_;
    const RectF reference_;
    SIZE size_ = smallest_size;
    MessageBoxButtonCode result_ = MessageBoxButtonCode::cancel;
    std::vector<std::unique_ptr<TextButton>> buttons_;
    TextLabel label_;
};

}  // namespace

MessageBoxButtonCode show_message_box(UiModule& ui_module, HWND parent, std::string_view text,
                                      const MessageBoxOptions& options) {
    const RectF reference = reference_rect(parent, options.centre_on_parent);
    return MessageBoxWindow(ui_module, parent, reference, options).ask(text);
}

}  // namespace corvanta
