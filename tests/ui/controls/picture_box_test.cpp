/*
 * Checks how a picture box places, animates and replaces its image, by reading back the pixels it
 * paints. The images are built in memory from plain colours, so a frame or a part of an image is
 * known by its colour. Animation advances on WM_TIMER events, which tick() sends by hand. Delays
 * of 30000 keep the real timer from interfering while a test does so.
 */
#include "ui/controls/picture_box.h"

#include <gtest/gtest.h>

#include <array>

#include "support/element_look.h"
#include "support/test_module.h"
#include "support/test_window.h"

namespace corvanta {
namespace {

constexpr Argb red = 0xFFFF0000;
constexpr Argb green = 0xFF00FF00;
constexpr Argb blue = 0xFF0000FF;
constexpr RectF place{10, 10, 100, 60};

// One pixel that turns red, green and blue, with these delays. Wine reads a delay as signed, so one
// above 32,767 would be no wait at all.
std::string three_frame_gif(std::array<int, 3> delays) {
    std::string file = "GIF89a";
    // The bytes come as ints because the delays are computed. Appending by iterators keeps the
    // zeros, at which a C string would end.
    const auto append = [&](std::initializer_list<int> bytes) {
        file.append(bytes.begin(), bytes.end());
    };
    append({1, 0, 1, 0, 0x81, 0, 0});
    append({255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0});
    for (int frame = 0; frame < 3; ++frame) {
        // The delay goes in low byte first: 30000 is 0x7530 and becomes 0x30, 0x75. GIF counts in
        // hundredths of a second, so that is 300 seconds.
        append({0x21, 0xF9, 4, 0, delays[frame] & 0xFF, delays[frame] >> 8, 0, 0});
        append({0x2C, 0, 0, 0, 0, 1, 0, 1, 0, 0});
        // The shift binds before the or, which gives 0x44, 0x4C and 0x54 for the three frames.
        append({2, 2, 0x44 | frame << 3, 1, 0});
    }
    return file + ';';
}

// 16 x 16, with one pixel value for the upper half and one for the lower, which the mask hides.
Owned<HICON, DestroyIcon> two_part_icon(Argb upper, Argb lower) {
    // 128 pixels are the upper 8 rows, and the resize fills the other 8 with the second value. The
    // mask has one 16-bit word for each row, in which a 0 shows the pixel and a 1 hides it.
    std::vector<Argb> pixels(128, upper);
    pixels.resize(256, lower);
    std::vector<WORD> mask_rows(8, 0);
    mask_rows.resize(16, 0xFFFF);
    const GdiBitmap colours(CreateBitmap(16, 16, 1, 32, pixels.data()));
    const GdiBitmap mask(CreateBitmap(16, 16, 1, 1, mask_rows.data()));
    ICONINFO parts{.fIcon = TRUE, .hbmMask = mask.get(), .hbmColor = colours.get()};
    // The system copies both bitmaps into the icon, so they may be freed on return. The caller
    // owns the icon.
    return Owned<HICON, DestroyIcon>(CreateIconIndirect(&parts));
}

struct PictureBoxTest : testing::Test {
    void create_animation(std::array<int, 3> delays, bool animate) {
        picture.picture_create(window.window, place, three_frame_gif(delays),
                               {.animate = animate, .draw_mode = DrawMode::top_left});
    }

    Argb frame_colour() const { return look_pixel(picture, 0, 0); }
    void tick() { picture.element_send_event({WM_TIMER}); }

    // Members are destroyed in reverse order, so the picture goes before the window it was created
    // in.
    TestWindow window{test_module()};
    PictureBox picture;
};

TEST_F(PictureBoxTest, PlacesTheImageByItsDrawMode) {
    struct Case {
        DrawMode mode;
        RECT centre;
        RectF inside;
    };
    // The red part of the 20-pixel image runs from 5 to 15. Stretched to 100 by 60 it grows 5 and
    // 3 times, to 25, 15, 50, 30; centred it shifts by 40 and 20. Nine-slice keeps the 5-pixel
    // frame and leaves 90 by 50 to the middle, but without a centre it comes out like top_left. An
    // unknown mode shows no red.
    for (const Case& each :
         {Case{DrawMode::top_left, {}, {5, 5, 10, 10}},
          Case{DrawMode::stretched, {}, {25, 15, 50, 30}},
          Case{DrawMode::centred, {}, {45, 25, 10, 10}},
          Case{DrawMode::nine_slice, {5, 5, 15, 15}, {5, 5, 90, 50}},
          Case{DrawMode::nine_slice, {}, {5, 5, 10, 10}}, Case{DrawMode{7}, {}, {}}}) {
        SCOPED_TRACE(static_cast<int>(each.mode));
        picture.picture_create(window.window, place, framed_image(20, red, 5, blue),
                               {.draw_mode = each.mode, .centre_rect = each.centre});
        // Stretching blurs the edges.
        const float blur = each.inside.width > 10 ? 7 : 0;
        const RectF inside = painted_bounds(picture, red);
        EXPECT_NEAR(inside.x, each.inside.x, blur);
        EXPECT_NEAR(inside.y, each.inside.y, blur);
        EXPECT_NEAR(inside.right(), each.inside.right(), blur);
        EXPECT_NEAR(inside.bottom(), each.inside.bottom(), blur);
        picture.element_destroy();
    }
}

TEST_F(PictureBoxTest, BytesThatAreNoImageLeaveBackgroundAndBorder) {
    picture.picture_create(window.window, place, "not an image",
                           {.animate = true, .back_colour = green, .border = BorderStyle{blue}});
    // The picture is set to animate but has no frames, so the timer event must leave its look as
    // it is.
    tick();
    EXPECT_TRUE(colours_close(window.pixel(50, 40), green));
    EXPECT_TRUE(colours_close(window.pixel(50, 10), blue));
}

TEST_F(PictureBoxTest, AModuleMayLeaveAnEmptyPictureAsItIs) {
    struct SparingModule : StandardModule {
        bool paints_empty_pictures() const override { return false; }
    } ui_module;
    ui_module.ui_module_startup();
    TestWindow other(ui_module);
    picture.picture_create(other.window, place, "", {.back_colour = green});
    // Even a redraw on request paints nothing here, not so much as the green back colour.
    picture.element_redraw();
    EXPECT_TRUE(painted_bounds(picture).empty());

    picture.picture_set_image(framed_image(20, red));
    // This time there is an earlier look, and it stays: the middle is still red.
    picture.picture_set_image("");
    EXPECT_TRUE(colours_close(look_pixel(picture, 50, 30), red));
}

// The wait before a frame is that frame's own delay, so the long one comes only after the third.
TEST_F(PictureBoxTest, PlaysTheFramesWithTheirDelays) {
    create_animation({30000, 1, 1}, true);
    std::vector<Argb> shown{frame_colour()};
    // The callback already sees the new frame, so the picture moves on before it is called.
    picture.element_bind_callback(WM_TIMER,
                                  [&](const ElementEvent&) { shown.push_back(frame_colour()); });
    ASSERT_TRUE(pump_until([&] { return shown.size() == 3; }));
    // Green and blue came by the real timer after delays of 1. The wait before red is 300 seconds,
    // so the event is sent by hand.
    tick();
    EXPECT_EQ(shown, (std::vector{red, green, blue, red}));
}

TEST_F(PictureBoxTest, HoldsItsFrameWhileStoppedDisabledOrInATransition) {
    create_animation({30000, 30000, 30000}, false);
    tick();
    // The redraw makes sure that a frame changed without being painted would show up.
    picture.element_redraw();
    EXPECT_EQ(frame_colour(), red);

    picture.picture_animate(true);
    picture.element_disabled(true);
    tick();
    EXPECT_EQ(frame_colour(), red);
    picture.element_disabled(false);

    // The count starts before the transition does, so its end cannot be missed.
    const EventCount finished(picture, EVENT_TRANSITION_FINISHED);
    // Without arguments the call returns the present image. Setting it again starts a transition,
    // during which a timer event must not change the frame.
    picture.picture_set_image(picture.picture_set_image(), {LookTransition{.frames = 2}});
    tick();
    EXPECT_EQ(frame_colour(), red);
    ASSERT_TRUE(pump_until([&] { return *finished == 1; }));
    tick();
    EXPECT_EQ(frame_colour(), green);
}

TEST_F(PictureBoxTest, ATransitionThatNeverRunsDoesNotStopTheAnimation) {
    create_animation({30000, 30000, 30000}, true);
    picture.picture_set_image(picture.picture_set_image(), {LookTransition{}, false});
    tick();
    tick();
    // The two events take the animation one step on, from red to green. Held by the transition, it
    // would still show red.
    EXPECT_EQ(frame_colour(), green);
}

TEST_F(PictureBoxTest, AnIconKeepsItsAlphaChannelOrElseItsMask) {
    // The lower half has alpha, so the alpha channel decides for the whole icon: the upper half
    // vanishes though the mask shows it, and the lower half appears though the mask hides it. The
    // icon is destroyed at the end of this statement, so the pixels read later cannot depend on
    // it.
    picture.picture_create_from_icon(window.window, {0, 0, 16, 16},
                                     two_part_icon(0x00FF0000, 0x800000FF).get());
    EXPECT_EQ(split_argb(look_pixel(picture, 8, 3)).alpha, 0);
    EXPECT_TRUE(colours_close(look_pixel(picture, 8, 12), 0x800000FF));
    picture.element_destroy();

    // With alpha 0 throughout, the mask decides: the upper 8 rows come out as opaque red and the
    // rest stays empty.
    picture.picture_create_from_icon(window.window, {0, 0, 16, 16},
                                     two_part_icon(0x00FF0000, 0).get());
    EXPECT_EQ(painted_bounds(picture), (RectF{0, 0, 16, 8}));
    EXPECT_EQ(look_pixel(picture, 8, 3), red);

    picture.picture_set_image(framed_image(16, green));
    EXPECT_EQ(look_pixel(picture, 8, 3), green);
    picture.element_destroy();

    picture.picture_create_from_icon(window.window, place, nullptr);
    EXPECT_TRUE(painted_bounds(picture).empty());
}

}  // namespace
}  // namespace corvanta
