// Turns a window icon into an image without losing its alpha channel, which GDI+ by itself does.
#pragma once

#include "ui/core/gdi_objects.h"

namespace corvanta {

// Empty for an icon without colours, or none. An icon without any alpha gets that of its mask.
Bitmap icon_to_bitmap(HICON icon);

}  // namespace corvanta
