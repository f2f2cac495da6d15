/*
 * Works a scroll bar with simulated mouse input and collects what its change routine reports. The
 * fixture's bar is vertical and 100 long, with an arrow of 10 at each end and a track of 80
 * between them, and the expected positions follow from these sizes. Changes made through the bar's
 * methods are silent, while drags and arrows report. Held arrows depend on timers, so those checks
 * pump messages until enough time has passed.
 */
#include "ui/controls/scroll_bar.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "platform/message_pump.h"
#include "support/test_module.h"
#include "support/test_window.h"

namespace corvanta {
namespace {

constexpr Argb white = 0xFFFFFFFF;

// A vertical bar at 20, 20, whose track runs from y = 30 to 110 of the window.
class ScrollBarTest : public testing::Test {
protected:
    void create(ScrollBarOptions options = {}) {
        options.orientation = ScrollOrientation::vertical;
        bar.scroll_bar_create(stage.window, {20, 20, 10, 100}, options);
        // Without transitions a change of look is complete at once, so pixels can be read right
        // after a mouse move.
        bar.element_transition_interval(0);
        bar.scroll_bar_change_routine([this](int position) { reports.push_back(position); });
    }

    // Whatever timer is running has ticked when this returns.
    void let_repeats_pass() {
        bool ticked = false;
        // A second bar serves as the clock, away from the tested one, so its timer does not
        // interfere with the timer being waited out.
        ScrollBar clock;
        clock.scroll_bar_create(stage.window, {100, 20, 100, 10});
        clock.element_bind_callback(WM_TIMER, [&](const ElementEvent&) { ticked = true; });
        clock.set_element_timer(250);
        ASSERT_TRUE(pump_until([&] { return ticked; }));
    }

    TestWindow stage{test_module()};
    ScrollBar bar;
    std::vector<int> reports;
};

TEST_F(ScrollBarTest, TheThumbFollowsRangeAndPositionWithoutOverflowOrReport) {
    // The offset runs from 10 to 90 less the thumb's length. For 50 of 100 that is 10 + 45 / 2,
    // cut to 32. Long ranges keep a thumb of at least 30, and the huge ones would overflow if
    // multiplied as int. Positions beyond the maximum are limited to it, and a range without
    // extent has no thumb.
    const struct {
        int maximum, position, length, offset;
    } cases[] = {
        {100, 0, 35, 10},
        {100, 50, 35, 32},
        {100, 100, 35, 55},
        {1000, 0, 30, 10},
        {INT_MAX, INT_MAX, 30, 60},
        {2'000'000'000, 1'000'000'000, 30, 35},
        {100, 500, 35, 55},
        {0, 0, 0, 10},
        {-80, 0, 0, 10},
    };
    create();
    for (const auto& [maximum, position, length, offset] : cases) {
        SCOPED_TRACE(testing::Message() << position << " of " << maximum);
        // The maximum goes first, because a position is limited to the range in force when it is
        // set.
        bar.scroll_bar_max(maximum);
        bar.scroll_bar_position(position);
        EXPECT_EQ(bar.scroll_bar_thumb_length(), length);
        EXPECT_EQ(bar.scroll_bar_thumb_offset(), offset);
    }
    bar.scroll_bar_max(2'000'000'000);
    // The reverse calculation: (35 - 10) / 50 is half of the range.
    EXPECT_EQ(bar.scroll_bar_position_at(35), 1'000'000'000);
    bar.scroll_bar_position(90);
    bar.scroll_bar_max(40);
    EXPECT_EQ(bar.scroll_bar_position(), 40);
    bar.scroll_bar_position(5);
    bar.scroll_bar_min(8);
    EXPECT_EQ(bar.scroll_bar_position(), 8);
    EXPECT_TRUE(reports.empty());
}

TEST_F(ScrollBarTest, ADragReportsEveryChangeOrOnlyItsEnd) {
    create();
    stage.user.move(25, 40);
    stage.user.press(25, 40);
    // The thumb has 80 - 35 = 45 pixels to travel, so moving 9 from 40 to 49 gives 20. The second
    // 49 changes nothing and is not reported, and the far points stop at 100 and 0. Moving at x =
    // 200 shows that the drag goes on outside the bar.
    for (const int y : {49, 49, 290, -50}) {
        stage.user.move(200, y);
    }
    stage.user.release(200, -50);
    // The button is up again, so this move must not add a report.
    stage.user.move(25, 60);
    EXPECT_EQ(reports, (std::vector{20, 100, 0}));

    reports.clear();
    bar.scroll_bar_track_notify(false);
    stage.user.press(25, 40);
    stage.user.move(25, 49);
    stage.user.move(25, 58);
    EXPECT_TRUE(reports.empty());
    stage.user.release(25, 58);
    // With tracking off the drag reports once, on release: 18 of 45 pixels is 40.
    EXPECT_EQ(reports, std::vector{40});
}

TEST_F(ScrollBarTest, AHeldArrowRepeatsUpToTheEndAndTheTrackDoesNothing) {
    create({.small_step = 2});
    bar.scroll_bar_position(97);
    stage.user.press(25, 115);
    ASSERT_TRUE(pump_until([&] { return reports.size() >= 2; }));
    let_repeats_pass();
    stage.user.release(25, 115);
    // The step from 99 would reach 101 and is cut to 100. Further repeats at the end change
    // nothing and stay silent.
    EXPECT_EQ(reports, (std::vector{99, 100}));

    reports.clear();
    // The thumb now covers y = 75 to 110, so this presses the bare track above it.
    stage.user.press(25, 35);
    let_repeats_pass();
    stage.user.release(25, 35);
    EXPECT_TRUE(reports.empty());

    stage.user.press(25, 24);
    ASSERT_TRUE(pump_until([&] { return !reports.empty(); }));
    stage.user.release(25, 24);
    // Only the first report is certain, since the arrow may repeat before it is released.
    EXPECT_EQ(reports.front(), 98);

    reports.clear();
    bar.scroll_bar_max(0);
    stage.user.press(25, 115);
    let_repeats_pass();
    EXPECT_TRUE(reports.empty());
}

TEST_F(ScrollBarTest, ShowsTrackAndArrowsOnlyUnderTheMouse) {
    create();
    const RectF below_thumb{20, 70, 10, 50};
    const Argb idle_thumb = stage.pixel(24, 45);
    EXPECT_FALSE(colours_close(idle_thumb, white));
    EXPECT_EQ(stage.pixels_unlike(white, below_thumb), 0);

    stage.user.move(25, 115);
    // Makes the bar paint again while the mouse is on it, which must not lose the hover look.
    bar.scroll_bar_max(101);
    EXPECT_LT(split_argb(stage.pixel(24, 45)).red, split_argb(idle_thumb).red - 50);
    EXPECT_GT(stage.pixels_unlike(white, below_thumb), 200);
    save_screenshot(stage.host, L"scroll_bar");

    stage.user.leave();
    EXPECT_EQ(stage.pixels_unlike(white, below_thumb), 0);

    stage.user.move(25, 115);
    // The mouse leaves while the bar is hidden, so the bar must not come back with its hover look.
    bar.element_visible(false);
    stage.user.move(200, 200);
    bar.element_visible(true);
    EXPECT_EQ(stage.pixels_unlike(white, below_thumb), 0);
}

TEST_F(ScrollBarTest, TheChangeRoutineMayDestroyTheBar) {
    auto doomed = std::make_unique<ScrollBar>();
    doomed->scroll_bar_create(stage.window, {20, 20, 100, 10});
    // The bar is destroyed inside its own call, in the middle of a drag. Nothing after the routine
    // may touch it, and the release that follows finds no bar.
    doomed->scroll_bar_change_routine([&](int) { doomed.reset(); });
    stage.user.press(40, 25);
    stage.user.move(60, 25);
    stage.user.release(60, 25);
    EXPECT_FALSE(doomed);
    EXPECT_EQ(stage.pixels_unlike(white, {20, 20, 100, 10}), 0);
}

}  // namespace
}  // namespace corvanta
