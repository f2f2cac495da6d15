/*
 * Finds the popup that a window owns, then reads its elements and pixels or points at its items.
 * Element positions count from the popup's corner, and screen positions come from its frame.
 * Pending messages are processed before a pixel or a screenshot is taken.
 */
#include "support/open_popup.h"

#include "platform/message_pump.h"

namespace corvanta {

HWND shown_popup(HWND owner) {
    HWND window = nullptr;
    // Each search goes on behind the last window found; when none is left, the null that ends the
    // loop is also the answer.
    while ((window = FindWindowExW(nullptr, window, ui_window_class, nullptr))) {
        const HostWindowRecord* host = host_record_of(window);
        if (host && !host->paint_lock() && IsWindowVisible(window) &&
            popup_kind_property.get(window) != PopupKind::none &&
            GetWindow(window, GW_OWNER) == owner) {
            break;
        }
    }
    return window;
}

RectF OpenPopup::rect() const {
    RECT frame{};
    GetWindowRect(window, &frame);
    return rect_to_rectf(frame);
}

std::vector<UiElement*> OpenPopup::elements(ElementType type) const {
    std::vector<UiElement*> found;
    for (const ElementHandle handle : host_record_of(window)->elements()) {
        UiElement* element = find_element(handle);
        if (element->element_type() == type) found.push_back(element);
    }
    return found;
}

void OpenPopup::point_at_item(int number) const {
    const RECT frame = rectf_to_rect(rect());
    // With the frame at (300, 200) and the item at (2, 30), the pointer goes to (312, 240) and the
    // message carries (12, 40).
    const POINT point{item(number).element_left() + 10, item(number).element_top() + 10};
    SetCursorPos(frame.left + point.x, frame.top + point.y);
    SendMessageW(window, WM_MOUSEMOVE, 0, MAKELPARAM(point.x, point.y));
}

Argb OpenPopup::pixel(int x, int y) const {
    process_messages();
    return bitmap_pixel(host_record_of(window)->composite()->bitmap(), x, y);
}

void OpenPopup::screenshot(std::wstring_view name) const {
    process_messages();
    save_screenshot(*host_record_of(window), name);
}

void with_popup(HWND owner, const std::function<void()>& open, const PopupRoutine& act) {
    // Must exist before `open` is called, which may not return until the popup has closed.
    const WhenReady shown([&] { return shown_popup(owner) != nullptr; },
                          [&] { act(OpenPopup(shown_popup(owner))); });
    open();
}

}  // namespace corvanta
