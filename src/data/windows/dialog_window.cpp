#include "data/windows/dialog_window.h"

#include <utility>

#include "platform/resource.h"

namespace corvanta {

DialogWindow::DialogWindow(DataExchange& data, FormDefinition definition)
    : data_(data), host_(data.ui_module), form_(std::move(definition)) {}

void DialogWindow::attach_host(std::string_view picture) {
    host_.host_attach(window(), {.background_image = picture.empty() ? "" : resource_bytes(picture),
                                 .colour = window_grey,
                                 .caption = caption_icon | caption_title | caption_close,
                                 .alpha = 255,
                                 .resizable = false,
                                 .edge_fade = false,
                                 .blur_behind = false});
}

void DialogWindow::create_button(TextButton& button, const RectF& rect, std::string_view text,
                                 std::function<void()> clicked, const ButtonOptions& options) {
    button.text_button_create(window(), rect, text, options);
    button.element_bind_click(std::move(clicked));
}

void DialogWindow::bind_tab_key(EditBox& box) {
    tab_leaves_box_ = true;
    box.element_bind_callback(WM_KEYUP, std::bind_front(&DialogWindow::toggle_tab_focus, this));
}

void DialogWindow::toggle_tab_focus(const ElementEvent& key_up) {
    if (key_up.message.wparam != VK_TAB) return;
    const bool leaves = std::exchange(tab_leaves_box_, !tab_leaves_box_);
    host_.host_set_focus_element(leaves ? ElementHandle::none : key_up.element);
}

Result<> DialogWindow::load(const LoadOptions& options, std::string_view failure) {
    if (form_.load(options)) return {};
    return Failure{std::string(failure)};
}

void DialogWindow::show(WindowAnimation animation) {
    host_.host_set_close_animation(WindowAnimation::swell);
    host_.host_show(animation);
}

}  // namespace corvanta
