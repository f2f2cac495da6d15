#include "ui/controls/window_look.h"

#include "ui/core/host_window.h"

namespace corvanta {

bool rounded_by_default(const ElementTarget& target) {
    const HostWindowRecord* host = target.window ? target.host() : nullptr;
    return host && host->host_shape() != FrameShape::square;
}

Argb contrasting_colour(const UiElement& element, Argb colour) {
    const bool dark = element.element_host()->background_is_dark(element.element_rect());
    return rgb_to_argb(dark ? RGB(255, 255, 255) : RGB(0, 0, 0), split_argb(colour).alpha);
}

}  // namespace corvanta
