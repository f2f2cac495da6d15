#include "ui/core/host_window.h"

#include <commctrl.h>

#include <algorithm>
#include <unordered_map>

#include "platform/fatal.h"

namespace corvanta {
namespace {

constexpr DWORD system_frame_styles = WS_DLGFRAME | WS_BORDER;

std::unordered_map<HostHandle, HostWindowRecord*> attached_hosts;

CaptionFlags completed_caption(HWND window, CaptionFlags caption) {
    if (caption & caption_from_style) {
        caption |= caption_icon | caption_title | caption_close;
        if (has_style_bits(window, WS_MAXIMIZEBOX)) caption |= caption_maximize;
        if (has_style_bits(window, WS_MINIMIZEBOX)) caption |= caption_minimize;
    }
    return caption | caption_shadow;
}

HostOptions completed_options(HWND window, HostOptions options, unsigned os_major_version) {
    options.background_image = {};
    options.caption = completed_caption(window, options.caption);
    if (options.alpha) options.alpha = std::clamp(*options.alpha, 0, 255);
    options.resizable = options.resizable.value_or(has_style_bits(window, WS_THICKFRAME));
    options.blur_behind = options.blur_behind ? *options.blur_behind && options.alpha
                                              : os_major_version == glass_os_version;
    return options;
}

// Takes what a ticket stands for out of its table.
template <typename Entry>
std::optional<Entry> redeem(std::map<LPARAM, Entry>& pending, LPARAM ticket) {
    auto node = pending.extract(ticket);
    return node ? std::optional(node.mapped()) : std::nullopt;
}

template <typename Entry>
LPARAM deposit(std::map<LPARAM, Entry>& pending, const Entry& entry) {
    return pending.emplace(make_unique_word(), entry).first->first;
}

// One message serves for any number of requests, and Windows drops those beyond 10,000.
template <typename Entry>
bool is_pending(const std::map<LPARAM, Entry>& pending, const Entry& entry) {
    return std::ranges::any_of(pending, [&](const auto& each) { return each.second == entry; });
}

}  // namespace

HostWindowRecord* find_host(HostHandle host) {
    const auto found = attached_hosts.find(host);
    return found == attached_hosts.end() ? nullptr : found->second;
}

HostWindowRecord* host_record_of(HWND window) {
    const auto handle = reinterpret_cast<std::uintptr_t>(GetPropW(window, host_property));
    HostWindowRecord* const host = find_host(HostHandle{handle});
    // The windows of a second copy of the program carry the same numbers.
    return host && host->window() == window ? host : nullptr;
}

bool HostWindowRecord::host_attach(HWND window, const HostOptions& options) {
    if (state_.window || !IsWindow(window) || host_record_of(window)) return false;
    const std::uintptr_t word = make_unique_word();
    if (!SetWindowSubclass(window, subclass_procedure, 0, word)) return false;

    const HostHandle self{word};
    state_.window = window;
    state_.handle = self;
    state_.options = completed_options(window, options, module_.os_major_version());
    state_.cursor = module_.default_cursor();
    state_.size = window_size(window);
    host_recreate_graphics();
    attached_hosts[self] = this;
    SetPropW(window, host_property, reinterpret_cast<HANDLE>(word));
    create_tooltip_window();

    {
        // Each of these steps sends messages, and so runs the routines of an earlier window.
        const PaintLock lock(*this);
        if (options.caption != caption_none) set_style_bits(window, WS_SYSMENU);
        if (find_host(self)) take_over_window_style();
        if (find_host(self)) create_caption_parts();
        if (find_host(self)) {
            host_repaint_window({options.background_image, options.colour, Presentation::later});
        }
    }
    if (find_host(self) && layered()) host_redraw_background();
    return find_host(self);
}

void HostWindowRecord::take_over_window_style() {
    const HWND window = state_.window;
    const HostOptions options = state_.options;
    DWORD unwanted = system_frame_styles | WS_THICKFRAME;
    if (!(options.caption & caption_minimize)) unwanted |= WS_MINIMIZEBOX;
    if (!(options.caption & caption_maximize)) unwanted |= WS_MAXIMIZEBOX;
    clear_style_bits(window, unwanted);
    // The system sizes only a window with a thick frame, although none of it is left to see.
    set_style_bits(window, *options.resizable ? WS_POPUP | WS_THICKFRAME : WS_POPUP);
    if (options.alpha) set_style_bits(window, WS_EX_LAYERED, StyleWord::extended);
    SetWindowPos(window, nullptr, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void HostWindowRecord::host_detach() {
    if (!state_.window || state_.detaching) return;
    const HWND window = state_.window;
    state_.detaching = true;
    ++state_.paint_locks;
    RemoveWindowSubclass(window, subclass_procedure, 0);

    render_queue_.render_queue_clear();
    destroy_sibling_chain(state_.members);
    remove_tooltip();
    KillTimer(window, static_cast<UINT_PTR>(state_.handle));
    if (GetCapture() == window) ReleaseCapture();

    RemovePropW(window, host_property);
    attached_hosts.erase(state_.handle);
    state_ = {};
}

void HostWindowRecord::host_set_cursor(const wchar_t* cursor_id) {
    state_.cursor = LoadCursorW(nullptr, cursor_id);
}

LRESULT CALLBACK HostWindowRecord::subclass_procedure(HWND window, UINT id, WPARAM wparam,
                                                      LPARAM lparam, UINT_PTR, DWORD_PTR handle) {
    return without_exceptions([&]() -> LRESULT {
        HostWindowRecord* const host = find_host(HostHandle{handle});
        if (const auto answer =
                host ? host->host_window_proc({id, wparam, lparam}) : std::nullopt) {
            return *answer;
        }
        return IsWindow(window) ? DefSubclassProc(window, id, wparam, lparam) : 0;
    });
}

// No answer passes the message on to the window's own procedure.
std::optional<LRESULT> HostWindowRecord::host_window_proc(const Message& message) {
    if (message.id == WM_TIMER && step_animation(message.wparam)) return 0;
    const HostHandle self = state_.handle;
    const HWND window = state_.window;
    const MessageRoutine hook = routines_.message;
    const LRESULT hook_answer = hook ? hook(window, message) : not_handled;
    // Whatever the hook says, the host must not outlast its window.
    if (message.id == WM_DESTROY && find_host(self)) host_detach();
    if (hook_answer != not_handled) {
        if (find_host(self)) forget_ticket(message);
        return hook_answer;
    }
    if (!find_host(self)) return {};

    switch (message.id) {
    case WM_SIZE: host_on_size(message.wparam); return {};
    case WM_SETTEXT: return on_set_text(message);
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: host_paint_message(); return {};
    case WM_CLOSE:
        if (state_.closing) return 0;
        on_close();
        return {};
    case WM_NCACTIVATE: return 1;
    case WM_GETMINMAXINFO:
        limit_window_size(*reinterpret_cast<MINMAXINFO*>(message.lparam));
        return 0;
    case WM_STYLECHANGED: clear_style_bits(window, system_frame_styles); return {};
    case WM_NCCALCSIZE: return message.wparam ? std::optional<LRESULT>(1) : std::nullopt;
    case WM_TIMER: on_timer(message); return {};
    default: return on_host_message(message);
    }
}

std::optional<LRESULT> HostWindowRecord::on_host_message(const Message& message) {
    const ElementHandle element = to_handle(message.wparam);
    switch (message.id) {
    case HOST_MSG_REQUEST_FOCUS:
        if (message.lparam) host_set_focus_element(to_handle(message.lparam));
        return {};
    case HOST_MSG_REGISTER_MNEMONIC:
        host_set_mnemonic(element, static_cast<unsigned>(message.lparam));
        return 1;
    case HOST_MSG_PRESENT_LAYERED: host_redraw_background(); return {};
    case HOST_MSG_INVALIDATE_RECT:
        if (const auto area = redeem(state_.pending_rects, message.lparam)) {
            host_invalidate_element(*area, static_cast<QueueKind>(message.wparam));
        }
        return 0;
    case HOST_MSG_ELEMENT_MOVED: return on_element_moved(element, message.lparam == 1);
    case HOST_MSG_DELIVER_EVENT: {
        const auto event = redeem(state_.pending_events, message.lparam);
        return event ? dispatch_element_event(element, event->message) : 0;
    }
    default: return on_input_message(message);
    }
}

LRESULT HostWindowRecord::on_set_text(const Message& message) {
    const HostHandle self = state_.handle;
    const LRESULT answer =
        DefSubclassProc(state_.window, message.id, message.wparam, message.lparam);
    if (answer == TRUE && find_host(self) && find_element(state_.title_label)) {
        const auto title = reinterpret_cast<const wchar_t*>(message.lparam);
        caption_parts_->set_title(title ? title : L"");
    }
    return answer;
}

void HostWindowRecord::on_close() {
    const HostHandle self = state_.handle;
    state_.closing = true;
    host_close_animation();
    if (find_host(self)) ShowWindow(state_.window, SW_HIDE);
    if (!find_host(self)) return;
    state_.closing = false;
    // The window's own procedure may yet refuse to close, and show the window again.
    if (layered()) return host_redraw_background();
    clear_style_bits(state_.window, WS_EX_LAYERED, StyleWord::extended);
}

// False for any timer but that of the fade-in or of a transition. Those two are the host's own: a
// hook that swallowed them would leave the window half painted.
bool HostWindowRecord::step_animation(WPARAM timer) {
    if (HostHandle{timer} == state_.handle) {
        host_fade_in_step();
        return true;
    }
    UiElement* const element = find_element(to_handle(timer - 1));
    if (!element || element->element_host() != this) return false;
    element->element_transition_step();
    return true;
}

void HostWindowRecord::on_timer(const Message& message) {
    const ElementHandle element = to_handle(message.wparam);
    if (ElementTarget(element).host() == this) dispatch_element_event(element, message);
}

void HostWindowRecord::host_on_size(WPARAM kind) {
    const SIZE size = window_size(state_.window);
    if (kind == SIZE_MINIMIZED) return;
    // What changed while the window was minimised has been composed, but not presented.
    if (size.cx == state_.size.cx && size.cy == state_.size.cy) return host_redraw_background();

    const HostHandle self = state_.handle;
    {
        // The new surfaces are blank until the whole window is painted.
        const PaintLock lock(*this);
        state_.size = size;
        host_recreate_graphics();
        if (const ResizedRoutine routine = routines_.resized)
            routine(state_.window, size.cx, size.cy);
        if (!find_host(self)) return;
        host_repaint_window({.presentation = Presentation::later, .repaint_events = false});
    }
    if (find_host(self)) host_redraw_background();
}

LRESULT HostWindowRecord::on_element_moved(ElementHandle handle, bool repaint) {
    const HostHandle self = state_.handle;
    dispatch_element_event(handle, {HOST_MSG_ELEMENT_MOVED});
    const UiElement* const element = find_element(handle);
    if (!repaint || !element || element->element_host() != find_host(self)) return 1;

    const bool locked = paint_lock();
    for (const RectF& area : {element->element_previous_rect(), element->element_rect()}) {
        if (find_host(self)) host_repaint_area(area);
    }
    return locked ? 0 : 1;
}

LRESULT HostWindowRecord::send_element_event(ElementHandle element, const Message& message) {
    const HostHandle self = state_.handle;
    const LPARAM ticket = deposit(state_.pending_events, {element, message});
    const LRESULT answer =
        SendMessageW(state_.window, HOST_MSG_DELIVER_EVENT, to_word(element), ticket);
    if (find_host(self)) state_.pending_events.erase(ticket);
    return answer;
}

void HostWindowRecord::post_event(ElementHandle element, const Message& message) {
    const LPARAM ticket = deposit(state_.pending_events, {element, message});
    if (!PostMessageW(state_.window, HOST_MSG_DELIVER_EVENT, to_word(element), ticket)) {
        state_.pending_events.erase(ticket);
    }
}

void HostWindowRecord::post_event_once(ElementHandle element, const Message& message) {
    if (!is_pending(state_.pending_events, {element, message})) post_event(element, message);
}

void HostWindowRecord::send_invalidate_rect(const RectF& area) {
    const HostHandle self = state_.handle;
    const LPARAM ticket = deposit(state_.pending_rects, area);
    SendMessageW(state_.window, HOST_MSG_INVALIDATE_RECT, static_cast<WPARAM>(QueueKind::append),
                 ticket);
    if (find_host(self)) state_.pending_rects.erase(ticket);
}

void HostWindowRecord::post_invalidate_rect(const RectF& area) {
    if (state_.detaching || is_pending(state_.pending_rects, area)) return;
    const LPARAM ticket = deposit(state_.pending_rects, area);
    if (!PostMessageW(state_.window, HOST_MSG_INVALIDATE_RECT,
                      static_cast<WPARAM>(QueueKind::at_once), ticket)) {
        state_.pending_rects.erase(ticket);
    }
}

// What a swallowed message stood for is no longer on its way, and must not hold the next one back.
void HostWindowRecord::forget_ticket(const Message& message) {
    if (message.id == HOST_MSG_DELIVER_EVENT) state_.pending_events.erase(message.lparam);
    if (message.id == HOST_MSG_INVALIDATE_RECT) state_.pending_rects.erase(message.lparam);
}

void HostWindowRecord::forget_element(ElementHandle element) {
    std::erase(state_.members, element);
    host_set_mnemonic(element, 0);
    Input& input = state_.input;
    const bool held_the_mouse = input.pressed == element && std::exchange(input.capturing, false);
    for (ElementHandle* role :
         {&input.focused, &input.focus_frame, &input.hovered, &input.pressed}) {
        if (*role == element) *role = ElementHandle::none;
    }
    if (held_the_mouse) ReleaseCapture();
}

}  // namespace corvanta
