#include "platform/form_window.h"

#include <utility>
#include <vector>

#include "platform/fatal.h"
#include "platform/message_pump.h"
#include "platform/modal_input.h"
#include "platform/resource.h"
#include "platform/text.h"

namespace corvanta {
namespace {

constexpr const wchar_t* form_class = L"CorvantaForm";
constexpr DWORD form_style = WS_POPUP | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
constexpr DWORD icon_format_version = 0x30000;

HICON program_icon(int size_metric) {
    const int size = GetSystemMetrics(size_metric);
    const HANDLE icon = LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(program_icon_id),
                                   IMAGE_ICON, size, size, LR_DEFAULTCOLOR);
    return icon ? static_cast<HICON>(icon) : LoadIconW(nullptr, IDI_APPLICATION);
}

ATOM register_form_class(WNDPROC procedure) {
    const WNDCLASSEXW window_class{.cbSize = sizeof window_class,
                                   .style = CS_DBLCLKS,
                                   .lpfnWndProc = procedure,
                                   .hInstance = GetModuleHandleW(nullptr),
                                   .hIcon = program_icon(SM_CXICON),
                                   .hCursor = LoadCursorW(nullptr, IDC_ARROW),
                                   .lpszClassName = form_class,
                                   .hIconSm = program_icon(SM_CXSMICON)};
    return RegisterClassExW(&window_class);
}

POINT centred_origin(int width, int height) {
    return {(GetSystemMetrics(SM_CXSCREEN) - width) / 2,
            (GetSystemMetrics(SM_CYSCREEN) - height) / 2};
}

void centre_window(HWND window) {
    RECT rect;
    if (!GetWindowRect(window, &rect)) return;
    const POINT origin = centred_origin(rect.right - rect.left, rect.bottom - rect.top);
    SetWindowPos(window, nullptr, origin.x, origin.y, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Takes a copy, because the routine may destroy the form that holds it.
template <typename... Arguments>
void raise_event(std::function<void(Arguments...)> routine, Arguments... arguments) {
    if (routine) routine(arguments...);
}

void request_close(HWND window, std::function<bool()> may_close) {
    if (!may_close || may_close()) DestroyWindow(window);
}

}  // namespace

// Keeps the thread's shown windows from taking input, at the longest for as long as it lives.
class FormWindow::ModalState {
public:
    ModalState() {
        for (const HWND window : thread_windows()) {
            if (!IsWindowVisible(window) || !IsWindowEnabled(window)) continue;
            disabled_.push_back(window);
            EnableWindow(window, FALSE);
        }
    }

    ModalState(const ModalState&) = delete;
    ModalState& operator=(const ModalState&) = delete;

    ~ModalState() {
        enable_windows();
        if (IsWindowVisible(active_)) SetActiveWindow(active_);
    }

    void enable_windows() {
        for (const HWND window : std::exchange(disabled_, {}))
            EnableWindow(window, TRUE);
    }

private:
    HWND active_ = GetActiveWindow();
    std::vector<HWND> disabled_;
};

bool FormWindow::load(const LoadOptions& options) {
    destroy();
    const HWND window = create_window(options.owner);
    if (!window) return false;
    timer_period(definition_.timer_period);

    const auto modal_state = options.modal ? std::make_shared<ModalState>() : nullptr;
    modal_state_ = modal_state;
    raise_event(definition_.created, window);
    if (options.modal) process_messages_while_open(window);
    return true;
}

HWND FormWindow::create_window(HWND owner) {
    [[maybe_unused]] static const ATOM registered = register_form_class(window_procedure);
    const POINT origin = definition_.centred ? centred_origin(definition_.width, definition_.height)
                                             : POINT{definition_.left, definition_.top};
    window_ = CreateWindowExW(0, form_class, text_to_utf16(definition_.title).c_str(), form_style,
                              origin.x, origin.y, definition_.width, definition_.height, owner,
                              nullptr, GetModuleHandleW(nullptr), nullptr);
    if (window_) SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    return window_;
}

void FormWindow::close() const {
    if (window_) PostMessageW(window_, WM_CLOSE, 0, 0);
}

void FormWindow::destroy() {
    const HWND window = window_;
    if (!window) return;
    let_go_of_window();
    DestroyWindow(window);
}

// Before the window leaves the screen: Windows then activates the next window that is enabled,
// which would be another program's.
void FormWindow::end_modal_state() const {
    if (const auto state = modal_state_.lock()) state->enable_windows();
}

void FormWindow::let_go_of_window() {
    end_modal_state();
    remove_tray_icon();
    SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    window_ = nullptr;
    timer_period_ = 0;
}

void FormWindow::title(std::string_view title) const {
    if (window_) SetWindowTextW(window_, text_to_utf16(title).c_str());
}

bool FormWindow::visible() const {
    return IsWindowVisible(window_);
}

void FormWindow::visible(bool visible) const {
    if (window_) ShowWindow(window_, visible ? SW_SHOW : SW_HIDE);
}

void FormWindow::always_on_top(bool on_top) const {
    if (!window_) return;
    SetWindowPos(window_, on_top ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

FormPosition FormWindow::position() const {
    if (IsIconic(window_)) return FormPosition::minimised;
    return IsZoomed(window_) ? FormPosition::maximised : FormPosition::normal;
}

void FormWindow::position(FormPosition position) const {
    const HWND window = window_;
    if (!window) return;
    if (position == FormPosition::minimised) {
        ShowWindow(window, SW_MINIMIZE);
    } else if (position == FormPosition::maximised) {
        ShowWindow(window, SW_MAXIMIZE);
    } else {
        if (IsIconic(window) || IsZoomed(window)) ShowWindow(window, SW_SHOWNORMAL);
        if (position == FormPosition::centred) centre_window(window);
    }
}

void FormWindow::timer_period(UINT milliseconds) {
    if (!window_) return;
    timer_period_ = milliseconds;
    if (milliseconds > 0)
        SetTimer(window_, timer_id, milliseconds, nullptr);
    else
        KillTimer(window_, timer_id);
}

bool FormWindow::set_tray_icon(std::string_view picture, std::string_view tip) {
    remove_tray_icon();
    std::vector<BYTE> bytes(picture.begin(), picture.end());
    if (!window_ || bytes.empty()) return false;
    tray_picture_.reset(CreateIconFromResourceEx(bytes.data(), static_cast<DWORD>(bytes.size()),
                                                 TRUE, icon_format_version, 0, 0, LR_DEFAULTCOLOR));
    if (!tray_picture_) return false;
    return tray_icon_.add(
        window_,
        {.id = tray_icon_id, .message = tray_message, .icon = tray_picture_.get(), .tip = tip});
}

void FormWindow::remove_tray_icon() {
    tray_icon_.remove();
    tray_picture_.reset();
}

LRESULT CALLBACK FormWindow::window_procedure(HWND window, UINT message, WPARAM wparam,
                                              LPARAM lparam) {
    return without_exceptions([&] {
        auto* form = reinterpret_cast<FormWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        return form ? form->on_message(window, message, wparam, lparam)
                    : DefWindowProcW(window, message, wparam, lparam);
    });
}

// Nothing of the form is touched after one of its routines has run.
LRESULT FormWindow::on_message(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_CLOSE: request_close(window, definition_.may_close); return 0;
    case WM_DESTROY: let_go_of_window(); return 0;
    case WM_MOVE:
    case WM_SIZE: raise_event(definition_.position_changed); return 0;
    case WM_TIMER:
        // A tick can still be in the queue when the timer is stopped.
        if (wparam == timer_id && timer_period_ > 0) raise_event(definition_.timer);
        return 0;
    case tray_message: on_tray_message(LOWORD(lparam)); return 0;
    case WM_WINDOWPOSCHANGING:
        if (reinterpret_cast<const WINDOWPOS*>(lparam)->flags & SWP_HIDEWINDOW) end_modal_state();
        break;
    }
    if (message == NotifyIcon::taskbar_created_message()) NotifyIcon::restore_icons_of(window);
    return DefWindowProcW(window, message, wparam, lparam);
}

void FormWindow::on_tray_message(UINT mouse_message) const {
    switch (mouse_message) {
    case WM_LBUTTONUP: return raise_event(definition_.tray_event, TrayEvent::left_click);
    case WM_LBUTTONDBLCLK: return raise_event(definition_.tray_event, TrayEvent::double_click);
    case WM_RBUTTONUP:
    case WM_CONTEXTMENU: return raise_event(definition_.tray_event, TrayEvent::right_click);
    }
}

}  // namespace corvanta
