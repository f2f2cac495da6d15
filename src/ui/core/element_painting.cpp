// An element's half of the paint pipeline: its buffer, its transitions, and its way into the
// host's composite.

#include "ui/core/drawing.h"
#include "ui/core/element.h"
#include "ui/core/host_window.h"

namespace corvanta {
namespace {

UINT_PTR transition_timer_of(ElementHandle element) {
    return to_word(element) + 1;
}

void draw_fade(const TransitionFrame& frame, int alpha) {
    frame.scratch.copy_from(frame.composite, frame.clip);
    draw_image_alpha(frame.composite.graphics(), frame.old_look, frame.rect, alpha, frame.clip);
    draw_image_alpha(frame.scratch.graphics(), frame.new_look, frame.rect, alpha, frame.clip);
    frame.composite.alpha_blend_layer(frame.scratch, frame.clip,
                                      alpha * frame.frame / frame.frames);
}

// The direction is -1, 0 or 1 on each axis.
void draw_slide(const TransitionFrame& frame, int dx, int dy) {
    const auto travelled = [&](float length) {
        return static_cast<int>(length) / frame.frames * frame.frame;
    };
    const RectF& rect = frame.rect;
    const RectF old_place =
        adjust_rectf(rect, dx * travelled(rect.width), dy * travelled(rect.height), 0, 0);
    const RectF new_place = adjust_rectf(old_place, -dx * rect.width, -dy * rect.height, 0, 0);
    draw_image_alpha(frame.composite.graphics(), frame.old_look, old_place, 255, frame.clip);
    draw_image_alpha(frame.composite.graphics(), frame.new_look, new_place, 255, frame.clip);
}

}  // namespace

LRESULT UiElement::element_redraw() {
    return element_send_event({WM_PAINT});
}

void UiElement::element_invalidate() {
    if (element_created()) record_.host->post_invalidate_rect(record_.rect);
}

std::optional<PaintContext> UiElement::begin_element_paint(std::optional<RectF> clip, bool clear) {
    const ElementHandle self = record_.handle;
    if (clear && transition_armed() && record_.transition_running) {
        // The next transition starts from the finished look of this one.
        stop_transition();
        record_.host->host_repaint_area(record_.rect);
    }
    if (!find_element(self) || !element_graphics()) return {};

    const PaintContext context{record_.window, element_graphics(), clip.value_or(element_bounds()),
                               clear,          record_.host,       element_back_buffer()};
    if (clear) {
        const bool snapshot = transition_armed() && !record_.host->paint_lock();
        record_.old_look =
            snapshot ? clone_bitmap_area(context.back_buffer, whole_pixels(element_bounds()))
                     : nullptr;
        set_clip_rect(context.graphics, context.clip);
        GdipGraphicsClear(context.graphics, transparent);
        reset_clip(context.graphics);
    }
    element_before_paint(context);
    return context;
}

void UiElement::end_element_paint(const PaintContext& context) {
    if (!element_created()) return;
    element_after_paint(context);
    if (!context.clearing || !record_.painting || !record_.visible) return;

    if (!transition_armed()) {
        const RectF painted = adjust_rectf(context.clip, record_.rect.x, record_.rect.y, 0, 0);
        return record_.host->send_invalidate_rect(intersection(painted, record_.rect));
    }
    record_.transition_running = true;
    record_.transition_frame = 0;
    SetTimer(record_.window, transition_timer_of(record_.handle), record_.transition_interval,
             nullptr);
    dispatch_element_event(record_.handle, {EVENT_TRANSITION_STARTED});
}

int UiElement::element_set_transition(std::optional<int> frames, std::optional<int> interval) {
    record_.transition_frames = frames.value_or(record_.transition_frames);
    record_.transition_interval = interval.value_or(record_.transition_interval);
    return record_.transition_frames;
}

bool UiElement::transition_armed() const {
    return record_.transition_frames > 0 && record_.transition_interval > 0;
}

void UiElement::stop_transition() {
    KillTimer(record_.window, transition_timer_of(record_.handle));
    record_.transition_running = false;
    record_.transition_frame = 0;
    record_.old_look.reset();
}

void UiElement::element_transition_step() {
    if (!record_.transition_running) return;
    const ElementHandle self = record_.handle;
    const bool last = ++record_.transition_frame >= record_.transition_frames;
    if (last) stop_transition();
    record_.host->host_repaint_area(record_.rect);
    if (last) dispatch_element_event(self, {EVENT_TRANSITION_FINISHED});
}

void UiElement::compose(Surface& composite, const RectF& area) {
    const ElementHandle self = record_.handle;
    if (!record_.disabled && record_.transition_running && transition_armed()) {
        return compose_transition_frame(composite, area);
    }
    const bool dimmed =
        record_.disabled &&
        dispatch_element_event(self, {EVENT_QUERY_OWN_DISABLED_LOOK, 0, 1}) == not_handled;
    if (!find_element(self)) return;
    draw_image_alpha(composite.graphics(), element_back_buffer(), record_.rect,
                     dimmed ? record_.alpha / 2 : record_.alpha, area);
}

void UiElement::compose_transition_frame(Surface& composite, const RectF& area) {
    const ElementHandle self = record_.handle;
    const SharedSurface scratch = element_module()->scratch_buffer();
    const auto present_frame = [&] {
        return TransitionFrame{
            composite,    *scratch, element_back_buffer(),    record_.old_look.get(),
            record_.rect, area,     record_.transition_frame, record_.transition_frames};
    };

    const ClipScope clip(composite.graphics(), area);
    const TransitionFrame offered = present_frame();
    const LRESULT drawn = dispatch_element_event(
        self, {EVENT_DRAW_TRANSITION_FRAME, 0, reinterpret_cast<LPARAM>(&offered)});
    // Asked for again, because a routine may have replaced the looks meanwhile.
    if (drawn < 1 && find_element(self) && transition_armed())
        draw_transition_frame(present_frame());
}

void UiElement::draw_transition_frame(const TransitionFrame& frame) const {
    switch (record_.transition_kind) {
    case TransitionKind::fade: return draw_fade(frame, record_.alpha);
    case TransitionKind::slide_down: return draw_slide(frame, 0, 1);
    case TransitionKind::slide_up: return draw_slide(frame, 0, -1);
    case TransitionKind::slide_right: return draw_slide(frame, 1, 0);
    case TransitionKind::slide_left: return draw_slide(frame, -1, 0);
    }
}

}  // namespace corvanta
