// A top-level window described by a definition, which can be loaded any number of times.
//
// A form has no system frame or caption, a minimise box and no maximise box. It comes up hidden:
// its `created` routine fills it and shows it. A form has one window at most, so loading it while
// it is open replaces the window. Any routine may destroy the window, load it again, or destroy the
// FormWindow itself.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/notify_icon.h"
#include "platform/owned.h"

namespace corvanta {

enum class FormPosition { normal = 0, centred = 1, minimised = 2, maximised = 3 };

enum class TrayEvent { left_click = 1, double_click = 2, right_click = 3 };

struct FormDefinition {
    std::string title;
    int left = 50;  // where a window that is not centred comes up
    int top = 50;
    int width = 0;
    int height = 0;
    bool centred = true;
    UINT timer_period = 0;  // milliseconds; 0 never fires

    std::function<void(HWND window)> created;
    // Asked on a close request, but not when the window is destroyed or replaced.
    std::function<bool()> may_close;
    // Moved, minimised or restored.
    std::function<void()> position_changed;
    std::function<void(TrayEvent)> tray_event;
    std::function<void()> timer;
};

struct LoadOptions {
    HWND owner = nullptr;
    // Disables the thread's other windows, and returns once the window is gone or the program ends.
    bool modal = false;
};

class FormWindow {
public:
    // What the form's tray icon sends: wparam `tray_icon_id`, lparam the mouse message.
    static constexpr UINT tray_message = WM_APP + 1;
    static constexpr UINT tray_icon_id = 100;
    static constexpr UINT_PTR timer_id = 1;

    explicit FormWindow(FormDefinition definition) : definition_(std::move(definition)) {}
    FormWindow(const FormWindow&) = delete;
    FormWindow& operator=(const FormWindow&) = delete;
    ~FormWindow() { destroy(); }

    // False when the system makes no window.
    [[nodiscard]] bool load(const LoadOptions& options = {});
    // Posts a close request.
    void close() const;
    // At once, without asking `may_close`.
    void destroy();

    // Null while the form is not loaded; every operation below then does nothing.
    HWND window() const { return window_; }

    void title(std::string_view title) const;
    bool visible() const;
    void visible(bool visible) const;
    void always_on_top(bool on_top) const;
    // A window that is neither minimised nor maximised reads as `normal`, wherever it lies.
    FormPosition position() const;
    void position(FormPosition position) const;

    UINT timer_period() const { return timer_period_; }
    // Starts the period anew; 0 stops the timer.
    void timer_period(UINT milliseconds);

    // `picture` holds the bytes of a PNG file. The icon goes with the window.
    bool set_tray_icon(std::string_view picture, std::string_view tip);
    void remove_tray_icon();
    bool has_tray_icon() const { return tray_icon_.shown(); }

private:
    class ModalState;

    static LRESULT CALLBACK window_procedure(HWND, UINT, WPARAM, LPARAM);
    HWND create_window(HWND owner);
    LRESULT on_message(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
    void on_tray_message(UINT mouse_message) const;
    void end_modal_state() const;
    void let_go_of_window();

    FormDefinition definition_;
    HWND window_ = nullptr;
    UINT timer_period_ = 0;
    // Owned by the running `load`, which can outlast this object.
    std::weak_ptr<ModalState> modal_state_;
    Owned<HICON, DestroyIcon> tray_picture_;
    NotifyIcon tray_icon_;
};

}  // namespace corvanta
