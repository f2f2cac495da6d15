#include "ui/core/text_drawing.h"

#include "platform/text.h"
#include "ui/core/drawing.h"
#include "ui/core/image.h"

namespace corvanta {
namespace {

using FontFamily = Owned<GpFontFamily, GdipDeleteFontFamily>;

constexpr Argb light_halo = rgb_to_argb(0xFFFFFF, 85);
constexpr Argb dark_halo = rgb_to_argb(0, 75);

// The halo's bitmap begins this far before the text, and is this much larger.
constexpr float halo_margin = 4;
constexpr float halo_growth = 7;

int length_of(std::wstring_view text) {
    return static_cast<int>(text.size());
}

// Wine's GDI+ breaks the line at the line feed, and draws the carriage return as a box.
std::wstring without_carriage_returns(std::wstring_view text) {
    std::wstring lines(text);
    std::erase(lines, L'\r');
    return lines;
}

void draw_string(GpGraphics* graphics, const RectF& rect, std::wstring_view text, GpFont* font,
                 GpStringFormat* format, Argb colour) {
    const GpRectF layout = to_gdiplus(rect);
    const std::wstring lines = without_carriage_returns(text);
    GdipDrawString(graphics, lines.c_str(), length_of(lines), font, &layout, format,
                   solid_brush(colour).get());
}

// Averages the alpha alone. A scaling that mixes in the black of the transparent pixels, as Wine's
// does, leaves little of a light halo.
Bitmap shrink_halo(GpBitmap* halo, int scale, Argb colour) {
    Bitmap shrunk = Canvas(image_width(halo) / scale, image_height(halo) / scale).finish();
    for (int y = 0; y < image_height(shrunk.get()); ++y) {
        for (int x = 0; x < image_width(shrunk.get()); ++x) {
            int sum = 0;
            for (int pixel = 0; pixel < scale * scale; ++pixel) {
                sum += split_argb(
                           bitmap_pixel(halo, x * scale + pixel % scale, y * scale + pixel / scale))
                           .alpha;
            }
            GdipBitmapSetPixel(shrunk.get(), x, y, set_colour_alpha(colour, sum / (scale * scale)));
        }
    }
    return shrunk;
}

}  // namespace

Font create_font(std::string_view face, float size, int style) {
    const std::wstring name = text_to_utf16(face);
    const auto family = gdip_make<FontFamily>(GdipCreateFontFamilyFromName, name.c_str(), nullptr);
    if (!family || size <= 0) return {};
    return gdip_make<Owned<GpFont, GdipDeleteFont>>(GdipCreateFont, family.get(), size, style,
                                                    UnitPixel);
}

std::string font_family_name(GpFont* font) {
    wchar_t name[LF_FACESIZE] = {};
    if (const auto family = gdip_make<FontFamily>(GdipGetFamily, font)) {
        GdipGetFamilyName(family.get(), name, LANG_NEUTRAL);
    }
    return utf16_to_text(name);
}

float font_size(GpFont* font) {
    REAL size = 0;
    if (font) GdipGetFontSize(font, &size);
    return size;
}

int font_style(GpFont* font) {
    INT style = FontStyleRegular;
    if (font) GdipGetFontStyle(font, &style);
    return style;
}

float font_side_margins(GpFont* font) {
    return font_size(font) / 3;
}

float font_height(GpFont* font, GpGraphics* graphics) {
    float height = 0;
    if (font) GdipGetFontHeight(font, graphics, &height);
    return height;
}

std::optional<RectF> measure_string_ok(GpGraphics* graphics, std::wstring_view text, GpFont* font,
                                       GpStringFormat* format, const RectF& layout) {
    const GpRectF room = to_gdiplus(layout);
    GpRectF bounds;
    const std::wstring lines = without_carriage_returns(text);
    if (GdipMeasureString(graphics, lines.c_str(), length_of(lines), font, &room, format, &bounds,
                          nullptr, nullptr) != Ok) {
        return {};
    }
    return from_gdiplus(bounds);
}

std::optional<RectF> measure_char_ranges(GpGraphics* graphics, std::wstring_view text, GpFont* font,
                                         GpStringFormat* format, int first, int length,
                                         const RectF& layout, Region* region) {
    const CharacterRange range(first, length);
    auto outline = gdip_make<Region>(GdipCreateRegion);
    GpRegion* outlines[] = {outline.get()};
    GpRectF bounds;
    if (GdipSetStringFormatMeasurableCharacterRanges(format, 1, &range) != Ok ||
        GdipMeasureCharacterRanges(graphics, text.data(), length_of(text), font, to_gdiplus(layout),
                                   format, 1, outlines) != Ok ||
        GdipGetRegionBounds(outline.get(), graphics, &bounds) != Ok) {
        return {};
    }
    if (region) *region = std::move(outline);
    return from_gdiplus(bounds);
}

void draw_text_halo(GpGraphics* graphics, const RectF& rect, std::wstring_view text, GpFont* font,
                    Argb colour, const TextLook& look) {
    // GDI+ takes a rectangle without area for one without limits.
    const RectF place = whole_pixels(rect);
    if (!graphics || !font || text.empty() || place.empty()) return;

    const Argb usual_halo = is_dark_colour(colour) ? light_halo : dark_halo;
    const Argb halo = look.halo_colour ? look.halo_colour : usual_halo;
    if (look.effect == TextEffect::halo) {
        render_text_halo(graphics, place, text, font, look.format, halo);
    } else if (look.effect == TextEffect::outline) {
        render_text_halo(graphics, place, text, font, look.format, halo, 1);
    }
    draw_string(graphics, place, text, font, look.format, colour);
}

void render_text_halo(GpGraphics* graphics, const RectF& rect, std::wstring_view text, GpFont* font,
                      GpStringFormat* format, Argb halo_colour, int scale) {
    if (rect.empty() || scale < 1) return;
    const RectF place = adjust_rectf(rect, -halo_margin, -halo_margin, halo_growth, halo_growth);
    const int width = static_cast<int>(place.width);
    const int height = static_cast<int>(place.height);

    const Canvas thickened(width, height);
    const RectF centre{halo_margin, halo_margin, rect.width, rect.height};
    for (const POINT shift : {POINT{1, 0}, {-1, 0}, {0, -1}, {0, 1}, {0, 0}}) {
        draw_string(thickened.graphics(), adjust_rectf(centre, shift.x, shift.y, 0, 0), text, font,
                    format, halo_colour);
    }

    draw_image_rect(graphics, shrink_halo(thickened.bitmap(), scale, halo_colour).get(), place);
}

IconTextLayout layout_icon_text(GpImage* icon, IconArrangement arrangement, const RectF& area,
                                const RectF& text_size, const IconTextSpacing& spacing) {
    const float icon_width = image_width(icon);
    const float icon_height = image_height(icon);
    const float gap = spacing.gap;
    const float left = area.x + spacing.x_offset;
    const float top = area.y + spacing.y_offset;
    const auto centre_x = [&](float width) { return left + (area.width - width) / 2; };
    const auto centre_y = [&](float height) { return top + (area.height - height) / 2; };
    const auto icon_at = [&](float x, float y) {
        return make_rectf(x, y, icon_width, icon_height);
    };
    const auto text_at = [&](float x, float y, float width) {
        return make_rectf(x, y, width, text_size.height + 2);
    };

    const float icon_y = centre_y(icon_height);
    const float text_y = centre_y(text_size.height);
    const float text_width = text_size.width + 2;
    const float row_x = centre_x(icon_width + gap + text_size.width);
    const float rest = area.width - icon_width - gap - spacing.x_offset;
    const auto column_from = [&](float y, float width) -> IconTextLayout {
        return {icon_at(centre_x(icon_width), y),
                text_at(centre_x(text_size.width), y + icon_height + gap, width)};
    };

    switch (arrangement) {
    case IconArrangement::icon_then_text:
        return {icon_at(row_x, icon_y), text_at(row_x + icon_width + gap, text_y, text_width)};
    case IconArrangement::text_then_icon:
        return {icon_at(row_x + text_size.width + gap, icon_y), text_at(row_x, text_y, text_width)};
    case IconArrangement::icon_above_text:
        return column_from(centre_y(icon_height + gap + text_size.height), text_width);
    case IconArrangement::both_centred:
        return {icon_at(centre_x(icon_width), icon_y),
                text_at(centre_x(text_size.width), text_y, text_width)};
    case IconArrangement::icon_at_left_edge:
        return {icon_at(left, icon_y), text_at(left + icon_width + gap, text_y, rest)};
    case IconArrangement::text_at_left_edge:
        return {icon_at(left + rest + gap, icon_y), text_at(left, text_y, rest)};
    case IconArrangement::icon_at_top_edge: return column_from(top, text_size.width + 5);
    }
    return {};
}

}  // namespace corvanta
