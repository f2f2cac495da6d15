// The question that a close request of the main window leads to. It is not modal: a collection goes
// on behind it, and the mask over the main window is what keeps the user's clicks away.
#pragma once

#include "platform/form_window.h"
#include "ui/controls/text_button.h"
#include "ui/core/host_window.h"

namespace corvanta {

// Ends the program: every loop that pumps messages returns, and the objects are then released.
void exit_program();

// Destroys one overlay and takes it off `mask_overlays`, or all of them for null.
void remove_mask_overlays(HWND overlay = nullptr);

class ExitConfirmWindow {
public:
    explicit ExitConfirmWindow(UiModule& ui_module);

    // Masks the window, and asks on top of everything.
    void ask_over(HWND main_window);
    HWND exit_confirm_hwnd() const { return form_.window(); }

    HostWindowRecord ExitConfirmHost;
    TextButton ExitOkButton;
    TextButton ExitCancelButton;

private:
    void build_exit_confirm_window(HWND window);
    void on_exit_cancelled() const;

    FormWindow form_;
};

}  // namespace corvanta
