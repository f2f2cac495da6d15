// Turns a top-level window into the surface of an element tree.
//
// An attached host sees the window's messages first. It replaces the system frame with a caption of
// its own, turns input into element events, composes the elements over its background and presents
// the result. It detaches when the window is destroyed, and can then be attached to another.
//
// The source is split by subject: host_window (attach, window procedure), host_input,
// host_painting, host_caption and host_animation.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/core/caption.h"
#include "ui/core/element.h"
#include "ui/core/render_queue.h"
#include "ui/core/surface.h"
#include "ui/core/ui_module.h"

namespace corvanta {

// Any other value is rounded too; it is not a radius.
enum class FrameShape { square = 0, frameless = 1, small_window = 2, rounded = 7 };

enum class ImagePlacement { top_left = 0, stretched = 1, centred = 2 };

// The slides are named for the edge that an opening starts from. A closing wipes the same way
// across.
enum class WindowAnimation {
    none = 0,
    fade = 1,
    swell = 2,  // for closing; opens as `from_bottom`
    from_left = 3,
    from_right = 4,
    from_top = 5,
    from_bottom = 6,
    zoom = 7,
};

enum class Presentation { later = -1, at_once = 0, fade_in = 1 };

struct HostOptions {
    std::string_view background_image;  // the bytes of an image file
    std::optional<COLORREF> colour;     // the mean colour of the image when empty
    CaptionFlags caption = caption_from_style;
    std::optional<int> alpha;  // 0 to 255 makes the window layered
    ImagePlacement image_placement = ImagePlacement::top_left;
    FrameShape shape = FrameShape::rounded;
    bool attach_flag = true;        // kept for others to read
    std::optional<bool> resizable;  // as the window's style says when empty
    bool drag_by_client = true;
    bool edge_fade = true;
    std::optional<bool> blur_behind;  // on where the system can do it when empty
    RECT image_margins{};             // of a frameless window's nine-slice image
    HWND shared_window = nullptr;     // show the image and colour of that window's host
};

struct RepaintOptions {
    std::optional<std::string_view> background_image;
    std::optional<COLORREF> colour;
    Presentation presentation = Presentation::at_once;
    bool repaint_events = true;
};

// What the host's element-level routines are told.
struct HostEvent {
    HWND window;
    ElementHandle element;
    WPARAM wparam;
    LPARAM lparam;
    ElementType type;
};

using HostRoutine = std::function<void(const HostEvent&)>;
// Any answer but `not_handled` ends the handling of the message.
using MessageRoutine = std::function<LRESULT(HWND window, const Message& message)>;
using BackgroundRoutine = std::function<void(HWND window, GpGraphics*, int width, int height)>;
using ResizedRoutine = std::function<void(HWND window, int width, int height)>;

// Names one attachment of a host, as an ElementHandle names one creation of an element.
enum class HostHandle : std::uintptr_t { none = 0 };

class HostWindowRecord {
public:
    explicit HostWindowRecord(UiModule& ui_module) : module_(ui_module) {}
    HostWindowRecord(const HostWindowRecord&) = delete;
    HostWindowRecord& operator=(const HostWindowRecord&) = delete;
    // Gives a window that still exists its own procedure back.
    ~HostWindowRecord() { host_detach(); }

    // Refuses what is no window, a window that has a host, and a second window while it has one.
    bool host_attach(HWND window, const HostOptions& options = {});
    // Destroys every element. The routines stay for the next window.
    void host_detach();

    // Showing and painting. The animations pump messages.

    void host_show(WindowAnimation animation, int duration_ms = 200);
    void host_set_close_animation(WindowAnimation animation) { state_.close_animation = animation; }
    // Paints background, frame and elements from scratch.
    void host_repaint_window(const RepaintOptions& options = {});
    // Presents what is composed already, by default all of it.
    void host_redraw_background(std::optional<RectF> area = {});
    // Composes one area anew from the saved background and the elements' buffers. During a paint
    // lock it is noted, and composed when the lock ends. The area is a copy, because the element
    // that it comes from may be freed on the way.
    void host_repaint_area(RectF area, bool present = true);
    void host_invalidate_element(const RectF& area, QueueKind kind);
    // Shows the picture in place of the composed window, but for the hole; none uncovers it.
    void host_cover(SharedSurface picture, const RectF& hole = {});
    void host_layout_caption();
    // Shows `text`, or else the element's title, when the mouse rests on the element.
    void host_update_tooltip(ElementHandle element, std::optional<std::string_view> text = {});

    // Settings

    bool host_drag_by_client() const { return state_.options.drag_by_client; }
    void host_drag_by_client(bool drag) { state_.options.drag_by_client = drag; }
    FrameShape host_shape() const { return state_.options.shape; }
    void host_shape(FrameShape shape) { state_.options.shape = shape; }
    void host_set_background_option(COLORREF shadow_colour) { shadow_colour_ = shadow_colour; }
    void host_set_cursor(HCURSOR cursor) { state_.cursor = cursor; }
    void host_set_cursor(const wchar_t* cursor_id);

    // Focus and mouse

    // Raises the focus events. None takes the focus from every element; an element that cannot have
    // it changes nothing.
    void host_set_focus_element(ElementHandle element, bool show_focus_frame = false);
    // Character 0 removes the element's mnemonic.
    void host_set_mnemonic(ElementHandle element, unsigned character);

    // Who has the focus and the mouse. A control that manages them itself, as a menu item does, may
    // write here; no event is raised for that.
    struct Input {
        ElementHandle focused = ElementHandle::none;
        ElementHandle focus_frame = ElementHandle::none;
        ElementHandle hovered = ElementHandle::none;
        ElementHandle pressed = ElementHandle::none;
        bool capturing = false;
    };

    Input& input() { return state_.input; }
    const Input& input() const { return state_.input; }

    // User routines

    void host_on_background_paint(BackgroundRoutine routine) { routines_.background = routine; }
    void host_on_message(MessageRoutine routine) { routines_.message = routine; }
    void host_on_resized(ResizedRoutine routine) { routines_.resized = routine; }
    void host_on_element_down(HostRoutine routine) { routines_.element_down = routine; }
    void host_on_element_up(HostRoutine routine) { routines_.element_up = routine; }
    void host_on_element_click(HostRoutine routine) { routines_.click = routine; }
    void host_on_element_double_click(HostRoutine routine) { routines_.double_click = routine; }
    void host_on_element_right_down(HostRoutine routine) { routines_.right_down = routine; }
    void host_on_element_right_up(HostRoutine routine) { routines_.right_up = routine; }
    void host_on_element_leave(HostRoutine routine) { routines_.leave = routine; }
    void host_on_element_enter(HostRoutine routine) { routines_.enter = routine; }
    void host_on_element_focus(HostRoutine routine) { routines_.focus = routine; }
    void host_on_element_blur(HostRoutine routine) { routines_.blur = routine; }

    // State

    UiModule& ui_module() const { return module_; }
    // Null and none while the host is not attached.
    HWND window() const { return state_.window; }
    HostHandle handle() const { return state_.handle; }
    // The options of the attachment with every choice filled in, and without the image bytes.
    const HostOptions& options() const { return state_.options; }
    bool layered() const { return state_.options.alpha.has_value(); }
    SIZE size() const { return state_.size; }
    COLORREF colour() const { return state_.colour; }
    GpBitmap* background_image() const { return state_.background_image.get(); }
    // Set while a whole-window paint, a fade-in or an animation owns the window's pixels.
    bool paint_lock() const { return state_.paint_locks > 0; }
    const ElementList& elements() const { return state_.elements; }
    // The composed window; null while the host is not attached.
    const SharedSurface& composite() const { return state_.composite; }
    HWND tooltip_window() const { return state_.tooltip_window.get(); }
    // Whether light text suits the background behind the rectangle.
    bool background_is_dark(const RectF& rect) const;

    // Holds the paint lock until the scope ends, or the attachment. What is painted meanwhile is
    // composed and presented once, at the end.
    class PaintLock {
    public:
        explicit PaintLock(HostWindowRecord& host);
        PaintLock(const PaintLock&) = delete;
        PaintLock& operator=(const PaintLock&) = delete;
        ~PaintLock();

    private:
        HostHandle host_;
    };

private:
    friend class UiElement;

    struct MnemonicEntry {
        ElementHandle element;
        unsigned character;
    };

    struct PendingEvent {
        ElementHandle element;
        Message message;

        bool operator==(const PendingEvent&) const = default;
    };

    struct Routines {
        BackgroundRoutine background;
        MessageRoutine message;
        ResizedRoutine resized;
        HostRoutine element_down, element_up, click, double_click, right_down, right_up;
        HostRoutine leave, enter, focus, blur;
    };

    // Everything that `host_detach` takes back.
    struct State {
        HWND window = nullptr;
        HostHandle handle = HostHandle::none;
        HostOptions options;
        SIZE size{};
        HCURSOR cursor = nullptr;
        WindowAnimation close_animation = WindowAnimation::none;
        bool closing = false;
        bool detaching = false;

        ElementList elements;  // the top-level ones
        ElementList members;   // all, linked or not
        Input input;
        bool leave_tracking = false;
        std::vector<MnemonicEntry> mnemonics;
        // What the messages on their way to the window carry, by ticket.
        std::map<LPARAM, PendingEvent> pending_events;
        std::map<LPARAM, RectF> pending_rects;

        COLORREF colour = 0;
        std::shared_ptr<GpBitmap> background_image;
        SharedSurface composite;
        SharedSurface background;
        SharedSurface cover;
        RectF cover_hole;
        Region clip_region;
        int paint_locks = 0;
        std::optional<RectF> missed_area;
        bool fading_in = false;
        SharedSurface fade;
        int fade_alpha = 0;

        ElementList caption_buttons;  // from right to left
        ElementHandle title_label = ElementHandle::none;
        Owned<HWND, DestroyWindow> tooltip_window;
    };

    // host_window.cpp
    static LRESULT CALLBACK subclass_procedure(HWND, UINT, WPARAM, LPARAM, UINT_PTR, DWORD_PTR);
    void take_over_window_style();
    std::optional<LRESULT> host_window_proc(const Message& message);
    std::optional<LRESULT> on_host_message(const Message& message);
    LRESULT on_set_text(const Message& message);
    void on_close();
    bool step_animation(WPARAM timer);
    void on_timer(const Message& message);
    void host_on_size(WPARAM kind);
    LRESULT on_element_moved(ElementHandle element, bool repaint);
    LRESULT send_element_event(ElementHandle element, const Message& message);
    void post_event(ElementHandle element, const Message& message);
    void post_event_once(ElementHandle element, const Message& message);
    void send_invalidate_rect(const RectF& area);
    void post_invalidate_rect(const RectF& area);
    void forget_ticket(const Message& message);
    void forget_element(ElementHandle element);

    // host_input.cpp
    class Routing;
    std::optional<LRESULT> on_input_message(const Message& message);
    std::optional<LRESULT> on_set_cursor(HWND under_mouse) const;
    void track_mouse_leave();

    // host_painting.cpp
    void host_recreate_graphics();
    void choose_background(const RepaintOptions& options);
    void paint_background();
    void compose_area(const RectF& area);
    static void draw_element_children(ElementList elements, Surface& composite, const RectF& area);
    void present_host(const RectF& area);
    void present_frame(const Surface& frame) const;
    void host_paint_message();
    void start_fade_in(SharedSurface previous_look);
    void host_fade_in_step();
    void release_paint_lock();
    void enable_blur_behind(const RECT& area) const;

    // host_caption.cpp
    void create_caption_parts();
    void create_tooltip_window();
    void remove_tooltip();
    void limit_window_size(MINMAXINFO& limits) const;

    // host_animation.cpp
    class Animation;
    void host_show_animation(WindowAnimation kind, int duration_ms);
    void host_close_animation();

    UiModule& module_;
    State state_;
    Routines routines_;
    COLORREF shadow_colour_ = 0;
    RenderQueue render_queue_{*this};
    std::unique_ptr<CaptionParts> caption_parts_;
};

// The name of the window property that holds the handle of a window's host.
inline constexpr const wchar_t* host_property = L"Zu_Wnd_Control";

// Null when the attachment has ended.
HostWindowRecord* find_host(HostHandle host);
// Null for a window without a host of this process.
HostWindowRecord* host_record_of(HWND window);

}  // namespace corvanta
