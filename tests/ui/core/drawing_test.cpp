/*
 * Draws onto a 100 by 50 canvas in memory and reads pixels back to check colours, borders, images,
 * text and layout. gtest builds a new fixture for each TEST_F, so no drawing reaches another test.
 * Within one test the drawings pile up on the shared canvas, so the rectangles are chosen to keep
 * apart what is compared.
 */
#include "platform/resource.h"
#include "ui/core/probe.h"
#include "ui/core/text_drawing.h"
#include "ui/core/text_format.h"

namespace corvanta {
namespace {

class DrawingTest : public testing::Test {
protected:
    Argb pixel(int x, int y) const { return bitmap_pixel(canvas.bitmap(), x, y); }

    // Walks the canvas row by row: i = 250 is x 50, y 2. The bounds repeat the size given to
    // canvas below and must change with it.
    int painted_pixels() const {
        int painted = 0;
        for (int i = 0; i < 100 * 50; ++i)
            painted += split_argb(pixel(i % 100, i / 100)).alpha > 0;
        return painted;
    }

    UiModule& ui_module = bare_module();
    Canvas canvas{100, 50};
    // Members are initialised in the order of their declaration, so this must stay below canvas.
    GpGraphics* graphics = canvas.graphics();
};

TEST(Colour, ConvertsAndJudgesColours) {
    // The input has red in its lowest byte and the result has it above green and blue. Without a
    // second argument the alpha is 0xFE, not 0xFF; with one, the input's own top byte is dropped.
    EXPECT_EQ(rgb_to_argb(0x0000FF), 0xFEFF0000);
    EXPECT_EQ(rgb_to_argb(0xFE0000FF, 0), 0x00FF0000u);
    EXPECT_EQ(argb_to_rgb(0xFE123456), 0x563412u);
    EXPECT_FALSE(is_dark_colour(0xC8C8C8));
    EXPECT_TRUE(is_dark_colour(0xC8BEB4));
}

TEST_F(DrawingTest, BordersAndFillsStayInsideTheirRectangle) {
    draw_border(graphics, {10, 10, 20, 20}, BorderStyle{blue});
    // The rectangle covers rows 10 to 29, so 29 is its last row and must carry the border, while
    // 31 lies outside.
    EXPECT_COLOUR(pixel(20, 29), blue);
    EXPECT_EQ(pixel(20, 31), transparent);
    EXPECT_EQ(pixel(20, 20), transparent);

    fill_gradient(graphics, {50, 0, 40, 50}, red, blue);
    // The colour shifts by about 5 per row (255 over 50 rows), so rows 1 and 48 are near the pure
    // colours but not equal to them.
    EXPECT_TRUE(colours_close(pixel(60, 1), red, 12));
    EXPECT_TRUE(colours_close(pixel(60, 48), blue, 12));
}

TEST_F(DrawingTest, AnOpaqueImageIsStretchedOverItsRectangleAndATranslucentOneIsCut) {
    const Canvas image(40, 40);
    GdipGraphicsClear(image.graphics(), red);
    set_clip_rect(image.graphics(), {20, 0, 20, 40});
    GdipGraphicsClear(image.graphics(), blue);

    draw_image_alpha(graphics, image.bitmap(), {0, 0, 20, 20}, 255);
    // The 40 wide image, red on the left and blue on the right, is shrunk to 20, so x 15 shows
    // column 30, which is blue.
    EXPECT_COLOUR(pixel(15, 10), blue);
    draw_image_alpha(graphics, image.bitmap(), {0, 25, 80, 20}, 255);
    EXPECT_COLOUR(pixel(30, 35), red);
    EXPECT_COLOUR(pixel(70, 35), blue);
    draw_image_alpha(graphics, image.bitmap(), {50, 0, 20, 20}, 128);
    // Below full alpha the image keeps its size: x 65 shows column 15, still red, where a
    // stretched image would show column 30.
    EXPECT_COLOUR(pixel(65, 10), 0x80FF0000);
    EXPECT_EQ(pixel(75, 10), transparent);
}

TEST_F(DrawingTest, NineSliceKeepsTheCornersAndStretchesTheMiddle) {
    const Canvas image(30, 30);
    GdipGraphicsClear(image.graphics(), red);
    set_clip_rect(image.graphics(), {10, 10, 10, 10});
    GdipGraphicsClear(image.graphics(), blue);

    draw_nine_slice(graphics, image.bitmap(), {0, 0, 100, 50}, {10, 10, 10, 10}, 128);
    EXPECT_COLOUR(pixel(9, 9), 0x80FF0000);
    EXPECT_COLOUR(pixel(90, 40), 0x80FF0000);
    EXPECT_COLOUR(pixel(15, 15), 0x800000FF);
    EXPECT_COLOUR(pixel(78, 35), 0x800000FF);
}

TEST_F(DrawingTest, NineSliceLeavesNoSeams) {
    const Canvas image(20, 26);
    GdipGraphicsClear(image.graphics(), red);
    for (int width = 21; width <= 100; ++width) {
        const int height = width / 2 + 5;
        const Canvas target(width, height);
        draw_nine_slice(target.graphics(), image.bitmap(), make_rectf(0, 0, width, height),
                        {5, 5, 10, 16}, 128);
        // Follows the diagonal through corners, edges and middle. A gap between slices would lower
        // the alpha, and slices painted twice would raise it from 128 to about 192.
        for (int x = 0; x < width; ++x)
            ASSERT_NEAR(bitmap_pixel(target.bitmap(), x, x * height / width) >> 24, 128, 6)
                << width;
    }
}

TEST_F(DrawingTest, ACarriageReturnLeavesNoMark) {
    GpFont* const font = ui_module.default_font().get();
    EXPECT_EQ(measure_string_ok(graphics, L"一\r\n二", font, nullptr),
              measure_string_ok(graphics, L"一\n二", font, nullptr));
    draw_text_halo(graphics, {0, 0, 100, 50}, L"\r\n", font, red);
    EXPECT_EQ(painted_pixels(), 0);
}

TEST_F(DrawingTest, LoadsImagesWithOrWithoutTheirSignature) {
    const std::string_view file = resource_bytes("caption_sprite");
    // The first eight bytes of a PNG are its signature. Without them the loader has to be told, or
    // it refuses the same bytes, as expected below.
    EXPECT_EQ(image_width(load_image_from_bytes(file.substr(8), PngSignature::missing).get()), 729);
    EXPECT_EQ(image_height(LoadedImage(file).get()), 20);
    EXPECT_FALSE(load_image_from_bytes(file.substr(8)));
    EXPECT_FALSE(load_image_from_bytes(""));
}

TEST_F(DrawingTest, DrawsNothingWithoutImageFontOrArea) {
    GpFont* const font = ui_module.default_font().get();
    draw_image_at(graphics, nullptr, {0, 0, 9, 9}, Anchor::centre);
    draw_nine_slice(graphics, nullptr, {0, 0, 9, 9}, {1, 1, 1, 1});
    draw_image_rect(graphics, ui_module.caption_sprite(), {50, 20, -40, 9});
    draw_text_halo(graphics, {0, 0, 50, 20}, L"字", nullptr, red, {.effect = TextEffect::halo});
    draw_text_halo(graphics, {0, 0, 0, 0}, L"字", font, red, {.effect = TextEffect::halo});
    fill_rect_colour(graphics, {20, 20, -5, -5}, red);
    fill_gradient(graphics, {20, 20, 0, 0}, red, blue);
    fill_rounded_rect(graphics, {20, 20, 0, 0}, 4, red);
    draw_border(graphics, {20, 20, 0, -5}, BorderStyle::sunken);
    // One count covers all the calls above, so a single stray pixel from any of them fails the
    // test.
    EXPECT_EQ(painted_pixels(), 0);
    EXPECT_EQ(measure_string_ok(graphics, L"字", nullptr, nullptr), std::nullopt);
}

TEST_F(DrawingTest, MeasuresTextAndSurroundsItWithAHalo) {
    const Font font = ui_module.create_font_or_default({.face = "no such face", .size = 24});
    ASSERT_TRUE(font);
    TextFormat format;
    ASSERT_TRUE(format.text_format_create(StringFormatFlagsNoWrap));
    const auto second = measure_char_ranges(graphics, L"主营", font.get(),
                                            format.text_format_handle(), 1, 1, {0, 0, 100, 50});
    ASSERT_TRUE(second);
    // A Chinese character is about as wide as the font size, so the second one is 24 wide and
    // starts some 24 to the right of the first.
    EXPECT_NEAR(second->width, 24, 2);
    EXPECT_GT(second->x, 22);

    draw_text_halo(graphics, {10, 10, 80, 35}, L"主营", font.get(), red);
    const int plain = painted_pixels();
    draw_text_halo(graphics, {10, 10, 80, 35}, L"主营", font.get(), red,
                   {.effect = TextEffect::halo});
    EXPECT_GT(plain, 100);
    // The second drawing covers the first at the same place, so the growth comes from the halo
    // alone.
    EXPECT_GT(painted_pixels(), plain + 100);
}

TEST_F(DrawingTest, ArrangesIconAndText) {
    const Canvas icon(16, 16);
    // The rows follow the numeric values of IconArrangement. In the first, 16 + 4 + 40 = 60 is
    // centred in 100, which puts the icon at 20 and the text at 40; the text box is then 2 larger
    // each way than measured. In the third, 16 + 4 + 14 = 34 exceeds the height of 30, so the icon
    // starts at -2.
    const IconTextLayout expected[] = {
        {{20, 7, 16, 16}, {40, 8, 42, 16}},   {{64, 7, 16, 16}, {20, 8, 42, 16}},
        {{42, -2, 16, 16}, {30, 18, 42, 16}}, {{42, 7, 16, 16}, {30, 8, 42, 16}},
        {{0, 7, 16, 16}, {20, 8, 80, 16}},    {{84, 7, 16, 16}, {0, 8, 80, 16}},
        {{42, 0, 16, 16}, {30, 20, 45, 16}}};
    for (int code = 0; code < 7; ++code) {
        const IconTextLayout layout = layout_icon_text(icon.bitmap(), IconArrangement{code},
                                                       {0, 0, 100, 30}, {0, 0, 40, 14}, {.gap = 4});
        EXPECT_EQ(layout.icon, expected[code].icon) << code;
        EXPECT_EQ(layout.text, expected[code].text) << code;
    }
}

}  // namespace
}  // namespace corvanta
