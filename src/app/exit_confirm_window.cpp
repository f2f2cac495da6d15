#include "app/exit_confirm_window.h"

#include <algorithm>
#include <utility>

#include "data/colours.h"
#include "platform/resource.h"
#include "ui/core/mask_overlay.h"

namespace corvanta {
namespace {

// However the question is closed, the main window must not stay covered.
bool uncover_on_close() {
    remove_mask_overlays();
    return true;
}

}  // namespace

void exit_program() {
    PostQuitMessage(0);
}

void remove_mask_overlays(HWND overlay) {
    std::vector<HWND>& overlays = mask_overlays();
    if (!overlay) {
        for (const HWND each : std::exchange(overlays, {}))
            mask_destroy(each);
        return;
    }
    if (const auto entry = std::ranges::find(overlays, overlay); entry != overlays.end())
        overlays.erase(entry);
    mask_destroy(overlay);
}

ExitConfirmWindow::ExitConfirmWindow(UiModule& ui_module)
    : ExitConfirmHost(ui_module),
      form_({.title = "提示信息",
             .width = 359,
             .height = 177,
             .created = [this](HWND window) { build_exit_confirm_window(window); },
             .may_close = uncover_on_close}) {}

void ExitConfirmWindow::ask_over(HWND main_window) {
    // The question that is open goes first, or the mask would freeze a picture of it.
    form_.destroy();
    mask_window(main_window);
    if (form_.load({.owner = main_window}))
        form_.always_on_top(true);
    else
        remove_mask_overlays();
}

void ExitConfirmWindow::build_exit_confirm_window(HWND window) {
    ExitConfirmHost.host_attach(window, {.background_image = resource_bytes("exit_confirm"),
                                         .colour = RGB(1, 0, 0),
                                         .caption = caption_close,
                                         .shape = FrameShape::small_window,
                                         .resizable = false,
                                         .blur_behind = false});
    const ButtonOptions look{.text_colour = grey_text};
    ExitOkButton.text_button_create(window, {80, 125, 70, 25}, "确 定", look);
    ExitOkButton.element_bind_click(exit_program);
    ExitCancelButton.text_button_create(window, {202, 125, 70, 25}, "取 消", look);
    ExitCancelButton.element_bind_click([this] { on_exit_cancelled(); });
    ExitConfirmHost.host_show(WindowAnimation::zoom);
    ExitConfirmHost.host_set_close_animation(WindowAnimation::swell);
}

void ExitConfirmWindow::on_exit_cancelled() const {
    form_.close();
    remove_mask_overlays();
}

}  // namespace corvanta
