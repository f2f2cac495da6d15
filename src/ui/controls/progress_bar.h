// Shows a value of a range as a gradient bar in a shaded trough. It takes no input.
#pragma once

#include <optional>

#include "ui/core/colour.h"
#include "ui/core/element.h"

namespace corvanta {

struct ProgressOptions {
    int value = 0;
    int minimum = 0;
    int maximum = 100;
    bool vertical = false;           // fills from the bottom
    Argb bar_colour_1 = 0xE60088FF;  // where the fill starts
    Argb bar_colour_2 = 0xE600E080;
    Argb border_colour = 0x50000000;
    Argb back_colour = 0xD2FFFFFF;
    std::optional<bool> rounded;  // when empty, as the window's frame; square inside an element
    bool visible = true;
};

class ProgressBar : public UiElement {
public:
    ElementHandle progress_create(const ElementTarget& target, const RectF& rect,
                                  const ProgressOptions& options = {});

    // A value outside the range is kept as it is, and shown as an empty or a full bar. An empty
    // range shows an empty bar.
    void progress_set_value(int value) { change_look(options_.value, value); }
    int progress_set_value() const { return options_.value; }

    void progress_set_colours(std::optional<Argb> colour_1, std::optional<Argb> colour_2 = {});
    Argb progress_back_colour() const { return options_.back_colour; }
    void progress_back_colour(Argb colour) { change_look(options_.back_colour, colour); }

    void progress_paint();

protected:
    LRESULT element_proc(const Message& message) override { return progress_event_proc(message); }

    // Any answer but `not_handled` keeps the event from the bar.
    virtual LRESULT progress_event_hook(const Message&) { return not_handled; }
    // Each answers whether it has drawn its part: the trough with the frame, or the fill.
    virtual bool progress_background_hook(const PaintContext&) { return false; }
    virtual bool progress_bar_hook(const PaintContext&, const RectF&) { return false; }
    virtual void progress_adjust_rect(const PaintContext&, RectF&) {}

private:
    LRESULT progress_event_proc(const Message& message);
    bool rounded() const { return options_.rounded.value_or(false); }
    RectF measure_fill(const RectF& inner) const;
    void clip_to(GpGraphics* graphics, const RectF& area) const;
    void shade(GpGraphics* graphics, const RectF& outer, Argb colour) const;
    void paint_trough(GpGraphics* graphics, const RectF& outer, const RectF& inner) const;
    void paint_fill(GpGraphics* graphics, const RectF& outer, const RectF& fill) const;
    void paint_frame(GpGraphics* graphics, const RectF& outer) const;

    ProgressOptions options_;
};

}  // namespace corvanta
