#include "ui/controls/message_box.h"

#include "platform/message_pump.h"
#include "platform/modal_input.h"
#include "platform/number.h"
#include "platform/resource.h"
#include "platform/text.h"
#include "ui/controls/edit_box/edit_box.h"
#include "ui/controls/glow_button.h"
#include "ui/controls/popup_window.h"
#include "ui/controls/text_label.h"

namespace corvanta {
namespace {

constexpr SIZE smallest_size{320, 150};
constexpr RectF plain_text_rect{30, 43, 260, 50};
constexpr RectF text_rect_beside_icon{85, 43, 200, 50};
constexpr RectF icon_rect{30, 40, 40, 40};
// Both sides together, and a pixel for the rounding.
constexpr float label_margins = 5;
// Wine's GDI+ breaks a line whose line feed does not fit, but leaves it out of the measured width.
constexpr float line_feed_width = 16;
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
    const bool can_blur = look.alpha && ui_module.os_major_version() >= glass_os_version;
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

// A tall box that is centred on its parent can stick out of the screen.
int top_on_screen(const PopupWindowOptions& place) {
    const POINT centre{*place.x + place.width / 2, *place.y + place.height / 2};
    MONITORINFO monitor{.cbSize = sizeof monitor};
    if (!GetMonitorInfoW(MonitorFromPoint(centre, MONITOR_DEFAULTTONEAREST), &monitor))
        return *place.y;
    return std::min<int>(std::max<int>(*place.y, monitor.rcWork.top),
                         monitor.rcWork.bottom - place.height);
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
        create_text(text_rect, text);
        if (options_.built_routine) options_.built_routine(window(), size_.cx, size_.cy);
        modal_message_loop();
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

    RectF measure(std::string_view text, const RectF& layout = {}) {
        return measure_string_ok(host().composite()->graphics(), text_to_utf16(text),
                                 host().ui_module().default_font().get(), nullptr, layout)
            .value_or(RectF{});
    }

    // Gives the rectangle of the text, whose lines are broken only where they would push the
    // buttons off the screen.
    RectF fit_to_text(std::string_view text) {
        RectF rect = has_icon() ? text_rect_beside_icon : plain_text_rect;
        const WorkArea area = work_area_rect();
        const float side_margins = smallest_size.cx - rect.width;
        const float line_feed = contains_text(text, "\n") ? line_feed_width : 0;
        const float width = std::min(measure(text).width + line_feed, area.width - side_margins);
        if (width > rect.width) {
            size_.cx = static_cast<LONG>(width + side_margins);
            rect.width = width + 10;
        }

        // As the label will break it, or its last lines could be out of sight.
        const float needed =
            measure(text, make_rectf(0, 0, rect.width - label_margins, area.height)).height;
        const float upright_margins = smallest_size.cy - rect.height;
        const float height = std::min(needed, area.height - upright_margins);
        scrolls_ = height < needed;
        if (height > rect.height) {
            size_.cy = static_cast<LONG>(height + upright_margins);
            rect.height = height + 5;
        }
        if (height < two_lines_height) rect.y += 4;

        const PopupWindowOptions place = centred_on(reference_, size_);
        MoveWindow(window(), *place.x, top_on_screen(place), place.width, place.height, FALSE);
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

    void create_text(const RectF& rect, std::string_view text) {
        if (!scrolls_) {
            label_.label_create(window(), rect, text, {.wrap = true});
            return;
        }
        scrolling_text_.edit_box_create(window(), rect, text,
                                        {.multi_line = true,
                                         .input_kind = EditInputKind::read_only,
                                         .scroll_bars = EditScrollBars::vertical});
    }

    // The opening animation pumps messages too.
    void modal_message_loop() {
        const ModalInput modal(window());
        show();
        process_messages_while_open(window());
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
    // A text that is too tall for the screen goes into the edit box, not into the label.
    bool scrolls_ = false;
    EditBox scrolling_text_;
};

}  // namespace

MessageBoxButtonCode show_message_box(UiModule& ui_module, HWND parent, std::string_view text,
                                      const MessageBoxOptions& options) {
    const RectF reference = reference_rect(parent, options.centre_on_parent);
    return MessageBoxWindow(ui_module, parent, reference, options).ask(text);
}

}  // namespace corvanta
