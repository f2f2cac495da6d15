#include "ui/core/element.h"

#include <algorithm>
#include <ranges>
#include <unordered_map>

#include "ui/core/host_window.h"

namespace corvanta {
namespace {

std::unordered_map<ElementHandle, UiElement*> created_elements;

bool lies_within(ElementHandle element, ElementHandle ancestor) {
    for (const UiElement* at = find_element(element); at; at = find_element(at->element_parent())) {
        if (at->element_handle() == ancestor) return true;
    }
    return false;
}

bool binding_matches(UINT bound, const Message& message) {
    if (bound != WM_LBUTTONDBLCLK) return bound == message.id;
    return message.id == WM_LBUTTONDOWN && message.wparam == DOUBLE_CLICK_MARKER;
}

}  // namespace

HostWindowRecord* ElementTarget::host() const {
    const UiElement* element = find_element(parent);
    return element ? element->element_host() : host_record_of(window);
}

UiModule* ElementTarget::ui_module() const {
    const HostWindowRecord* target_host = host();
    return target_host ? &target_host->ui_module() : nullptr;
}

UiElement::~UiElement() {
    element_destroy();
}

ElementHandle UiElement::element_create(const ElementTarget& target, const RectF& rect,
                                        ElementType type, const ElementOptions& options) {
    if (element_created()) return record_.handle;
    HostWindowRecord* const host = target.host();
    if (!host || host->state_.detaching) return ElementHandle::none;

    const ElementHandle self = to_handle(make_unique_word());
    record_ = {
        .window = host->window(),
        .host = host,
        .handle = self,
        .parent = target.parent,
        .type_code = type,
        .rect = rect,
        .previous_rect = rect,
        .visible = options.visible,
        .focusable = options.focusable,
        .painting = true,
        .cursor = options.cursor_id ? LoadCursorW(nullptr, options.cursor_id) : nullptr,
        .alpha = 255,
        .buffer = Canvas(static_cast<int>(rect.width), static_cast<int>(rect.height)),
        .transition_frames = options.transition_frames,
        .transition_interval = options.transition_interval,
        .transition_kind = options.transition_kind,
    };
    created_elements[self] = this;
    host->state_.members.push_back(self);
    sibling_list().push_back(self);

    const auto buffer = reinterpret_cast<WPARAM>(element_back_buffer());
    const auto graphics = reinterpret_cast<LPARAM>(element_graphics());
    element_send_event({WM_CREATE, buffer, graphics});
    if (find_element(self)) element_send_event({WM_PAINT, buffer, graphics});
    return find_element(self) ? self : ElementHandle::none;
}

// A routine that runs on the way may free the host or this object. That comes here again and ends
// the element, so that it outlasts neither; the first call then finds nothing left to do.
void UiElement::element_destroy() {
    if (!element_created()) return;
    const ElementHandle self = record_.handle;
    record_.visible = false;
    element_invalidate();

    destroy_sibling_chain(record_.children);
    if (!find_element(self)) return;
    if (!std::exchange(record_.told_of_destruction, true)) element_proc({WM_DESTROY});
    if (!find_element(self)) return;

    HostWindowRecord& host = *record_.host;
    stop_transition();
    stop_element_timer();
    element_unlink();
    created_elements.erase(self);
    record_ = {};
    // Last, because releasing the mouse sends a message.
    host.forget_element(self);
}

UiModule* UiElement::element_module() const {
    return record_.host ? &record_.host->ui_module() : nullptr;
}

void UiElement::element_set_parent(ElementHandle parent) {
    if (!element_created() || parent == record_.parent) return;
    if (parent != ElementHandle::none &&
        (ElementTarget(parent).host() != record_.host || lies_within(parent, record_.handle))) {
        return;
    }
    element_unlink();
    record_.parent = parent;
    element_z_order();
}

void UiElement::element_z_order(ZOrder position, bool redraw) {
    if (!element_created()) return;
    element_unlink();
    ElementList& siblings = sibling_list();
    siblings.insert(position == ZOrder::bottom ? siblings.begin() : siblings.end(), record_.handle);
    if (redraw) element_invalidate();
}

void UiElement::element_unlink() {
    if (element_created()) std::erase(sibling_list(), record_.handle);
}

ElementList& UiElement::sibling_list() {
    UiElement* const parent = find_element(record_.parent);
    return parent ? parent->record_.children : record_.host->state_.elements;
}

void UiElement::element_rect(const RectF& rect) {
    element_move({static_cast<int>(rect.x), static_cast<int>(rect.y), static_cast<int>(rect.width),
                  static_cast<int>(rect.height)});
}

void UiElement::element_move(const ElementMove& move) {
    const RectF before = record_.rect;
    const int width = move.width.value_or(element_width());
    const int height = move.height.value_or(element_height());
    const RectF after =
        make_rectf(move.x.value_or(element_left()), move.y.value_or(element_top()), width, height);
    if (after == before) return;
    record_.previous_rect = before;
    record_.rect = after;
    if (!element_created()) return;

    const ElementHandle self = record_.handle;
    shift_subtree(after.x - before.x, after.y - before.y);
    if (after.width != before.width || after.height != before.height) {
        record_.buffer = Canvas(width, height);
        for (const UINT event : {EVENT_RESIZED, UINT{WM_PAINT}}) {
            element_send_event({event, static_cast<WPARAM>(width), height});
            if (!find_element(self)) return;
        }
    }
    SendMessageW(record_.window, HOST_MSG_ELEMENT_MOVED, to_word(self),
                 move.repaint && record_.visible);
}

void UiElement::shift_subtree(float dx, float dy) {
    for (const ElementHandle handle : record_.children) {
        UiElement& child = *find_element(handle);
        child.record_.rect = adjust_rectf(child.record_.rect, dx, dy, 0, 0);
        child.shift_subtree(dx, dy);
    }
}

void UiElement::element_visible(bool visible) {
    if (std::exchange(record_.visible, visible) == visible) return;
    const ElementHandle self = record_.handle;
    element_send_event({visible ? EVENT_SHOWN : EVENT_HIDDEN});
    if (find_element(self)) element_invalidate();
}

void UiElement::element_disabled(bool disabled) {
    if (std::exchange(record_.disabled, disabled) == disabled) return;
    const ElementHandle self = record_.handle;
    const bool had_focus = element_has_focus();
    if (!find_element(self)) return;
    if (had_focus) {
        record_.host->input().focused = record_.host->input().focus_frame = ElementHandle::none;
        element_post_event({EVENT_FOCUS_LOST});
    }
    element_post_event({EVENT_MOUSE_LEAVE});
    element_invalidate();
}

bool UiElement::element_has_focus() {
    const ElementHandle self = record_.handle;
    const LRESULT answer = element_send_event({EVENT_QUERY_HAS_FOCUS});
    if (!find_element(self)) return false;
    return answer == not_handled ? record_.host->input().focused == self : answer == 1;
}

bool UiElement::element_shows_focus_frame() const {
    return element_created() && record_.host->input().focus_frame == record_.handle;
}

void UiElement::element_title(std::string_view title, bool also_as_tooltip) {
    record_.title = title;
    if (also_as_tooltip) element_set_tooltip(record_.title);
}

void UiElement::element_set_tooltip(std::string_view text) {
    if (element_created()) record_.host->host_update_tooltip(record_.handle, text);
}

void UiElement::element_alpha(int alpha, bool invalidate) {
    const ElementHandle self = record_.handle;
    record_.alpha = std::clamp(alpha, 0, 255);
    element_send_event({EVENT_ALPHA_CHANGED, 0, record_.alpha});
    if (invalidate && find_element(self)) element_invalidate();
}

void UiElement::element_cursor(const wchar_t* cursor_id) {
    record_.cursor = LoadCursorW(nullptr, cursor_id);
}

void UiElement::element_bind_callback(UINT message, ElementRoutine routine) {
    for (auto& [bound, bound_routine] : record_.callbacks) {
        if (bound != message) continue;
        bound_routine = std::move(routine);
        return;
    }
    record_.callbacks.emplace_back(message, std::move(routine));
}

void UiElement::element_bind_click(std::function<void()> routine) {
    element_bind_callback(EVENT_CLICKED, [routine](const ElementEvent&) { routine(); });
}

LRESULT UiElement::element_send_event(const Message& message) {
    return element_created() ? record_.host->send_element_event(record_.handle, message) : 0;
}

void UiElement::element_post_event(const Message& message) {
    if (element_created()) record_.host->post_event(record_.handle, message);
}

void UiElement::element_post_event_once(const Message& message) {
    if (element_created()) record_.host->post_event_once(record_.handle, message);
}

void UiElement::set_element_timer(UINT period_ms) {
    if (element_created()) SetTimer(record_.window, to_word(record_.handle), period_ms, nullptr);
}

void UiElement::stop_element_timer() {
    if (element_created()) KillTimer(record_.window, to_word(record_.handle));
}

UiElement* find_element(ElementHandle element) {
    const auto found = created_elements.find(element);
    return found == created_elements.end() ? nullptr : found->second;
}

void destroy_sibling_chain(ElementList elements) {
    for (const ElementHandle handle : elements) {
        if (UiElement* element = find_element(handle)) element->element_destroy();
    }
}

LRESULT dispatch_element_event(ElementHandle handle, const Message& message) {
    UiElement* const element = find_element(handle);
    if (!element) return 0;
    const LRESULT answer = element->element_proc(message);
    if (!find_element(handle)) return answer;

    for (const auto& [bound, routine] : element->record_.callbacks) {
        if (!binding_matches(bound, message)) continue;
        // A copy, because the routine may unbind itself or destroy the element.
        if (const ElementRoutine call = routine) call({element->element_parent(), handle, message});
        break;
    }
    return answer;
}

ElementHandle next_host_element(HWND window, const ElementSearch& search) {
    const UiElement* const previous = find_element(search.previous);
    const ElementHandle parent = previous ? previous->element_parent() : search.parent;
    const HostWindowRecord* const host = host_record_of(window);
    if (!host || (parent != ElementHandle::none && !find_element(parent))) {
        return ElementHandle::none;
    }

    bool started = search.previous == ElementHandle::none;
    for (const ElementHandle handle : parent == ElementHandle::none
                                          ? host->elements()
                                          : find_element(parent)->element_children()) {
        if (started && (!search.type || find_element(handle)->element_type() == *search.type)) {
            return handle;
        }
        started = started || handle == search.previous;
    }
    return ElementHandle::none;
}

ElementHandle element_hit_test(const ElementList& elements, int x, int y) {
    for (const ElementHandle handle : std::views::reverse(elements)) {
        const UiElement& element = *find_element(handle);
        if (!element.element_visible() || element.element_disabled() ||
            !point_in_rect(element.element_rect(), x, y)) {
            continue;
        }
        const ElementHandle child = element_hit_test(element.element_children(), x, y);
        return child == ElementHandle::none ? handle : child;
    }
    return ElementHandle::none;
}

}  // namespace corvanta
