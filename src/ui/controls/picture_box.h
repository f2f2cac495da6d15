// Shows one image, from the bytes of an image file or from a window icon, and plays the frames of
// an animated one with the delays that its file holds.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/controls/look_transition.h"
#include "ui/core/drawing.h"
#include "ui/core/element.h"

namespace corvanta {

// Any other value draws no image.
enum class DrawMode { top_left = 0, stretched = 1, centred = 2, nine_slice = 3 };

struct PictureOptions {
    bool animate = false;
    Argb back_colour = transparent;
    bool zero_delay_fix = false;  // a frame without a delay waits a tenth of a second
    DrawMode draw_mode = DrawMode::stretched;
    RECT centre_rect{};  // the part of a nine-slice image that stretches
    BorderStyle border = BorderStyle::none;
    bool visible = true;
};

struct ImageChange {
    std::optional<LookTransition> transition;
    bool repaint = true;
};

class PictureBox : public UiElement {
public:
    // Bytes that are no image leave only the background and the border.
    ElementHandle picture_create(const ElementTarget& target, const RectF& rect,
                                 std::string_view image_bytes, const PictureOptions& options = {});
    // The icon stays the caller's.
    ElementHandle picture_create_from_icon(const ElementTarget& target, const RectF& rect,
                                           HICON icon, const PictureOptions& options = {});

    void picture_set_image(std::string_view image_bytes, const ImageChange& change = {});
    const std::string& picture_set_image() const { return image_bytes_; }

    bool picture_animate() const { return options_.animate; }
    // Starts again from the first frame.
    void picture_animate(bool animate);
    Argb picture_back_colour() const { return options_.back_colour; }
    void picture_back_colour(Argb colour) { change_look(options_.back_colour, colour); }

    // Paints the frame that is due and waits for the next.
    void picture_paint_frame();

protected:
    LRESULT element_proc(const Message& message) override { return picture_event_proc(message); }

private:
    LRESULT picture_event_proc(const Message& message);
    ElementHandle create_element(const ElementTarget& target, const RectF& rect);
    void on_timer();
    void load_image(std::string_view image_bytes);
    GpImage* image() const { return icon_image_ ? icon_image_.get() : file_image_.get(); }
    bool animated() const { return frame_count_ > 1; }
    void draw_image(const PaintContext& context) const;
    void advance_frame();
    UINT frame_period() const;

    PictureOptions options_;
    std::string image_bytes_;
    LoadedImage file_image_;
    Bitmap icon_image_;
    int frame_ = 0;  // that the next paint shows, from 0
    int frame_count_ = 0;
    std::vector<int> frame_delays_;  // hundredths of a second
    bool image_transition_ = false;  // the frames wait while it runs
};

}  // namespace corvanta
