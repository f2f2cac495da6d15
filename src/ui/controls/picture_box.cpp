#include "ui/controls/picture_box.h"

#include <algorithm>

#include "ui/controls/icon_bitmap.h"
#include "ui/core/ui_module.h"

namespace corvanta {
namespace {

// Delays are hundredths of a second.
constexpr int default_delay = 10;
constexpr int milliseconds_per_delay = 10;
constexpr int longest_delay = USER_TIMER_MAXIMUM / milliseconds_per_delay;

int gif_frame_count(GpImage* image) {
    UINT count = 0;
    return GdipImageGetFrameCount(image, &FrameDimensionTime, &count) == Ok ? count : 0;
}

void select_gif_frame(GpImage* image, int index) {
    GdipImageSelectActiveFrame(image, &FrameDimensionTime, index);
}

std::vector<int> gif_frame_delays(GpImage* image) {
    UINT size = 0;
    if (GdipGetPropertyItemSize(image, PropertyTagFrameDelay, &size) != Ok) return {};

    // The values follow the item in the same block.
    std::vector<PropertyItem> block(size / sizeof(PropertyItem) + 1);
    if (GdipGetPropertyItem(image, PropertyTagFrameDelay, size, block.data()) != Ok) return {};
    const PropertyItem& item = block.front();
    if (item.type != PropertyTagTypeLong && item.type != PropertyTagTypeSLONG) return {};
    const int* delays = static_cast<const int*>(item.value);
    return {delays, delays + item.length / sizeof(int)};
}

}  // namespace

ElementHandle PictureBox::picture_create(const ElementTarget& target, const RectF& rect,
                                         std::string_view image_bytes,
                                         const PictureOptions& options) {
    if (element_created()) return element_handle();
    options_ = options;
    load_image(image_bytes);
    return create_element(target, rect);
}

ElementHandle PictureBox::picture_create_from_icon(const ElementTarget& target, const RectF& rect,
                                                   HICON icon, const PictureOptions& options) {
    if (element_created()) return element_handle();
    options_ = options;
    options_.animate = false;
    load_image({});
    icon_image_ = icon_to_bitmap(icon);
    return create_element(target, rect);
}

ElementHandle PictureBox::create_element(const ElementTarget& target, const RectF& rect) {
    image_transition_ = false;
    return element_create(target, whole_pixels(rect), ElementType::picture_box,
                          {.visible = options_.visible});
}

void PictureBox::load_image(std::string_view image_bytes) {
    image_bytes_ = std::string(image_bytes);
    file_image_ = LoadedImage(image_bytes_);
    icon_image_.reset();
    frame_ = 0;
    frame_count_ = image() ? gif_frame_count(image()) : 0;
    frame_delays_ = animated() ? gif_frame_delays(image()) : std::vector<int>{};
}

void PictureBox::picture_set_image(std::string_view image_bytes, const ImageChange& change) {
    load_image(image_bytes);
    if (!change.repaint) return;
    if (change.transition) {
        element_transition_kind(change.transition->kind);
        element_set_transition(change.transition->frames, change.transition->interval);
    }
    element_redraw();
}

void PictureBox::picture_animate(bool animate) {
    frame_ = 0;
    change_look(options_.animate, animate);
}

LRESULT PictureBox::picture_event_proc(const Message& message) {
    switch (message.id) {
    case WM_PAINT:
    case EVENT_SHOWN: picture_paint_frame(); break;
    case WM_TIMER: on_timer(); break;
    case WM_DESTROY:
        options_ = {};
        load_image({});
        break;
    case EVENT_TRANSITION_STARTED: image_transition_ = true; break;
    case EVENT_TRANSITION_FINISHED:
        image_transition_ = false;
        element_set_transition(0);
        break;
    }
    return not_handled;
}

void PictureBox::on_timer() {
    if (image_transition_) return;
    if (options_.animate && animated()) {
        picture_paint_frame();
    } else {
        stop_element_timer();
    }
}

void PictureBox::picture_paint_frame() {
    if (!element_created()) return;
    if (!image() && !element_module()->paints_empty_pictures()) return;
    if (element_disabled()) {
        frame_ = std::min(frame_ + 1, frame_count_);
        return;
    }
    const auto context = begin_element_paint();
    if (!context) return;

    if (frame_ >= frame_count_ || !options_.animate) frame_ = 0;
    if (options_.back_colour) {
        fill_rect_colour(context->graphics, context->clip, options_.back_colour);
    }
    if (animated()) select_gif_frame(image(), frame_);
    draw_image(*context);
    draw_border(context->graphics, context->clip, options_.border);
    if (element_shows_focus_frame()) {
        draw_border(context->graphics, context->clip, BorderStyle::dashed);
    }
    if (animated()) advance_frame();
    end_element_paint(*context);
}

void PictureBox::draw_image(const PaintContext& context) const {
    switch (options_.draw_mode) {
    case DrawMode::top_left: draw_image_at(context.graphics, image(), context.clip); break;
    case DrawMode::stretched: draw_image_rect(context.graphics, image(), context.clip); break;
    case DrawMode::centred:
        draw_image_at(context.graphics, image(), context.clip, Anchor::centre);
        break;
    case DrawMode::nine_slice:
        if (IsRectEmpty(&options_.centre_rect)) {
            draw_image_at(context.graphics, image(), context.clip);
        } else {
            draw_nine_slice(context.graphics, image(), context.clip,
                            rect_to_rectf(options_.centre_rect));
        }
        break;
    }
}

void PictureBox::advance_frame() {
    frame_ = options_.animate ? (frame_ + 1) % frame_count_ : 0;
    set_element_timer(frame_period());
}

// A frame's delay is the wait before it is shown.
UINT PictureBox::frame_period() const {
    int delay = frame_ < std::ssize(frame_delays_) ? frame_delays_[frame_] : default_delay;
    if (delay == 0 && options_.zero_delay_fix) delay = default_delay;
    return std::clamp(delay, 0, longest_delay) * milliseconds_per_delay;
}

}  // namespace corvanta
