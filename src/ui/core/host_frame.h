// How a host's window looks below its elements: colour or image, frame lines and drop shadow.
#pragma once

#include "ui/core/host_window.h"

namespace corvanta {

// Clears the surface and paints the background colour and image.
void paint_window_background(Surface& surface, const HostOptions& options, COLORREF colour,
                             GpBitmap* image);

// The two frame lines, and the shadow of a layered window. Nothing for a frameless one.
void paint_window_frame(Surface& surface, const HostOptions& options, COLORREF shadow_colour);

// Where the background lies, and where elements may show. Both empty for a frameless window.
Region background_region(SIZE size, FrameShape shape);
Region element_region(SIZE size, FrameShape shape);

// Cuts the shadow's margin off a window that is not layered.
void set_window_round_region(HWND window, FrameShape shape);

// The part of a window of that size that lies over blurred glass.
RECT blur_rect(SIZE size);

}  // namespace corvanta
