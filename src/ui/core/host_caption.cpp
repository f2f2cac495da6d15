// The caption that the host draws in place of the system's, and the tooltip.

#include <windows.h>

#include <commctrl.h>

#include "platform/text.h"
#include "ui/core/host_window.h"

namespace corvanta {
namespace {

constexpr RectF icon_rect = {11, 11, 16, 16};
constexpr int button_top = 7;
constexpr int button_height = 19;
constexpr int button_width = 28;
constexpr int close_button_width = 39;

// A maximized window hangs over the work area by its shadow and frame.
constexpr int maximized_overhang = 7;
constexpr int widest_tooltip = 1024;

TOOLINFOW tool_of(HWND window) {
    // The size that both versions of the common controls accept.
    return {.cbSize = TTTOOLINFOW_V2_SIZE, .uFlags = TTF_SUBCLASS, .hwnd = window};
}

}  // namespace

void HostWindowRecord::create_caption_parts() {
    const HostHandle self = state_.handle;
    const HWND window = state_.window;
    const CaptionFlags caption = state_.options.caption;
    if (caption == caption_shadow) return;
    if (!caption_parts_) caption_parts_ = module_.make_caption_parts();

    // Asking for the icon or the title sends a message too.
    const HICON icon = caption & caption_icon ? window_icon(window, IconSize::little) : nullptr;
    if (find_host(self) && (caption & caption_icon))
        caption_parts_->create_icon(window, icon_rect, icon);
    if (find_host(self) && (caption & caption_title)) {
        const std::string title = module_.window_title_text(window);
        if (!find_host(self)) return;
        const ElementHandle label = caption_parts_->create_title(window, {0, 9, 0, 18}, title);
        if (find_host(self)) state_.title_label = label;
    }
    for (CaptionFlags kind = caption_close; kind <= caption_settings; kind *= 2) {
        if (!find_host(self) || !(caption & kind)) continue;
        const int width = kind == caption_close ? close_button_width : button_width;
        const ElementHandle button = caption_parts_->create_button(
            window, make_rectf(0, button_top, width, button_height), kind);
        if (find_host(self)) state_.caption_buttons.push_back(button);
    }
}

void HostWindowRecord::host_layout_caption() {
    const CaptionFlags caption = state_.options.caption;
    const ElementHandle title = state_.title_label;
    int edge = state_.size.cx - (caption & caption_close ? 17 : 5);
    for (const ElementHandle handle : ElementList(state_.caption_buttons)) {
        edge -= button_width;
        if (UiElement* button = find_element(handle)) button->element_move({edge, button_top});
    }
    if (UiElement* label = find_element(title)) {
        const int left = caption & caption_icon ? 28 : 11;
        label->element_move({left, 10, edge - left, 20});
    }
}

void HostWindowRecord::limit_window_size(MINMAXINFO& limits) const {
    const WorkArea area = work_area_rect();
    limits.ptMaxSize = {area.width + 2 * maximized_overhang, area.height + 2 * maximized_overhang};
    limits.ptMaxPosition = {area.left - maximized_overhang, area.top - maximized_overhang};

    const CaptionFlags caption = state_.options.caption;
    const int buttons = button_width * static_cast<int>(state_.caption_buttons.size()) +
                        (caption & caption_close ? close_button_width - button_width : 0);
    limits.ptMinTrackSize = caption == caption_shadow ? POINT{21, 20} : POINT{buttons + 36, 38};
}

void HostWindowRecord::create_tooltip_window() {
    InitCommonControls();
    state_.tooltip_window.reset(CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                                                WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, 0, 0, 0, 0,
                                                nullptr, nullptr, nullptr, nullptr));
    SendMessageW(tooltip_window(), TTM_SETMAXTIPWIDTH, 0, widest_tooltip);
}

void HostWindowRecord::remove_tooltip() {
    const TOOLINFOW tool = tool_of(state_.window);
    SendMessageW(tooltip_window(), TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

void HostWindowRecord::host_update_tooltip(ElementHandle handle,
                                           std::optional<std::string_view> text) {
    const UiElement* const element = find_element(handle);
    if (!element) return;
    std::wstring tip = text_to_utf16(text.value_or(element->element_title()));
    TOOLINFOW tool = tool_of(state_.window);
    tool.rect = rectf_to_rect(element->element_rect());
    tool.lpszText = tip.data();

    const HWND tooltip = tooltip_window();
    remove_tooltip();
    if (!tip.empty()) SendMessageW(tooltip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

}  // namespace corvanta
