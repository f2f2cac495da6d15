/*
 * Paints text labels and measures where their text, background and border end up. Each change goes
 * through a label method, and painted bounds or single pixels, relative to the label, show the
 * result. Transitions and changes of the window's colour take time and are awaited by pumping
 * messages. A derived label checks at the end that its hooks can move the text and hold events
 * back.
 */
#include "ui/controls/text_label.h"

#include <gtest/gtest.h>

#include "support/element_look.h"
#include "support/test_module.h"
#include "support/test_window.h"

namespace corvanta {
namespace {

constexpr Argb white = 0xFFFFFFFF;
constexpr Argb black = 0xFF000000;
constexpr RectF place{10, 10, 200, 60};

struct TextLabelTest : testing::Test {
    TestWindow window{test_module()};
    TextLabel label;
};

TEST_F(TextLabelTest, PlacesOneLineByItsAlignments) {
    label.label_create(window.window, place, "完成");
    const RectF middle = painted_bounds(label);
    // The text keeps a margin of about 4 at the sides and 6 at the top and bottom. That gives 60 -
    // 6 = 54 for the lower edge and 200 - 4 = 196 for the right one.
    EXPECT_NEAR(middle.x, 4, 2);
    EXPECT_NEAR(middle.y + middle.height / 2, 30, 2);
    EXPECT_GT(window.pixels_unlike(white, place), 30);

    label.label_vertical_align(VerticalAlign::top);
    EXPECT_NEAR(painted_bounds(label).y, 6, 2);
    label.label_vertical_align(VerticalAlign::bottom);
    EXPECT_NEAR(painted_bounds(label).bottom(), 54, 2);
    label.label_alignment(StringAlignmentFar);
    EXPECT_NEAR(painted_bounds(label).right(), 196, 3);
}

TEST_F(TextLabelTest, WrapsOnlyWhenAskedAndCutsTheLastLineAtItsMargin) {
    label.label_create(window.window, {0, 0, 60, 40}, "一二三四五六七八九十口日目田国圆园图");
    EXPECT_LT(painted_bounds(label).height, 16);

    label.label_wrap(true);
    // More lines are needed than fit into 40, so the last one is cut exactly at the margin of 2
    // instead of being dropped or running over it.
    EXPECT_EQ(painted_bounds(label).bottom(), 38);
    // Measures while the text is wrapped. Turning wrapping off must not go on using that result,
    // or the single line would not be centred at 20.
    label.label_measure();
    label.label_wrap(false);
    const RectF line = painted_bounds(label);
    EXPECT_NEAR(line.y + line.height / 2, 20, 2);
}

TEST_F(TextLabelTest, PaintsBackgroundAndBorderWithoutAText) {
    label.label_create(window.window, place, "",
                       {.back_mode = BackMode::vertical,
                        .back_colour_1 = white,
                        .back_colour_2 = black,
                        .border = BorderStyle{0xFFFF0000}});
    // The gradient runs from white at the top to black at the bottom, and the points lie just
    // inside the border at each end.
    EXPECT_TRUE(colours_close(look_pixel(label, 100, 3), white, 24));
    EXPECT_TRUE(colours_close(look_pixel(label, 100, 56), black, 24));

    label.label_back_mode(BackMode::none);
    // Without a background the middle is fully transparent, but the border is still painted.
    EXPECT_EQ(look_pixel(label, 100, 30), transparent);
    EXPECT_TRUE(colours_close(look_pixel(label, 100, 0), 0xFFFF0000));
}

TEST_F(TextLabelTest, PaintsTheSameTextAgainOnlyForATransition) {
    label.label_create(window.window, place, "甲");
    const EventCount paints(label, WM_PAINT);
    const EventCount started(label, EVENT_TRANSITION_STARTED);
    const EventCount finished(label, EVENT_TRANSITION_FINISHED);

    label.label_set_text("甲");
    // The same text again is no change and costs no repaint.
    EXPECT_EQ(*paints, 0);
    // Asking for a transition paints even the same text, as there would otherwise be nothing to
    // animate.
    label.label_set_text("甲", LookTransition{TransitionKind::slide_up, 2, 10});
    EXPECT_EQ(label.element_transition_kind(), TransitionKind::slide_up);
    ASSERT_TRUE(pump_until([&] { return *finished == 1; }));

    label.label_set_text("億");
    EXPECT_EQ(label.label_text(), "億");
    // One paint for the transition and one for the new text. The steps of the animation are not
    // counted as paints, and the plain change starts no second transition.
    EXPECT_EQ(*paints, 2);
    EXPECT_EQ(*started, 1);
}

TEST_F(TextLabelTest, AutoContrastFollowsTheColourOfTheWindow) {
    label.label_create(window.window, place, "■",
                       {.text_colour = 0x80FF0000, .auto_contrast = true, .font = {.size = 30}});
    const RectF square = painted_bounds(label);
    // Samples the middle of the solid square, away from its smoothed edges.
    const auto ink = [&] { return look_pixel(label, square.x + square.width / 2, 30); };
    // Only the colour is replaced by black or white. The alpha of 0x80 from the given text colour
    // is kept.
    EXPECT_TRUE(colours_close(ink(), 0x80000000));

    window.host.host_repaint_window({.colour = RGB(20, 20, 20)});
    EXPECT_TRUE(pump_until([&] { return colours_close(ink(), 0x80FFFFFF); }));
}

TEST_F(TextLabelTest, ChangesOnePropertyOfItsFontAndKeepsTheOthers) {
    label.label_create(window.window, place, "完成");
    // A label created without a font uses the module's default font itself and not a copy with the
    // same properties.
    EXPECT_EQ(label.label_font(), test_module().default_font());
    const std::string face = label.label_font_face();
    const RectF before = painted_bounds(label);

    label.label_font_style(FontStyleBold);
    label.label_font_size(24);
    // A face that does not exist is refused, and the current one stays together with the size and
    // style set before.
    label.label_font_face("no such face");
    EXPECT_EQ(label.label_font_style(), FontStyleBold);
    EXPECT_EQ(label.label_font_size(), 24);
    EXPECT_EQ(label.label_font_face(), face);
    const RectF after = painted_bounds(label);
    EXPECT_GT(after.height, before.height * 3 / 2);
    // The larger text is measured anew and so remains centred at half the height of 60.
    EXPECT_NEAR(after.y + after.height / 2, 30, 3);
}

TEST_F(TextLabelTest, SurvivesUseBeforeCreationAndWithoutAreaOrFont) {
    label.label_set_text("甲", LookTransition{});
    label.label_font_size(20);
    label.label_wrap(true);
    label.label_paint();
    // The desktop window is no possible parent here. The failed attempt returns no handle and must
    // leave the label fit for the creation below.
    EXPECT_EQ(label.label_create(GetDesktopWindow(), place, "甲"), ElementHandle::none);

    label.label_create(window.window, {10, 10, 0, 20}, "乙", {.effect = TextEffect::halo});
    // At width 0 there was nothing to paint on, so the text has to appear once the label gets some
    // width.
    label.element_width(80);
    EXPECT_GT(window.pixels_unlike(white, place), 10);
    // Having no font is allowed and simply leaves the text out.
    label.label_font(nullptr);
    EXPECT_EQ(window.pixels_unlike(white, place), 0);
}

struct HookedLabel : TextLabel {
    LRESULT label_event_hook(const Message& message) override {
        return frozen && message.id == WM_PAINT ? 0 : not_handled;
    }
    void label_created_hook() override {
        // Paints here to show that the text is already measured when this hook runs, since the
        // bounds would otherwise be empty or wrong.
        label_paint();
        text_at_creation = painted_bounds(*this);
    }
    // Shifts the text's rectangle by 50, which keeps the result apart from that of an ordinary
    // label.
    void label_adjust_text_rect(RectF& rect) override { rect.x += 50; }

    bool frozen = false;
    RectF text_at_creation;
};

TEST_F(TextLabelTest, ItsHooksSeeTheMeasuredTextMoveItAndKeepEventsAway) {
    HookedLabel hooked;
    hooked.label_create(window.window, place, "完成");
    label.label_create(window.window, place, "完成");
    // An ordinary label at the same place supplies the expected position, so no font measurements
    // are written into the check.
    const RectF moved = adjust_rectf(painted_bounds(label), 50, 0, 0, 0);
    EXPECT_EQ(hooked.text_at_creation, moved);
    EXPECT_EQ(painted_bounds(hooked), moved);

    hooked.frozen = true;
    hooked.label_set_text("");
    // The paint for the empty text was held back, so the old text is still there.
    EXPECT_EQ(painted_bounds(hooked), moved);
}

}  // namespace
}  // namespace corvanta
