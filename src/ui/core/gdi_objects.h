// The GDI+ flat interface, and an owner for each kind of GDI and GDI+ object.
#pragma once

#include <windows.h>

#include <objidl.h>

#include <gdiplus.h>

#include <memory>

#include "platform/owned.h"

namespace corvanta {

// The owners below hide the GDI+ wrapper classes of the same names, which are not used.
using namespace Gdiplus;
using namespace Gdiplus::DllExports;

using Bitmap = Owned<GpBitmap, GdipDisposeImage>;
using Brush = Owned<GpBrush, GdipDeleteBrush>;
using Graphics = Owned<GpGraphics, GdipDeleteGraphics>;
using GraphicsPath = Owned<GpPath, GdipDeletePath>;
using ImageAttributes = Owned<GpImageAttributes, GdipDisposeImageAttributes>;
using Pen = Owned<GpPen, GdipDeletePen>;
using Region = Owned<GpRegion, GdipDeleteRegion>;

// Shared, because most controls use their module's default font.
using Font = std::shared_ptr<GpFont>;

using GdiBitmap = Owned<HBITMAP, DeleteObject>;
using GdiBrush = Owned<HBRUSH, DeleteObject>;
using GdiRegion = Owned<HRGN, DeleteObject>;
using MemoryDc = Owned<HDC, DeleteDC>;

// Calls a GDI+ function whose last argument receives a new object, and owns that object; empty when
// the call fails: `gdip_make<Pen>(GdipCreatePen1, colour, 1.0f, UnitWorld)`.
template <typename Owner, typename Made = typename Owner::element_type>
Owner gdip_make(auto create, auto... arguments) {
    Made* made = nullptr;
    return Owner(create(arguments..., &made) == Ok ? made : nullptr);
}

}  // namespace corvanta
