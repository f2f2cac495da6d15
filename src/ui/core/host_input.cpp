// From the window's mouse and keyboard messages to element events.

#include <algorithm>

#include "ui/core/host_window.h"

namespace corvanta {
namespace {

constexpr ElementHandle nobody = ElementHandle::none;

// A double click this near the top maximizes the window.
constexpr int caption_height = 30;
constexpr int thin_border = 8;
constexpr int wide_border = 10;

// Shows the sizing cursor of the edge at the point, and gives its WMSZ_ code; 0 for no edge.
UINT resize_edge_cursor(int x, int y, SIZE size) {
    const auto edge = [](UINT code, const wchar_t* cursor_id) {
        SetCursor(LoadCursorW(nullptr, cursor_id));
        return code;
    };
    const bool near_left = x < wide_border;
    const bool near_right = size.cx - x < wide_border;
    if (y < thin_border) {
        if (near_left) return edge(WMSZ_TOPLEFT, IDC_SIZENWSE);
        if (near_right) return edge(WMSZ_TOPRIGHT, IDC_SIZENESW);
        return edge(WMSZ_TOP, IDC_SIZENS);
    }
    if (size.cy - y < wide_border) {
        if (near_left) return edge(WMSZ_BOTTOMLEFT, IDC_SIZENESW);
        if (near_right) return edge(WMSZ_BOTTOMRIGHT, IDC_SIZENWSE);
        return edge(WMSZ_BOTTOM, IDC_SIZENS);
    }
    if (x < thin_border) return edge(WMSZ_LEFT, IDC_SIZEWE);
    if (near_right) return edge(WMSZ_RIGHT, IDC_SIZEWE);
    return 0;
}

bool is_visible(ElementHandle handle) {
    const UiElement* element = find_element(handle);
    return element && element->element_visible();
}

bool is_usable(ElementHandle handle) {
    return is_visible(handle) && !find_element(handle)->element_disabled();
}

bool is_focusable(ElementHandle handle) {
    const UiElement* element = find_element(handle);
    return element && element->element_focusable();
}

ElementType type_of(ElementHandle handle) {
    const UiElement* element = find_element(handle);
    return element ? element->element_type() : ElementType::none;
}

bool can_take_focus(ElementHandle element) {
    return is_usable(element) && is_focusable(element) &&
           type_of(element) != ElementType::caption_button;
}

ElementHandle top_level_of(ElementHandle handle) {
    const UiElement* element = find_element(handle);
    const bool has_parent = element && element->element_parent() != nobody;
    return has_parent ? top_level_of(element->element_parent()) : handle;
}

WPARAM to_upper(WPARAM character) {
    return character >= 'a' && character <= 'z' ? character - 'a' + 'A' : character;
}

}  // namespace

// The way of one input message. Any event on that way can end the attachment; from then on there
// are no elements and no routines left, and the remaining steps do nothing.
class HostWindowRecord::Routing {
public:
    Routing(HostWindowRecord& host, const Message& message)
        : host_(host.handle()), window_(host.window()), message_(message) {}

    void host_route_mouse() {
        if (state().paint_locks > 0 || host_resize_border()) return;
        if (input().capturing) return route_captured();

        const ElementHandle before = input().hovered;
        const ElementHandle target = element_under_mouse();
        if (before != target && is_visible(before)) leave(before, target);
        if (before != target && message_.id == WM_MOUSEMOVE) enter(target, before);
        // Unless a loop inside those events has moved the mouse on since.
        if (input().hovered == before) input().hovered = target;

        switch (message_.id) {
        case WM_LBUTTONDOWN: press(target); break;
        case WM_RBUTTONDOWN: tell(&Routines::right_down, target); break;
        case WM_RBUTTONUP: tell(&Routines::right_up, target); break;
        }
        dispatch_element_event(target, message_);
    }

    void on_mouse_leave() {
        state().leave_tracking = false;
        // A drag goes on outside the window.
        if (input().capturing && GetCapture() == window_) return;
        if (std::exchange(input().capturing, false)) input().pressed = nobody;
        const ElementHandle hovered = std::exchange(input().hovered, nobody);
        if (hovered == nobody) return;
        raise(hovered, EVENT_MOUSE_LEAVE, message_.lparam);
        tell(&Routines::leave, hovered);
    }

    void on_activate() {
        if (LOWORD(message_.wparam) != WA_INACTIVE) {
            return raise(input().pressed, EVENT_FOCUS_GAINED, message_.lparam);
        }
        raise(input().hovered, EVENT_MOUSE_LEAVE, message_.lparam);
        if (!std::exchange(input().capturing, false)) return;
        ReleaseCapture();
        raise(input().pressed, EVENT_FOCUS_LOST, message_.lparam);
    }

    void host_on_key_down() {
        const LRESULT answer = dispatch_element_event(input().focused, message_);
        const ElementHandle focused = input().focused;
        if (answer != not_handled && focused != nobody) return;

        if (message_.wparam == VK_TAB) return focus_next();
        if ((message_.wparam == VK_RETURN || message_.wparam == VK_SPACE) && is_usable(focused)) {
            message_ = {};
            click(focused, {EVENT_CLICKED});
        }
    }

    bool host_on_mnemonic() {
        dispatch_element_event(input().focused, message_);
        const auto& mnemonics = state().mnemonics;
        const auto found = std::ranges::find_if(mnemonics, [&](const MnemonicEntry& entry) {
            return to_upper(entry.character & 0xFF) == to_upper(message_.wparam) &&
                   is_usable(entry.element);
        });
        if (found == mnemonics.end()) return false;
        click(found->element, {EVENT_CLICKED});
        return true;
    }

private:
    State& state() {
        HostWindowRecord* host = find_host(host_);
        return host ? host->state_ : ended_;
    }

    Input& input() { return state().input; }
    bool is_double_click() const { return message_.wparam == DOUBLE_CLICK_MARKER; }
    int x() const { return low_word(message_.lparam); }
    int y() const { return high_word(message_.lparam); }
    ElementHandle element_under_mouse() { return element_hit_test(state().elements, x(), y()); }

    void raise(ElementHandle element, UINT event, LPARAM lparam) {
        dispatch_element_event(element, {event, message_.wparam, lparam});
    }

    void tell(HostRoutine Routines::*which, ElementHandle element) {
        const HostWindowRecord* host = find_host(host_);
        if (const HostRoutine routine = host ? host->routines_.*which : nullptr) {
            routine({window_, element, message_.wparam, message_.lparam, type_of(element)});
        }
    }

    void leave(ElementHandle element, ElementHandle next) {
        raise(element, EVENT_MOUSE_LEAVE, to_word(next));
        tell(&Routines::leave, element);
    }

    void enter(ElementHandle element, ElementHandle previous) {
        raise(element, EVENT_MOUSE_ENTER, to_word(previous));
        tell(&Routines::enter, element);
        if (HostWindowRecord* host = find_host(host_)) host->host_update_tooltip(element);
    }

    void click(ElementHandle element, const Message& event) {
        dispatch_element_event(element, event);
        tell(&Routines::click, element);
    }

    bool host_resize_border() {
        const bool sizing_message = message_.id == WM_MOUSEMOVE || message_.id == WM_LBUTTONDOWN;
        if (!*state().options.resizable || input().capturing || !sizing_message ||
            IsZoomed(window_)) {
            return false;
        }
        const UINT edge = resize_edge_cursor(x(), y(), state().size);
        if (!edge) return false;
        dispatch_element_event(std::exchange(input().hovered, nobody), {EVENT_MOUSE_LEAVE});
        if (message_.id == WM_LBUTTONDOWN) {
            SendMessageW(window_, WM_SYSCOMMAND, SC_SIZE + edge, GetMessagePos());
        }
        return true;
    }

    void route_captured() {
        const ElementHandle pressed = input().pressed;
        const auto marker = static_cast<WPARAM>(to_word(pressed));
        if (message_.id != WM_LBUTTONUP) {
            dispatch_element_event(pressed, {message_.id, marker, message_.lparam});
            return;
        }
        // The press ends before anyone hears of it: a routine that pumps messages, for a whole
        // collection perhaps, must leave the mouse free for the other elements.
        input().capturing = false;
        input().pressed = nobody;
        ReleaseCapture();
        dispatch_element_event(pressed, {WM_LBUTTONUP, marker, message_.lparam});
        tell(&Routines::element_up, pressed);

        const ElementHandle target = element_under_mouse();
        input().hovered = target;
        if (target == pressed) return click(pressed, {EVENT_CLICKED, marker, message_.lparam});
        if (!is_visible(pressed)) return;
        leave(pressed, target);
        enter(target, pressed);
    }

    void press(ElementHandle target) {
        focus_window(window_);
        if (target == nobody) {
            if (!is_double_click()) return drag_by_client();
            if (y() < caption_height) toggle_maximized();
            return;
        }
        const bool accepts =
            dispatch_element_event(target, {EVENT_QUERY_ACCEPT_PRESS}) != not_handled;
        if (accepts || is_focusable(target)) return take_press(target);
        if (is_double_click() && target == state().title_label && toggle_maximized()) return;
        drag_by_client();
    }

    void take_press(ElementHandle target) {
        tell(&Routines::element_down, target);
        if (!find_element(target)) return;
        input().capturing = true;
        input().pressed = target;
        if (is_focusable(target) && input().focused != target) {
            const ElementHandle before = std::exchange(input().focused, target);
            input().focus_frame = nobody;
            raise(before, EVENT_FOCUS_LOST, to_word(target));
            tell(&Routines::blur, before);
            raise(target, EVENT_FOCUS_GAINED, to_word(before));
            tell(&Routines::focus, target);
        }
        if (is_double_click()) tell(&Routines::double_click, target);
        if (input().capturing) SetCapture(window_);
    }

    void drag_by_client() {
        if (find_host(host_) && state().options.drag_by_client) {
            SendMessageW(window_, WM_NCLBUTTONDOWN, HTCAPTION, GetMessagePos());
        }
    }

    bool toggle_maximized() {
        if (!find_host(host_) || !(state().options.caption & caption_maximize)) return false;
        PostMessageW(window_, WM_SYSCOMMAND, IsZoomed(window_) ? SC_RESTORE : SC_MAXIMIZE, 0);
        return true;
    }

    // Only top-level elements take part, and the walk goes forward only.
    void focus_next() {
        const ElementList& elements = state().elements;
        const auto current = std::ranges::find(elements, top_level_of(input().focused));
        const std::size_t start = current == elements.end() ? 0 : current - elements.begin();
        for (std::size_t step = 1; step <= elements.size(); ++step) {
            const ElementHandle candidate = elements[(start + step) % elements.size()];
            if (can_take_focus(candidate)) {
                return find_host(host_)->host_set_focus_element(candidate, true);
            }
        }
    }

    HostHandle host_;
    HWND window_;
    Message message_;
    State ended_;
};

std::optional<LRESULT> HostWindowRecord::on_input_message(const Message& message) {
    switch (message.id) {
    case WM_ACTIVATE: Routing(*this, message).on_activate(); break;
    case WM_SETCURSOR: return on_set_cursor(reinterpret_cast<HWND>(message.wparam));
    case WM_KEYDOWN: Routing(*this, message).host_on_key_down(); break;
    case WM_SYSCHAR:
        if (Routing(*this, message).host_on_mnemonic()) return 0;
        break;
    case WM_SYSCOMMAND:
        // There is no menu bar to go to, and work that pumps messages would stand still in the
        // system's loop for it with nothing to show why. Alt+Space opens a menu that can be seen.
        if ((message.wparam & 0xFFF0) == SC_KEYMENU && message.lparam != ' ') return 0;
        break;
    case WM_KEYUP:
    case WM_CHAR:
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
    case WM_IME_COMPOSITION:
    case WM_COMMAND:
    case WM_MOUSEWHEEL: dispatch_element_event(state_.input.focused, message); break;
    case WM_MOUSEMOVE: track_mouse_leave(); [[fallthrough]];
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP: Routing(*this, message).host_route_mouse(); break;
    case WM_LBUTTONDBLCLK:
        SendMessageW(state_.window, WM_LBUTTONDOWN, DOUBLE_CLICK_MARKER, message.lparam);
        return 0;
    case WM_MOUSELEAVE: Routing(*this, message).on_mouse_leave(); break;
    }
    return {};
}

std::optional<LRESULT> HostWindowRecord::on_set_cursor(HWND under_mouse) const {
    if (under_mouse != state_.window) return {};
    const UiElement* hovered = find_element(state_.input.hovered);
    SetCursor(hovered && hovered->element_cursor() ? hovered->element_cursor() : state_.cursor);
    return TRUE;
}

void HostWindowRecord::track_mouse_leave() {
    if (state_.leave_tracking) return;
    TRACKMOUSEEVENT tracking{sizeof tracking, TME_LEAVE, state_.window, 0};
    state_.leave_tracking = TrackMouseEvent(&tracking);
}

void HostWindowRecord::host_set_focus_element(ElementHandle element, bool show_focus_frame) {
    if (element == state_.input.focused) return;
    if (element != nobody && (!can_take_focus(element) || ElementTarget(element).host() != this)) {
        return;
    }
    const ElementHandle before = std::exchange(state_.input.focused, element);
    state_.input.focus_frame = nobody;
    if (UiElement* loser = find_element(before)) {
        loser->element_send_event({EVENT_FOCUS_LOST, 0, to_word(element)});
    }
    // While the element lives, so does its host.
    UiElement* const winner = find_element(element);
    if (!winner || state_.input.focused != element) return;
    if (show_focus_frame) state_.input.focus_frame = element;
    winner->element_send_event({EVENT_FOCUS_GAINED, 0, to_word(before)});
}

void HostWindowRecord::host_set_mnemonic(ElementHandle element, unsigned character) {
    auto& mnemonics = state_.mnemonics;
    const auto entry = std::ranges::find(mnemonics, element, &MnemonicEntry::element);
    if (entry == mnemonics.end()) {
        if (character && find_element(element)) mnemonics.push_back({element, character});
    } else if (character) {
        entry->character = character;
    } else {
        mnemonics.erase(entry);
    }
}

}  // namespace corvanta
