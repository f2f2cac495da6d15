// What an element has painted into its own buffer, and small images to give it.
#pragma once

#include <string>
#include <vector>

#include "ui/core/element.h"

namespace corvanta {

// Every pixel, row by row.
std::vector<Argb> look_of(const UiElement& element);
Argb look_pixel(const UiElement& element, int x, int y);
// The smallest rectangle round the pixels that are not nearly transparent; with a colour, round
// those that are close to it.
RectF painted_bounds(const UiElement& element, std::optional<Argb> colour = {});

// A BMP file: `inside` within a rim of the given width and colour.
std::string framed_image(int size, Argb inside, int rim_width = 0, Argb rim = 0);

// Counts how often an event reaches the created element.
class EventCount {
public:
    EventCount(UiElement& element, UINT event);

    int operator*() const { return *count_; }

private:
    std::shared_ptr<int> count_ = std::make_shared<int>(0);
};

void PrintTo(const RectF& rect, std::ostream* out);

}  // namespace corvanta
