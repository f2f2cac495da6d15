/*
 * Compares the painted looks of a text button as it goes through mouse, keyboard and property
 * changes. Looks are captured either after simulated input or by painting a given state directly,
 * so the two ways can be checked against each other. Event counters show whether a change caused a
 * click, a repaint or a transition. Positions inside the button are relative to its upper left
 * corner, while mouse positions are relative to the window.
 */
#include "ui/controls/text_button.h"

#include <gtest/gtest.h>

#include "support/element_look.h"
#include "support/test_module.h"
#include "support/test_window.h"

namespace corvanta {
namespace {

constexpr Argb red = 0xFFFF0000;
constexpr RectF place{20, 20, 100, 30};

struct TextButtonTest : testing::Test {
    TestWindow window{test_module()};
    TextButton button;
};

TEST_F(TextButtonTest, GoesThroughItsLooksWithTheMouse) {
    window.host.host_repaint_window({.colour = RGB(0x60, 0x60, 0x60)});
    button.text_button_create(window.window, place, "开 始");
    const EventCount clicks(button, EVENT_CLICKED);
    const EventCount fades(button, EVENT_TRANSITION_STARTED);
    const EventCount finished(button, EVENT_TRANSITION_FINISHED);
    // Paints the state without any mouse input and so gives the reference for the real press
    // below.
    button.text_button_paint(ButtonState::pressed);
    const auto pressed = look_of(button);
    button.text_button_paint(ButtonState::normal);
    const auto normal = look_of(button);

    window.user.move(30, 30);
    const auto hover = look_of(button);
    EXPECT_NE(hover, normal);
    // The fade of the hover has to end before transitions are counted, or it could mix with what
    // the press does.
    ASSERT_TRUE(pump_until([&] { return *finished > 0; }));

    const int fades_before_press = *fades;
    window.user.press(30, 30);
    EXPECT_EQ(look_of(button), pressed);
    EXPECT_NE(look_of(button), hover);
    window.user.release(30, 30);
    EXPECT_EQ(look_of(button), hover);
    EXPECT_EQ(*clicks, 1);
    // Press and release switch the look at once. Only entering and leaving start a transition.
    EXPECT_EQ(*fades, fades_before_press);

    window.user.move(200, 200);
    // The captured look is the one being faded to, so it equals the normal look although the
    // transition has only just begun.
    EXPECT_EQ(look_of(button), normal);
    EXPECT_EQ(*fades, fades_before_press + 1);
}

TEST_F(TextButtonTest, ShowsItsFocusFrameOnlyForTheKeyboard) {
    button.text_button_create(window.window, place, "");
    // Focus set by the program shows no frame. It is taken away again so that Tab has to bring it
    // back.
    window.host.host_set_focus_element(button.element_handle());
    const auto without_frame = look_of(button);
    window.host.host_set_focus_element(ElementHandle::none);

    window.user.key(VK_TAB);
    const auto with_frame = look_of(button);
    EXPECT_NE(with_frame, without_frame);
    button.text_button_paint(ButtonState::focused);
    EXPECT_EQ(look_of(button), with_frame);
}

TEST_F(TextButtonTest, ItsMnemonicFollowsItsText) {
    button.text_button_create(window.window, place, "是(&Y)");
    const EventCount clicks(button, EVENT_CLICKED);
    const EventCount paints(button, WM_PAINT);
    window.user.alt(L'y');
    EXPECT_EQ(*clicks, 1);

    button.text_button_text("是(&Y)");
    // Setting the text it already has causes no repaint.
    EXPECT_EQ(*paints, 0);
    button.text_button_text("否(&N)");
    // The old letter must stop working once the text has changed, so the count stays at 1.
    window.user.alt(L'y');
    EXPECT_EQ(*clicks, 1);
    window.user.alt(L'n');
    EXPECT_EQ(*clicks, 2);

    // An ampersand at the end has no letter after it, so the button has no mnemonic at all and the
    // earlier N is forgotten too.
    button.text_button_text("N&");
    window.user.alt(L'n');
    EXPECT_EQ(*clicks, 2);
}

TEST_F(TextButtonTest, CentresIconAndTextAndMovesThemWhenPressed) {
    button.text_button_create(window.window, place, "国(&H)", {.text_colour = 0xFE0000FF});
    const RectF text = painted_bounds(button, 0xFF0000FF);
    // Half of the size 100 by 30, with some tolerance because glyphs do not fill their cells
    // evenly.
    EXPECT_NEAR(text.x + text.width / 2, 50, 4);
    EXPECT_NEAR(text.y + text.height / 2, 15, 2);

    // Data that is no image leaves the text where it was, with no space kept for an icon.
    button.text_button_icon("not an image");
    EXPECT_EQ(painted_bounds(button, 0xFF0000FF), text);

    button.text_button_icon(framed_image(16, red));
    button.text_button_icon_gap(4);
    // Icon and gap make the centred group 16 + 4 = 20 wider, so the text moves right by half of
    // that.
    EXPECT_EQ(painted_bounds(button, 0xFF0000FF).x, text.x + 10);

    button.text_button_icon_layout(IconArrangement::icon_at_left_edge);
    button.text_button_offset_x(5);
    button.text_button_offset_y(-2);
    // Centred, the icon would be at (30 - 16) / 2 = 7, and the offset of -2 moves it up to 5.
    EXPECT_EQ(painted_bounds(button, red), (RectF{5, 5, 16, 16}));
    window.user.press(30, 30);
    // Pressing moves the content by one pixel in both directions.
    EXPECT_EQ(painted_bounds(button, red), (RectF{6, 6, 16, 16}));
}

TEST_F(TextButtonTest, DrawsItsTextToTheLastCharacter) {
    for (const float size : {12.0f, 22.0f}) {
        button.text_button_create(window.window, place, "国国国",
                                  {.text_colour = red, .font = {.size = size}});
        // Each character is about as wide as the font size, so 22 gives 66 with a tolerance of
        // about 7. A missing last character would fall far short of that.
        EXPECT_NEAR(painted_bounds(button, red).width, 3 * size, size / 3);
        button.element_destroy();
    }
}

TEST_F(TextButtonTest, TakesItsCornersAndItsTintFromTheWindow) {
    window.host.host_shape(FrameShape::rounded);
    button.text_button_create(window.window, place, "");
    TextButton child;
    // The child sits inside another button and not directly in the window, so the window's rounded
    // shape does not reach it. Its corner pixel is therefore more opaque.
    child.text_button_create(button.element_handle(), {20, 20, 20, 20}, "");
    EXPECT_TRUE(button.text_button_rounding());
    EXPECT_FALSE(child.text_button_rounding());
    EXPECT_LT(split_argb(look_pixel(button, 0, 0)).alpha,
              split_argb(look_pixel(child, 0, 0)).alpha);

    window.host.host_repaint_window({.colour = RGB(0, 0, 255)});
    // The button takes on the new window colour only after a while, so messages are pumped until
    // its face turns bluish.
    EXPECT_TRUE(pump_until([&] {
        const ArgbParts face = split_argb(look_pixel(button, 50, 24));
        return face.blue > face.red + 40;
    }));
}

TEST_F(TextButtonTest, AutoColourContrastsWithTheWindow) {
    button.text_button_create(window.window, place, "■",
                              {.text_colour = red, .font = {.size = 20}});
    EXPECT_TRUE(colours_close(look_pixel(button, 52, 15), red));
    button.text_button_auto_colour(true);
    // Automatic colour overrides the red given at creation and picks black against the light
    // window.
    EXPECT_TRUE(colours_close(look_pixel(button, 52, 15), 0xFF000000));
}

TEST_F(TextButtonTest, ChangesOnePropertyOfItsFontAndKeepsTheOthers) {
    button.text_button_create(window.window, place, "", {.font = {.size = 12.7f}});
    button.text_button_font_style(FontStyleItalic);
    // The size is read back as a whole number, so 12.7 gives 12.
    EXPECT_EQ(button.text_button_font_size(), 12);
    button.text_button_font_size(14);
    EXPECT_EQ(button.text_button_font_size(), 14);
    // The size was set after the style, so the style must have survived the building of a new
    // font.
    EXPECT_EQ(button.text_button_font_style(), FontStyleItalic);
}

TEST_F(TextButtonTest, MayCloseItsOwnWindowAndStartsAfreshOnTheNext) {
    button.text_button_create(window.window, place, "关闭");
    const auto normal = look_of(button);
    // The window, and the button's element with it, goes away while the button is still handling
    // its own click.
    button.element_bind_callback(EVENT_CLICKED,
                                 [&](const ElementEvent&) { DestroyWindow(window.window); });
    window.user.click(button);
    ASSERT_FALSE(button.element_created());
    // Without an element these calls have nothing to paint on, yet they must be accepted.
    button.text_button_text("仍可改(&A)");
    button.text_button_font_size(20);
    button.text_button_paint(ButtonState::pressed);

    TestWindow next(test_module());
    button.text_button_create(next.window, place, "关闭");
    // Neither the size of 20 nor the pressed state carries over: creating the button again resets
    // them.
    EXPECT_EQ(look_of(button), normal);
}

}  // namespace
}  // namespace corvanta
