// The host's half of the paint pipeline: composing the elements over the background, and presenting
// the result.

#include <windows.h>

#include <dwmapi.h>

#include <algorithm>

#include "ui/core/drawing.h"
#include "ui/core/host_frame.h"
#include "ui/core/host_window.h"

namespace corvanta {
namespace {

constexpr UINT fade_in_period_ms = 50;
constexpr int fade_in_step = 51;

// An area this far inside the window cannot touch the rounded corners.
constexpr float clear_of_frame = 10;

RectF enclosing(const RectF& a, const RectF& b) {
    const float x = std::min(a.x, b.x);
    const float y = std::min(a.y, b.y);
    return {x, y, std::max(a.right(), b.right()) - x, std::max(a.bottom(), b.bottom()) - y};
}

// Lists are taken by value here and below: the events may change them.
void announce_window_repaint(ElementList elements) {
    for (const ElementHandle handle : elements) {
        const UiElement* element = find_element(handle);
        if (!element || !element->element_visible()) continue;
        dispatch_element_event(handle, {EVENT_WINDOW_REPAINT});
        if (find_element(handle)) announce_window_repaint(element->element_children());
    }
}

void with_window_dc(HWND window, const std::function<void(HDC)>& draw) {
    const HDC dc = GetDC(window);
    draw(dc);
    ReleaseDC(window, dc);
}

}  // namespace

HostWindowRecord::PaintLock::PaintLock(HostWindowRecord& host) : host_(host.handle()) {
    ++host.state_.paint_locks;
}

HostWindowRecord::PaintLock::~PaintLock() {
    if (HostWindowRecord* host = find_host(host_)) host->release_paint_lock();
}

void HostWindowRecord::release_paint_lock() {
    if (--state_.paint_locks > 0) return;
    if (const auto missed = std::exchange(state_.missed_area, {})) host_repaint_area(*missed);
}

void HostWindowRecord::host_recreate_graphics() {
    state_.composite = std::make_shared<Surface>(state_.size);
    state_.background = std::make_shared<Surface>(state_.size);
    module_.ensure_scratch_buffer(state_.size);
}

void HostWindowRecord::host_repaint_window(const RepaintOptions& options) {
    const HostHandle self = state_.handle;
    if (!find_host(self)) return;
    SharedSurface previous_look;
    if (options.presentation == Presentation::fade_in && layered()) {
        previous_look = std::make_shared<Surface>(state_.size);
        previous_look->copy_from(*state_.composite, previous_look->bounds());
    }
    {
        const PaintLock lock(*this);
        choose_background(options);
        paint_background();
        if (find_host(self)) host_layout_caption();
        if (find_host(self) && options.repaint_events) announce_window_repaint(state_.elements);
        if (!find_host(self)) return;
        state_.missed_area.reset();
        compose_area(state_.composite->bounds());
    }
    if (!find_host(self)) return;
    enable_blur_behind(blur_rect(state_.size));
    if (options.presentation == Presentation::at_once) host_redraw_background();
    if (options.presentation == Presentation::fade_in) start_fade_in(previous_look);
}

void HostWindowRecord::choose_background(const RepaintOptions& options) {
    if (const HostWindowRecord* shared = host_record_of(state_.options.shared_window)) {
        state_.background_image = shared->state_.background_image;
        state_.colour = shared->state_.colour;
        return;
    }
    if (options.background_image) {
        state_.background_image = load_image_from_bytes(*options.background_image);
        state_.colour = image_average_colour(background_image());
    }
    state_.colour = options.colour.value_or(state_.colour);
}

void HostWindowRecord::paint_background() {
    const HostHandle self = state_.handle;
    const SharedSurface surface = state_.background;
    const FrameShape shape = state_.options.shape;
    paint_window_background(*surface, state_.options, state_.colour, background_image());

    if (const BackgroundRoutine routine = routines_.background) {
        set_clip_region(surface->graphics(), background_region(state_.size, shape).get());
        routine(state_.window, surface->graphics(), state_.size.cx, state_.size.cy);
        reset_clip(surface->graphics());
        if (!find_host(self)) return;
    }
    paint_window_frame(*surface, state_.options, shadow_colour_);
    state_.clip_region = element_region(state_.size, shape);
    if (!layered()) set_window_round_region(state_.window, shape);
}

void HostWindowRecord::host_invalidate_element(const RectF& area, QueueKind kind) {
    if (state_.window) render_queue_.render_queue_add(area, kind);
}

void HostWindowRecord::host_repaint_area(RectF area, bool present) {
    const HostHandle self = state_.handle;
    if (!find_host(self) || area.empty()) return;
    if (paint_lock()) {
        state_.missed_area = enclosing(state_.missed_area.value_or(area), area);
        return;
    }
    compose_area(area);
    if (present && find_host(self)) present_host(area);
}

void HostWindowRecord::compose_area(const RectF& area) {
    const SharedSurface composite = state_.composite;
    const RectF part = whole_pixels(intersection(area, composite->bounds()));
    if (part.empty()) return;
    composite->copy_from(*state_.background, part);

    // A region makes every drawing slower, and most areas lie well inside it.
    const RectF middle = adjust_rectf(composite->bounds(), clear_of_frame, clear_of_frame,
                                      -2 * clear_of_frame, -2 * clear_of_frame);
    if (state_.clip_region && intersection(part, middle) != part) {
        set_clip_region(composite->graphics(), state_.clip_region.get());
    }
    draw_element_children(state_.elements, *composite, part);
    reset_clip(composite->graphics());
}

void HostWindowRecord::draw_element_children(ElementList elements, Surface& composite,
                                             const RectF& area) {
    for (const ElementHandle handle : elements) {
        UiElement* const element = find_element(handle);
        if (!element || !element->element_visible() ||
            !rects_intersect(element->element_rect(), area)) {
            continue;
        }
        const RectF part = intersection(element->element_rect(), area);
        element->compose(composite, part);
        if (find_element(handle))
            draw_element_children(element->element_children(), composite, part);
    }
}

void HostWindowRecord::host_redraw_background(std::optional<RectF> area) {
    if (state_.window) present_host(area.value_or(state_.composite->bounds()));
}

void HostWindowRecord::host_cover(SharedSurface picture, const RectF& hole) {
    if (!state_.window) return;
    state_.cover = std::move(picture);
    state_.cover_hole = hole;
    host_redraw_background();
}

void HostWindowRecord::present_host(const RectF& area) {
    // Presenting a layered window sets its size, which a minimised one must keep.
    if (paint_lock() || IsIconic(state_.window)) return;
    SharedSurface shown = state_.composite;
    if (state_.cover) {
        shown = std::make_shared<Surface>(state_.size);
        // The window may have outgrown its cover.
        shown->copy_from(*state_.composite, shown->bounds());
        shown->copy_from(*state_.cover, shown->bounds());
        shown->copy_from(*state_.composite, state_.cover_hole);
    }
    if (layered()) return update_layered_window(state_.window, *shown);
    with_window_dc(state_.window, [&](HDC dc) { shown->copy_to(dc, area); });
}

// A frame that was made for another size would give the window that size back.
void HostWindowRecord::present_frame(const Surface& frame) const {
    if (frame.bounds() == state_.composite->bounds() && !IsIconic(state_.window))
        update_layered_window(state_.window, frame);
}

void HostWindowRecord::host_paint_message() {
    const HostHandle self = state_.handle;
    const HWND window = state_.window;
    PAINTSTRUCT paint;
    BeginPaint(window, &paint);
    EndPaint(window, &paint);
    if (find_host(self) && !layered()) present_host(rect_to_rectf(paint.rcPaint));
}

void HostWindowRecord::start_fade_in(SharedSurface previous_look) {
    if (!std::exchange(state_.fading_in, true)) ++state_.paint_locks;
    state_.fade = std::move(previous_look);
    state_.fade_alpha = 0;
    SetTimer(state_.window, static_cast<UINT_PTR>(state_.handle), fade_in_period_ms, nullptr);
}

void HostWindowRecord::host_fade_in_step() {
    if (!state_.fading_in) return;
    const HostHandle self = state_.handle;
    const RectF whole = state_.composite->bounds();
    state_.fade_alpha += fade_in_step;
    if (state_.fade_alpha >= 255) {
        KillTimer(state_.window, static_cast<UINT_PTR>(self));
        state_.fading_in = false;
        state_.fade.reset();
        release_paint_lock();
        if (find_host(self)) host_redraw_background();
    } else if (const SharedSurface fade = state_.fade) {
        fade->alpha_blend_layer(*state_.composite, whole, state_.fade_alpha);
        present_frame(*fade);
    } else {
        with_window_dc(state_.window, [&](HDC dc) {
            state_.composite->blend_to(dc, whole, whole, state_.fade_alpha);
        });
    }
}

void HostWindowRecord::enable_blur_behind(const RECT& area) const {
    constexpr int corner = 6;
    BOOL composing = FALSE;
    if (!*state_.options.blur_behind || !layered() || host_shape() == FrameShape::frameless ||
        module_.os_major_version() != glass_os_version ||
        FAILED(DwmIsCompositionEnabled(&composing)) || !composing) {
        return;
    }
    const GdiRegion region(
        CreateRoundRectRgn(area.left, area.top, area.right, area.bottom, corner, corner));
    const DWM_BLURBEHIND blur{DWM_BB_ENABLE | DWM_BB_BLURREGION, TRUE, region.get()};
    DwmEnableBlurBehindWindow(state_.window, &blur);
}

bool HostWindowRecord::background_is_dark(const RectF& rect) const {
    if (!background_image()) return is_dark_colour(rgb_to_argb(state_.colour));
    int dark_points = 0;
    for (const float across : {0.2f, 0.5f, 0.8f}) {
        for (const float down : {0.2f, 0.5f, 0.8f}) {
            dark_points += is_dark_colour(
                bitmap_pixel(background_image(), static_cast<int>(rect.x + across * rect.width),
                             static_cast<int>(rect.y + down * rect.height)));
        }
    }
    return dark_points > 4;
}

}  // namespace corvanta
