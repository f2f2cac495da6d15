// Covers the client area of a window with a frozen, darkened picture of it, or with a translucent
// colour. The overlay follows the window when it moves and goes when the window does. A window has
// at most one.
#pragma once

#include <windows.h>

#include <vector>

#include "ui/core/gdi_objects.h"

namespace corvanta {

struct MaskOptions {
    HWND hole = nullptr;  // a window whose rectangle stays open
    // A plain colour through which the live window shows and the mouse passes.
    bool translucent_colour = false;
    COLORREF colour = 0;
    int alpha = 150;
};

// A blurred picture is always of the whole top-level window, and tinted black.
enum class MaskBlur { off, on };

// The overlays that have been shown. Whoever destroys one takes it off the list.
std::vector<HWND>& mask_overlays();

// Both give the overlay window, or null.
HWND mask_window(HWND window, const MaskOptions& options = {});
HWND mask_create(HWND window, MaskBlur blur, const MaskOptions& options = {});

// Does nothing for what is not, or no longer, an overlay.
void mask_destroy(HWND overlay);

// A copy blurred by shrinking it 2 x `factor` times; empty when it is too small for that.
GdiBitmap blur_bitmap(HBITMAP bitmap, int factor = 2);

}  // namespace corvanta
