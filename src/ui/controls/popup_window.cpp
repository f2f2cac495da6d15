#include "ui/controls/popup_window.h"

#include "platform/message_pump.h"

namespace corvanta {
namespace {

// The window menu, and bits of the low word that mean nothing to our window class.
constexpr DWORD unwanted_floating_style = WS_SYSMENU | 0x04B0;

void post_close(HWND window) {
    if (window) PostMessageW(window, WM_CLOSE, 0, 0);
}

void on_deactivated(HWND window, PopupKind kind, HWND activated) {
    if (kind == PopupKind::dropdown) post_close(window);
    if (kind == PopupKind::menu && !root_menu_property.get(activated))
        post_close(root_menu_property.get(window));
}

// Only these keys have their character as their code: F1 has that of "p", for one.
bool is_letter_or_digit_key(WPARAM key) {
    return (key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9');
}

void on_key_down(HWND window, PopupKind kind, const Message& message) {
    if (kind == PopupKind::menu && is_letter_or_digit_key(message.wparam))
        SendMessageW(window, WM_SYSCHAR, message.wparam, message.lparam);
    if (message.wparam == VK_ESCAPE) post_close(window);
}

void remove_properties(HWND window) {
    root_menu_property.remove(window);
    submenu_property.remove(window);
    submenu_item_property.remove(window);
    menu_source_property.remove(window);
    menu_colour_property.remove(window);
    message_icon_property.remove(window);
    popup_kind_property.remove(window);
}

}  // namespace

LRESULT popup_window_event(HWND window, const Message& message) {
    switch (message.id) {
    case WM_ACTIVATE:
        if (LOWORD(message.wparam) == WA_INACTIVE)
            on_deactivated(window, popup_kind_property.get(window),
                           reinterpret_cast<HWND>(message.lparam));
        break;
    case WM_KEYDOWN: on_key_down(window, popup_kind_property.get(window), message); break;
    case WM_DESTROY: remove_properties(window); break;
    }
    return not_handled;
}

HWND menu_owner(HWND menu_window) {
    return GetWindow(root_menu_property.get(menu_window), GW_OWNER);
}

bool passes_right_edge(int right) {
    const WorkArea area = work_area_rect();
    return right > area.left + area.width;
}

bool passes_bottom_edge(int bottom) {
    const WorkArea area = work_area_rect();
    return bottom > area.top + area.height;
}

PopupWindowOptions floating_window_options(POINT corner, SIZE size) {
    return {.x = corner.x,
            .y = corner.y,
            .width = size.cx,
            .height = size.cy,
            .style = WS_POPUP,
            .extended_style = WS_EX_TOPMOST | WS_EX_TOOLWINDOW};
}

PopupWindow::PopupWindow(UiModule& ui_module, PopupKind kind, HWND owner, std::string_view title,
                         const PopupWindowOptions& options)
    : host_(ui_module), window_(create_popup_window(owner, title, options)) {
    if (window_) popup_kind_property.set(window_, kind);
}

PopupWindow::~PopupWindow() {
    if (IsWindow(window_)) DestroyWindow(window_);
}

bool PopupWindow::attach(const HostOptions& options, BackgroundRoutine background) {
    host_.host_on_background_paint(std::move(background));
    if (!host_.host_attach(window_, options)) return false;
    host_.host_on_message(popup_window_event);
    return true;
}

bool PopupWindow::attach_floating(int alpha, std::optional<COLORREF> colour,
                                  BackgroundRoutine background) {
    const HostOptions options{.colour = colour,
                              .caption = caption_none,
                              .alpha = alpha,
                              .shape = FrameShape::frameless,
                              .attach_flag = false,
                              .resizable = false,
                              .drag_by_client = false};
    if (!attach(options, std::move(background))) return false;
    clear_style_bits(window_, unwanted_floating_style);
    return true;
}

void PopupWindow::run() const {
    SetForegroundWindow(window_);
    process_messages_while_open(window_);
}

}  // namespace corvanta
