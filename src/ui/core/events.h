// The library's own message protocol: the events that reach elements, the messages that a host
// window accepts, and the handles by which both name an element.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>

namespace corvanta {

// Names an element from its creation to its destruction, and never another one afterwards. Handles
// are even: an element's plain timer has the handle as its identifier, its transition timer the odd
// number after it.
enum class ElementHandle : std::uintptr_t { none = 0 };

// For the parameters of messages. A word from anywhere may be made a handle: it is only looked up.
constexpr std::intptr_t to_word(ElementHandle element) {
    return static_cast<std::intptr_t>(element);
}

constexpr ElementHandle to_handle(std::uintptr_t word) {
    return ElementHandle{word};
}

// A new even number for a handle or a ticket, above the identifiers of ordinary timers.
inline std::uintptr_t make_unique_word() {
    static std::uintptr_t last = 0x10000;
    return last += 2;
}

enum class ElementType {
    none = 0,
    caption_button = 1,
    text_button = 2,
    text_label = 3,
    picture_box = 4,
    list_view = 8,
    edit_box = 9,
    check_box = 10,
    progress_bar = 12,
    combo_box = 15,
    scroll_bar = 19,
    menu_item = 20,
    glow_button = 23,
};

// A window message or an element event.
struct Message {
    UINT id = 0;
    WPARAM wparam = 0;
    LPARAM lparam = 0;

    bool operator==(const Message&) const = default;
};

// What an event procedure or a message hook answers when it leaves the message to others.
inline constexpr LRESULT not_handled = -1;

// The wparam of the WM_LBUTTONDOWN that stands for a double click.
inline constexpr WPARAM DOUBLE_CLICK_MARKER = 10086;

// The lparam of the first four is the other element, the one that the focus or mouse left or
// reached.
inline constexpr UINT EVENT_FOCUS_GAINED = 10240;
inline constexpr UINT EVENT_FOCUS_LOST = 10241;
inline constexpr UINT EVENT_MOUSE_ENTER = 10242;
inline constexpr UINT EVENT_MOUSE_LEAVE = 10243;
inline constexpr UINT EVENT_CLICKED = 10244;
inline constexpr UINT EVENT_RESIZED = 10245;  // wparam width, lparam height
inline constexpr UINT EVENT_HIDDEN = 10246;
inline constexpr UINT EVENT_SHOWN = 10247;
// lparam: a `const TransitionFrame*`. Answer 1 after drawing the frame.
inline constexpr UINT EVENT_DRAW_TRANSITION_FRAME = 10248;
// Any answer lets an element that is not focusable take the press.
inline constexpr UINT EVENT_QUERY_ACCEPT_PRESS = 10250;
// Any answer keeps the host from halving the alpha of a disabled element.
inline constexpr UINT EVENT_QUERY_OWN_DISABLED_LOOK = 10254;
inline constexpr UINT EVENT_QUERY_HAS_FOCUS = 10260;  // answer 1 or 0
inline constexpr UINT EVENT_ALPHA_CHANGED = 10261;    // lparam: the new alpha
inline constexpr UINT EVENT_WINDOW_REPAINT = 10262;
inline constexpr UINT EVENT_TRANSITION_STARTED = 10263;
inline constexpr UINT EVENT_TRANSITION_FINISHED = 10264;

// Messages to a host window. No parameter is an address: a rectangle or an event waits in the host,
// and the message carries its ticket.
inline constexpr UINT HOST_MSG_REQUEST_FOCUS = EVENT_FOCUS_GAINED;  // lparam: the element
inline constexpr UINT HOST_MSG_REGISTER_MNEMONIC = 10251;  // wparam element, lparam character
inline constexpr UINT HOST_MSG_PRESENT_LAYERED = 10253;
inline constexpr UINT HOST_MSG_INVALIDATE_RECT = 10256;  // wparam `QueueKind`, lparam ticket
// wparam the element, lparam 1 to repaint. The host also dispatches it to the element.
inline constexpr UINT HOST_MSG_ELEMENT_MOVED = 10257;
inline constexpr UINT HOST_MSG_DELIVER_EVENT = 10258;  // wparam element, lparam ticket

// What a routine bound to an element is told.
struct ElementEvent {
    ElementHandle parent;  // none for a top-level element
    ElementHandle element;
    Message message;
};

using ElementRoutine = std::function<void(const ElementEvent&)>;

}  // namespace corvanta
