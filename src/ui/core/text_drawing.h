// Measuring and drawing text, and placing it beside an icon. Without a font nothing is drawn and
// nothing can be measured.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ui/core/colour.h"
#include "ui/core/gdi_objects.h"
#include "ui/core/geometry.h"

namespace corvanta {

// Any other value draws the text alone.
enum class TextEffect { none = 0, halo = 3, outline = 4 };

enum class IconArrangement {
    icon_then_text = 0,
    text_then_icon = 1,
    icon_above_text = 2,
    both_centred = 3,
    icon_at_left_edge = 4,
    text_at_left_edge = 5,
    icon_at_top_edge = 6,
};

// Empty when GDI+ does not know the face. The size is in pixels.
Font create_font(std::string_view face, float size, int style);
std::string font_family_name(GpFont* font);
// Both 0 without a font. The size is in pixels.
float font_size(GpFont* font);
int font_style(GpFont* font);
float font_height(GpFont* font, GpGraphics* graphics);
// GDI+ keeps a sixth of an em free at each end of a text, which the width of its characters lacks.
// Without room for both, the last character is cut or left out.
float font_side_margins(GpFont* font);

// The bounds of the whole text.
std::optional<RectF> measure_string_ok(GpGraphics* graphics, std::wstring_view text, GpFont* font,
                                       GpStringFormat* format, const RectF& layout = {});

// The bounds of `length` characters from `first` (counted from 0). `region` receives their outline.
std::optional<RectF> measure_char_ranges(GpGraphics* graphics, std::wstring_view text, GpFont* font,
                                         GpStringFormat* format, int first, int length,
                                         const RectF& layout, Region* region = nullptr);

struct TextLook {
    GpStringFormat* format = nullptr;
    TextEffect effect = TextEffect::none;
    Argb halo_colour = 0;  // 0: white behind dark text, black behind light text
};

// Draws the text, over its halo or outline when it has one. The rectangle is cut to whole pixels.
void draw_text_halo(GpGraphics* graphics, const RectF& rect, std::wstring_view text, GpFont* font,
                    Argb colour, const TextLook& look = {});

// The halo alone. It is drawn `scale` times smaller and enlarged again, so 1 keeps it sharp.
void render_text_halo(GpGraphics* graphics, const RectF& rect, std::wstring_view text, GpFont* font,
                      GpStringFormat* format, Argb halo_colour, int scale = 3);

struct IconTextSpacing {
    int x_offset = 0;
    int y_offset = 0;
    int gap = 0;
};

struct IconTextLayout {
    RectF icon;
    RectF text;
};

// Only the width and height of `text_size` count. An unknown arrangement gives empty rectangles.
IconTextLayout layout_icon_text(GpImage* icon, IconArrangement arrangement, const RectF& area,
                                const RectF& text_size, const IconTextSpacing& spacing = {});

}  // namespace corvanta
