// The base of every drawn control: a rectangle of a host window that paints itself into a buffer of
// its own, gets its events through the host, and sits in the host's tree.
//
// The object belongs to whoever declared it. It is an element only from `element_create` until
// `element_destroy` or the end of its window, and can then be created again; in between, every
// operation on it is harmless.
//
// Whatever raises an event or pumps messages can run a user routine that destroys the element, its
// window or the object itself. Code that goes on after such a call keeps the handle and looks it
// up:
//
//     const ElementHandle self = element_handle();
//     routine(...);
//     if (!find_element(self)) return;
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/core/events.h"
#include "ui/core/geometry.h"
#include "ui/core/image.h"

namespace corvanta {

class HostWindowRecord;
class Surface;
class UiElement;
class UiModule;

// Siblings, from the bottom of the z-order to the top.
using ElementList = std::vector<ElementHandle>;

// Where an element is created: on a window that has a host, or inside a created element.
struct ElementTarget {
    ElementTarget(HWND target_window) : window(target_window) {}
    ElementTarget(ElementHandle target_parent) : parent(target_parent) {}

    // Null when nothing can be created there.
    HostWindowRecord* host() const;
    UiModule* ui_module() const;

    HWND window = nullptr;
    ElementHandle parent = ElementHandle::none;
};

enum class TransitionKind {
    fade = 0,
    slide_down = 1,
    slide_up = 2,
    slide_right = 3,
    slide_left = 4
};

// A transition is armed while both its frames and its interval are above zero.
struct ElementOptions {
    bool visible = true;
    bool focusable = true;
    const wchar_t* cursor_id = nullptr;  // IDC_IBEAM and the like; the host's cursor when null
    int transition_interval = 0;
    int transition_frames = 0;
    TransitionKind transition_kind = TransitionKind::fade;
};

// What is left out stays as it is.
struct ElementMove {
    std::optional<int> x;
    std::optional<int> y;
    std::optional<int> width;
    std::optional<int> height;
    bool repaint = true;
};

enum class ZOrder { top = 1, bottom = 2 };

// One paint of an element, from `begin_element_paint` to `end_element_paint`.
struct PaintContext {
    HWND window;
    GpGraphics* graphics;  // on the back buffer
    RectF clip;            // in the element's own coordinates
    bool clearing;
    HostWindowRecord* host;
    GpBitmap* back_buffer;
};

// One frame of a transition, for a class that draws it by itself.
struct TransitionFrame {
    Surface& composite;
    Surface& scratch;
    GpBitmap* new_look;
    GpBitmap* old_look;
    RectF rect;
    RectF clip;
    int frame;
    int frames;
};

class UiElement {
public:
    UiElement(const UiElement&) = delete;
    UiElement& operator=(const UiElement&) = delete;
    virtual ~UiElement();

    // The tree

    // Sends WM_CREATE and then WM_PAINT. Gives none when the target has no host, and changes
    // nothing when the element is created already. `rect` is in the window's coordinates, also for
    // a child.
    ElementHandle element_create(const ElementTarget& target, const RectF& rect, ElementType type,
                                 const ElementOptions& options = {});
    // Destroys the children first, stops both timers and forgets the bound routines.
    void element_destroy();

    ElementHandle element_handle() const { return record_.handle; }
    bool element_created() const { return record_.handle != ElementHandle::none; }
    ElementType element_type() const { return record_.type_code; }
    HWND element_host_window() const { return record_.window; }
    // Both null while the element is not created.
    HostWindowRecord* element_host() const { return record_.host; }
    UiModule* element_module() const;

    ElementHandle element_parent() const { return record_.parent; }
    const ElementList& element_children() const { return record_.children; }
    // None makes it a top-level element. The new parent must be of the same host and not below it.
    void element_set_parent(ElementHandle parent);
    void element_z_order(ZOrder position = ZOrder::top, bool redraw = true);
    void element_unlink();

    // Geometry

    RectF element_rect() const { return record_.rect; }
    void element_rect(const RectF& rect);
    RectF element_previous_rect() const { return record_.previous_rect; }
    // The element's own coordinates: 0, 0, width, height.
    RectF element_bounds() const { return {0, 0, record_.rect.width, record_.rect.height}; }
    void element_move(const ElementMove& move);
    int element_left() const { return static_cast<int>(record_.rect.x); }
    void element_left(int x) { element_move({.x = x}); }
    int element_top() const { return static_cast<int>(record_.rect.y); }
    void element_top(int y) { element_move({.y = y}); }
    int element_width() const { return static_cast<int>(record_.rect.width); }
    void element_width(int width) { element_move({.width = width}); }
    int element_height() const { return static_cast<int>(record_.rect.height); }
    void element_height(int height) { element_move({.height = height}); }

    // Properties

    bool element_visible() const { return record_.visible; }
    void element_visible(bool visible);
    bool element_disabled() const { return record_.disabled; }
    void element_disabled(bool disabled);
    bool element_focusable() const { return record_.focusable; }
    void element_focusable(bool focusable) { record_.focusable = focusable; }
    bool element_has_focus();
    // Whether the focus came by keyboard, so that the element shows its focus frame.
    bool element_shows_focus_frame() const;

    // The host shows the title as the element's tooltip when the mouse enters.
    const std::string& element_title() const { return record_.title; }
    void element_title(std::string_view title, bool also_as_tooltip = false);
    void element_set_tooltip(std::string_view text);
    const std::string& element_tag() const { return record_.tag; }
    void element_tag(std::string_view tag) { record_.tag = tag; }

    int element_alpha() const { return record_.alpha; }
    void element_alpha(int alpha, bool invalidate = true);
    HCURSOR element_cursor() const { return record_.cursor; }
    void element_cursor(HCURSOR cursor) { record_.cursor = cursor; }
    void element_cursor(const wchar_t* cursor_id);

    // Events

    // Binding WM_LBUTTONDBLCLK asks for the presses that stand for a double click.
    void element_bind_callback(UINT message, ElementRoutine routine);
    void element_bind_click(std::function<void()> routine);
    // Both go through the host window, so that its message hook sees them.
    LRESULT element_send_event(const Message& message);
    void element_post_event(const Message& message);
    // Posts nothing while the same event is still on its way.
    void element_post_event_once(const Message& message);
    // WM_TIMER reaches the element at this period, until it is stopped or the element destroyed.
    void set_element_timer(UINT period_ms);
    void stop_element_timer();

    // Painting

    // The class paints its buffer anew, now.
    LRESULT element_redraw();
    // The host shows the buffer again, later.
    void element_invalidate();
    // While painting is off, a paint changes the buffer but the window is not told.
    void element_paint_off() { record_.painting = false; }
    void element_paint_on() { record_.painting = true; }
    // Both null while the element is not created or has no area.
    GpBitmap* element_back_buffer() const { return record_.buffer.bitmap(); }
    GpGraphics* element_graphics() const { return record_.buffer.graphics(); }

    // Gives the number of frames.
    int element_set_transition(std::optional<int> frames = {}, std::optional<int> interval = {});
    int element_transition_interval() const { return record_.transition_interval; }
    void element_transition_interval(int interval) { record_.transition_interval = interval; }
    int element_transition_frame() const { return record_.transition_frame; }
    TransitionKind element_transition_kind() const { return record_.transition_kind; }
    void element_transition_kind(TransitionKind kind) { record_.transition_kind = kind; }

protected:
    UiElement() = default;

    // The class's event procedure. It runs before the bound routine, and alone for WM_DESTROY.
    virtual LRESULT element_proc(const Message&) { return not_handled; }

    // A class wraps all its drawing in these two. Without a context there is nothing to draw on,
    // and the element may be gone. Only a paint that clears reaches the window, at once or by the
    // armed transition; `clip` limits the clearing, and how much of the window is composed anew.
    [[nodiscard]] std::optional<PaintContext> begin_element_paint(std::optional<RectF> clip = {},
                                                                  bool clear = true);
    void end_element_paint(const PaintContext& context);
    virtual void element_before_paint(const PaintContext&) {}
    virtual void element_after_paint(const PaintContext&) {}

    // Sets one of the class's fields that its paint reads, and paints anew.
    template <typename Value>
    void change_look(Value& field, Value value) {
        field = std::move(value);
        element_redraw();
    }

private:
    friend class HostWindowRecord;
    friend LRESULT dispatch_element_event(ElementHandle element, const Message& message);

    // Everything that `element_destroy` takes back.
    struct Record {
        HWND window = nullptr;
        HostWindowRecord* host = nullptr;
        ElementHandle handle = ElementHandle::none;
        ElementHandle parent = ElementHandle::none;
        ElementList children;
        ElementType type_code = ElementType::none;
        RectF rect;
        RectF previous_rect;
        bool visible = false;
        bool disabled = false;
        bool focusable = false;
        bool painting = false;
        bool told_of_destruction = false;
        HCURSOR cursor = nullptr;
        std::string title;
        std::string tag;
        std::vector<std::pair<UINT, ElementRoutine>> callbacks;
        int alpha = 0;
        Canvas buffer;
        Bitmap old_look;
        bool transition_running = false;
        int transition_frame = 0;
        int transition_frames = 0;
        int transition_interval = 0;
        TransitionKind transition_kind = TransitionKind::fade;
    };

    ElementList& sibling_list();
    void shift_subtree(float dx, float dy);
    bool transition_armed() const;
    void stop_transition();
    void element_transition_step();
    // Draws the part of the element that lies in `area` into the host's composite.
    void compose(Surface& composite, const RectF& area);
    void compose_transition_frame(Surface& composite, const RectF& area);
    void draw_transition_frame(const TransitionFrame& frame) const;

    Record record_;
};

// Null when the handle names no element, or no longer.
UiElement* find_element(ElementHandle element);

// Destroys each element with its subtree.
void destroy_sibling_chain(ElementList elements);

// Borrows an element as its class; null when it is of another.
template <typename Class>
Class* find_element_as(ElementHandle element) {
    return dynamic_cast<Class*>(find_element(element));
}

// Runs the class's event procedure and then the bound routine, and gives the former's answer; 0 for
// no element.
LRESULT dispatch_element_event(ElementHandle element, const Message& message);

// Where `next_host_element` starts: after `previous`, else among the children of `parent`, else
// among the top-level elements.
struct ElementSearch {
    ElementHandle parent = ElementHandle::none;
    ElementHandle previous = ElementHandle::none;
    std::optional<ElementType> type;
};

ElementHandle next_host_element(HWND window, const ElementSearch& search = {});

// The deepest visible, enabled element under the point.
ElementHandle element_hit_test(const ElementList& elements, int x, int y);

}  // namespace corvanta
