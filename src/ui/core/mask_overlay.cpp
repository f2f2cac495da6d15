#include "ui/core/mask_overlay.h"

#include <commctrl.h>

#include <algorithm>
#include <map>

#include "platform/fatal.h"
#include "ui/core/host_window.h"

namespace corvanta {
namespace {

constexpr const wchar_t* mask_class = L"VarnelMask";
// On a covered window: its overlay.
constexpr const wchar_t* overlay_property = L"VarnelMask_hWnd";

// Where GDI+ cannot blur, GDI shrinks the picture this many times instead.
constexpr int fallback_shrink = 6;

struct Overlay {
    HWND covered;
    HWND hole;
    // The covered window and those above it: a move of any of them moves it on the screen.
    std::vector<HWND> watched;
    GdiBrush brush;         // of the translucent-colour form
    SharedSurface picture;  // of the picture form
};

std::map<HWND, Overlay> live_overlays;

Overlay* find_overlay(HWND window) {
    const auto found = live_overlays.find(window);
    return found == live_overlays.end() ? nullptr : &found->second;
}

HWND overlay_on(HWND window) {
    return static_cast<HWND>(GetPropW(window, overlay_property));
}

RECT client_rect(HWND window) {
    RECT rect{};
    GetClientRect(window, &rect);
    return rect;
}

RECT hole_rect(const Overlay& overlay) {
    RECT rect{};
    if (GetWindowRect(overlay.hole, &rect)) {
        MapWindowPoints(nullptr, overlay.covered, reinterpret_cast<POINT*>(&rect), 2);
    }
    return rect;
}

void mask_place(HWND window) {
    const Overlay* const overlay = find_overlay(window);
    if (!overlay) return;
    const RECT client = client_rect(overlay->covered);
    const RECT hole = hole_rect(*overlay);
    POINT origin{};
    if (!has_style_bits(window, WS_CHILD)) ClientToScreen(overlay->covered, &origin);

    // Windows shows no child of a layered window, and a host presents over its children.
    if (HostWindowRecord* host = host_record_of(overlay->covered)) {
        host->host_cover(overlay->picture, rect_to_rectf(hole));
    }
    MoveWindow(window, origin.x, origin.y, client.right, client.bottom, TRUE);

    GdiRegion shape;
    if (!IsRectEmpty(&hole)) {
        shape.reset(CreateRectRgn(0, 0, client.right + 1, client.bottom + 1));
        CombineRgn(shape.get(), shape.get(), GdiRegion(CreateRectRgnIndirect(&hole)).get(),
                   RGN_XOR);
    }
    if (SetWindowRgn(window, shape.get(), TRUE)) std::ignore = shape.release();
}

void blur_picture(Surface& picture) {
    const SIZE size = picture.size();
    const auto pixels = picture.pixels();
    const GdiBitmap sharp(CreateBitmap(size.cx, size.cy, 1, 32, pixels.data()));
    if (const GdiBitmap blurred = blur_bitmap(sharp.get())) {
        const MemoryDc dc(CreateCompatibleDC(nullptr));
        SelectObject(dc.get(), blurred.get());
        BitBlt(picture.dc(), 0, 0, size.cx, size.cy, dc.get(), 0, 0, SRCCOPY);
        return;
    }
    const auto stretch = [](const Surface& from, const Surface& to) {
        SetStretchBltMode(to.dc(), HALFTONE);
        StretchBlt(to.dc(), 0, 0, to.size().cx, to.size().cy, from.dc(), 0, 0, from.size().cx,
                   from.size().cy, SRCCOPY);
    };
    const Surface shrunk({size.cx / fallback_shrink, size.cy / fallback_shrink});
    stretch(picture, shrunk);
    stretch(shrunk, picture);
}

// Mixes the tint into a premultiplied pixel that covers its place to `coverage` / 255.
Argb tinted(Argb pixel, int coverage, const ArgbParts& tint) {
    const ArgbParts parts = split_argb(pixel);
    const auto mix = [&](int own, int other) -> Argb {
        return (std::min(own, coverage) * (255 - tint.alpha) +
                other * coverage / 255 * tint.alpha) /
               255;
    };
    return set_colour_alpha(mix(parts.red, tint.red) << 16 | mix(parts.green, tint.green) << 8 |
                                mix(parts.blue, tint.blue),
                            coverage);
}

SharedSurface mask_render(HWND covered, MaskBlur blur, COLORREF colour, int alpha) {
    const RECT client = client_rect(covered);
    // PrintWindow gives black for a layered window, but its host has the picture ready, also while
    // the window is minimised and has no client area.
    const HostWindowRecord* const host = host_record_of(covered);
    auto picture =
        std::make_shared<Surface>(host ? host->size() : SIZE{client.right, client.bottom});
    const bool see_through = host && host->layered();
    if (host) {
        picture->copy_from(*host->composite(), picture->bounds());
    } else {
        PrintWindow(covered, picture->dc(), PW_CLIENTONLY);
    }

    const std::vector<Argb> sharp(picture->pixels().begin(), picture->pixels().end());
    if (blur == MaskBlur::on) blur_picture(*picture);
    const ArgbParts tint = split_argb(set_colour_alpha(rgb_to_argb(colour), alpha));
    const auto pixels = picture->pixels();
    for (std::size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = tinted(pixels[i], see_through ? split_argb(sharp[i]).alpha : 255, tint);
    return picture;
}

void mask_paint(HWND window, const Overlay& overlay) {
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(window, &paint);
    if (overlay.picture) {
        overlay.picture->copy_to(dc, rect_to_rectf(paint.rcPaint));
    } else {
        FillRect(dc, &paint.rcPaint, overlay.brush.get());
    }
    EndPaint(window, &paint);
}

LRESULT CALLBACK masked_window_proc(HWND window, UINT id, WPARAM wparam, LPARAM lparam,
                                    UINT_PTR overlay, DWORD_PTR) {
    return without_exceptions([&] {
        if (id == WM_MOVE) mask_place(reinterpret_cast<HWND>(overlay));
        if (id == WM_DESTROY) mask_destroy(reinterpret_cast<HWND>(overlay));
        return DefSubclassProc(window, id, wparam, lparam);
    });
}

// Whoever destroys the overlay's window, this undoes the covering.
void uncover(HWND window) {
    const auto node = live_overlays.extract(window);
    if (!node) return;
    const Overlay& overlay = node.mapped();
    RemovePropW(overlay.covered, overlay_property);
    for (const HWND watched : overlay.watched)
        RemoveWindowSubclass(watched, masked_window_proc, reinterpret_cast<UINT_PTR>(window));
    if (HostWindowRecord* host = host_record_of(overlay.covered)) host->host_cover(nullptr);
}

LRESULT CALLBACK mask_window_proc(HWND window, UINT id, WPARAM wparam, LPARAM lparam) {
    return without_exceptions([&]() -> LRESULT {
        const Overlay* const overlay = find_overlay(window);
        if (overlay && id == WM_ERASEBKGND) return 1;
        if (overlay && id == WM_PAINT) mask_paint(window, *overlay);
        if (id == WM_DESTROY) uncover(window);
        return DefWindowProcW(window, id, wparam, lparam);
    });
}

HWND create_overlay_window(HWND covered, bool translucent) {
    const WNDCLASSW window_class{
        .style = CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS,
        .lpfnWndProc = mask_window_proc,
        .hInstance = GetModuleHandleW(nullptr),
        .hCursor = LoadCursorW(nullptr, IDC_ARROW),
        .lpszClassName = mask_class,
    };
    RegisterClassW(&window_class);
    return CreateWindowExW(translucent ? WS_EX_LAYERED | WS_EX_TRANSPARENT : 0, mask_class, L"",
                           translucent ? WS_POPUP : WS_CHILD, 0, 0, 0, 0, covered, nullptr,
                           window_class.hInstance, nullptr);
}

}  // namespace

std::vector<HWND>& mask_overlays() {
    static std::vector<HWND> shown;
    return shown;
}

HWND mask_window(HWND window, const MaskOptions& options) {
    return mask_create(window, MaskBlur::off, options);
}

HWND mask_create(HWND covered, MaskBlur blur, const MaskOptions& options) {
    if (!IsWindow(covered)) return nullptr;
    const int alpha = std::clamp(options.alpha, 0, 255);
    mask_destroy(overlay_on(covered));
    if (blur == MaskBlur::on) {
        covered = GetAncestor(covered, GA_ROOT);
        mask_destroy(overlay_on(covered));
    }
    const bool translucent = options.translucent_colour && blur == MaskBlur::off;
    const HWND window = create_overlay_window(covered, translucent);
    if (!window) return nullptr;

    Overlay overlay{covered, options.hole};
    if (translucent) {
        overlay.brush.reset(CreateSolidBrush(options.colour));
        SetLayeredWindowAttributes(window, 0, static_cast<BYTE>(alpha), LWA_ALPHA);
    } else {
        overlay.picture =
            mask_render(covered, blur, blur == MaskBlur::on ? 0 : options.colour, alpha);
    }
    for (HWND watched = covered; watched; watched = GetParent(watched)) {
        SetWindowSubclass(watched, masked_window_proc, reinterpret_cast<UINT_PTR>(window), 0);
        overlay.watched.push_back(watched);
    }
    live_overlays.emplace(window, std::move(overlay));
    SetPropW(covered, overlay_property, window);

    mask_place(window);
    if (!options.translucent_colour) BringWindowToTop(window);
    ShowWindow(window, SW_SHOWNOACTIVATE);
    mask_overlays().push_back(window);
    return window;
}

void mask_destroy(HWND overlay) {
    if (find_overlay(overlay)) DestroyWindow(overlay);
}

GdiBitmap blur_bitmap(HBITMAP bitmap, int factor) {
    if (!bitmap) return {};
    const auto picture = gdip_make<Bitmap>(GdipCreateBitmapFromHBITMAP, bitmap, nullptr);
    const int width = image_width(picture.get());
    const int height = image_height(picture.get());
    const int divisor = factor > 0 ? factor : 2;
    const Canvas shrunk(width / 2 / divisor, height / 2 / divisor);
    if (!shrunk.bitmap()) return {};

    use_smooth_scaling(shrunk.graphics());
    draw_image_rect(shrunk.graphics(), picture.get(),
                    make_rectf(0, 0, image_width(shrunk.bitmap()), image_height(shrunk.bitmap())));
    {
        const Graphics graphics = smooth_graphics(picture.get());
        use_smooth_scaling(graphics.get());
        draw_image_rect(graphics.get(), shrunk.bitmap(), make_rectf(0, 0, width, height));
    }
    HBITMAP blurred = nullptr;
    GdipCreateHBITMAPFromBitmap(picture.get(), &blurred, transparent);
    return GdiBitmap(blurred);
}

}  // namespace corvanta
