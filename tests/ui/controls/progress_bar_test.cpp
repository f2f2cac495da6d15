/*
 * Creates progress bars in a test window and measures the painted fill, mostly by looking for one
 * known colour. Values, ranges, direction and colours are set through the bar's own methods, and
 * the resulting rectangle is compared with one worked out from the bar's size less a margin of 2
 * on each side. A derived bar then replaces single steps of the painting through hooks and records
 * the fill it is offered.
 */
#include "ui/controls/progress_bar.h"

#include <gtest/gtest.h>

#include <climits>

#include "support/element_look.h"
#include "support/test_module.h"
#include "support/test_window.h"

namespace corvanta {
namespace {

constexpr Argb red = 0xFFFF0000;
// The fill does not appear in the pure red it is given but in this darker one, so the measurements
// look for this colour.
constexpr Argb shaded_red = 0xFFD70000;
// Less 2 on each side, 169 leaves a length of 165 and 20 leaves a height of 16.
constexpr RectF place{10, 10, 169, 20};

struct ProgressBarTest : testing::Test {
    TestWindow window{test_module()};
    ProgressBar bar;
};

TEST_F(ProgressBarTest, TheFillStaysInsideTheFrameForAnyValueAndRange) {
    struct Case {
        int value, minimum, maximum;
        float length;
    };
    for (const bool rounded : {false, true}) {
        // Covers 40 of 100, which gives 165 * 0.4 = 66, and values outside the range, which stop
        // at 0 or 165. An empty range shows no fill. A reversed one counts from its minimum, so 60
        // between 100 and 0 is again 40 percent. The widest range does not fit in an int and would
        // overflow a plain subtraction.
        for (const Case& each :
             {Case{40, 0, 100, 66}, Case{0, 0, 100, 0}, Case{100, 0, 100, 165},
              Case{250, 0, 100, 165}, Case{-5, 0, 100, 0}, Case{7, 7, 7, 0}, Case{60, 100, 0, 66},
              Case{INT_MAX, INT_MIN, INT_MAX, 165}, Case{INT_MAX, 0, 1, 165}}) {
            SCOPED_TRACE(each.value);
            bar.progress_create(window.window, place,
                                {.minimum = each.minimum,
                                 .maximum = each.maximum,
                                 .bar_colour_1 = red,
                                 .bar_colour_2 = red,
                                 .rounded = rounded});
            bar.progress_set_value(each.value);
            // Called without an argument this reads the value back. It is kept as given, and only
            // the painted length is limited.
            EXPECT_EQ(bar.progress_set_value(), each.value);
            EXPECT_EQ(painted_bounds(bar, shaded_red),
                      (each.length > 0 ? RectF{2, 2, each.length, 16} : RectF{}));
            bar.element_destroy();
        }
    }
}

TEST_F(ProgressBarTest, AVerticalBarFillsFromTheBottomWithItsFirstColour) {
    bar.progress_create(window.window, {10, 10, 20, 100}, {.value = 25, .vertical = true});
    bar.progress_set_colours(red, red);
    // The room inside is 96 high, a quarter of it is 24, and the fill starts at 98 - 24 = 74.
    EXPECT_EQ(painted_bounds(bar, shaded_red), (RectF{2, 74, 16, 24}));

    // A first colour of zero leaves the red in place, so only the second changes. Red then shows
    // at the bottom and blue at the top.
    bar.progress_set_colours({}, 0xFF0000FF);
    bar.progress_set_value(100);
    EXPECT_GT(split_argb(look_pixel(bar, 4, 95)).red, 200);
    EXPECT_GT(split_argb(look_pixel(bar, 4, 4)).blue, 200);
}

TEST_F(ProgressBarTest, TheColoursStayInPlaceWhileTheFillGrows) {
    bar.progress_create(window.window, place, {.value = 30});
    const Argb early = window.pixel(50, 20);
    const Argb trough = window.pixel(150, 20);
    bar.progress_set_value(100);
    // The gradient spans the whole bar and not just the filled part. Otherwise this point would
    // change colour as the fill grows.
    EXPECT_EQ(window.pixel(50, 20), early);
    EXPECT_FALSE(colours_close(window.pixel(150, 20), trough, 60));
}

TEST_F(ProgressBarTest, ABarWithoutRoomInsideShowsNoFill) {
    bar.progress_set_value(50);
    // Two margins of 2 exceed the size of 3, so the room inside would be negative. The value set
    // before creation must do no harm either.
    bar.progress_create(window.window, {10, 10, 3, 3},
                        {.value = 100, .bar_colour_1 = red, .bar_colour_2 = red, .rounded = true});
    EXPECT_TRUE(painted_bounds(bar, shaded_red).empty());
}

// Takes over painting step by step: true from a hook means the bar leaves that part out, and a
// result other than not_handled ends the handling of the message.
struct HookedBar : ProgressBar {
    LRESULT progress_event_hook(const Message& message) override {
        return frozen && message.id == WM_PAINT ? 0 : not_handled;
    }
    // Narrows the frame to 104, which leaves 100 inside, so the fill is as many pixels long as the
    // value.
    void progress_adjust_rect(const PaintContext&, RectF& outer) override { outer.width = 104; }
    bool progress_background_hook(const PaintContext&) override { return true; }
    bool progress_bar_hook(const PaintContext&, const RectF& fill) override {
        offered_fill = fill;
        return hides_fill;
    }

    bool frozen = false;
    bool hides_fill = false;
    RectF offered_fill;
};

TEST_F(ProgressBarTest, ItsHooksTakeOverTheParts) {
    HookedBar hooked;
    hooked.progress_create(window.window, place, {.value = 40, .rounded = false});
    EXPECT_EQ(hooked.offered_fill, (RectF{2, 2, 40, 16}));
    EXPECT_EQ(painted_bounds(hooked), hooked.offered_fill);

    hooked.hides_fill = true;
    hooked.progress_set_value(60);
    EXPECT_TRUE(painted_bounds(hooked).empty());

    hooked.frozen = true;
    hooked.progress_set_value(80);
    // With WM_PAINT held back the hook is not reached, so the width from the value 60 remains.
    EXPECT_EQ(hooked.offered_fill.width, 60);
}

}  // namespace
}  // namespace corvanta
