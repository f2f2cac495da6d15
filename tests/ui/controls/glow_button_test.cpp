#include "ui/controls/glow_button.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ranges>

#include "support/element_look.h"
#include "support/test_module.h"
#include "support/test_window.h"

namespace corvanta {
namespace {

struct GlowButtonTest : testing::Test {
    GlowButtonTest() { button.text_button_create(window.window, {20, 20, 70, 26}, "确认"); }

    // The pixel that has come nearest to white, against a button in that state without a glow.
    POINT brightest_point(ButtonState state) const {
        GlowButton unlit;
        unlit.text_button_create(window.window, button.element_rect(), "确认", {.visible = false});
        unlit.text_button_paint(state);
        const auto plain = look_of(unlit);
        const auto lit = look_of(button);
        const auto light = [&](int index) {
            const auto darkness = [](Argb pixel) { return 256.0 - split_argb(pixel).red; };
            const bool solid = split_argb(plain[index]).alpha > 200;
            return solid ? darkness(plain[index]) / darkness(lit[index]) : 0;
        };
        const int index = std::ranges::max(std::views::iota(0, 70 * 26), {}, light);
        return {index % 70, index / 70};
    }

    TestWindow window{test_module()};
    GlowButton button;
};

TEST_F(GlowButtonTest, TheGlowWalksClockwiseFromCornerToCorner) {
    window.user.key(VK_TAB);
    const std::pair<int, POINT> legs[] = {{0, {6, 0}},   {11, {68, 0}}, {4, {68, 22}},
                                          {12, {0, 22}}, {4, {0, 0}},   {1, {6, 0}}};
    for (const auto& [steps, end] : legs) {
        for (int step = 0; step < steps; ++step) {
            button.glow_walk();
        }
        button.text_button_paint(ButtonState::normal);
        // The corners are round, so the light is seen a little beside them.
        const POINT seen = brightest_point(ButtonState::normal);
        EXPECT_NEAR(seen.x, end.x, 3);
        EXPECT_NEAR(seen.y, end.y, 3);
    }
}

TEST_F(GlowButtonTest, GlowsOnItsBorderAloneAndOnlyWhileFocused) {
    const auto plain = look_of(button);
    const int plain_border = split_argb(look_pixel(button, 12, 0)).red;
    window.user.key(VK_TAB);
    button.element_send_event({WM_TIMER});
    EXPECT_GT(split_argb(look_pixel(button, 12, 0)).red, plain_border + 80);

    const auto glowing = look_of(button);
    for (int y = 2; y < 20; ++y) {
        EXPECT_TRUE(std::equal(&plain[y * 70 + 4], &plain[y * 70 + 66], &glowing[y * 70 + 4])) << y;
    }
    EXPECT_TRUE(pump_until([&] { return look_of(button) != glowing; }));

    window.host.host_set_focus_element(ElementHandle::none);
    EXPECT_EQ(look_of(button), plain);
}

TEST_F(GlowButtonTest, TheGlowGoesOnThroughAFadeAndAfterIt) {
    const EventCount finished(button, EVENT_TRANSITION_FINISHED);
    const EventCount ticks(button, WM_TIMER);
    window.user.key(VK_TAB);
    button.element_send_event({EVENT_MOUSE_ENTER});
    ASSERT_TRUE(pump_until([&] { return *finished > 0; }));
    EXPECT_GE(brightest_point(ButtonState::hover).x, 12);

    const int ticks_so_far = *ticks;
    EXPECT_TRUE(pump_until([&] { return *ticks > ticks_so_far; }));
}

TEST_F(GlowButtonTest, HasASkinForRestHoverAndPress) {
    const Argb normal = look_pixel(button, 10, 16);
    window.user.move(30, 30);
    const Argb hover = look_pixel(button, 10, 16);
    window.user.press(30, 30);
    EXPECT_GT(split_argb(normal).alpha, 250);
    EXPECT_NE(hover, normal);
    EXPECT_NE(look_pixel(button, 10, 16), hover);
}

}  // namespace
}  // namespace corvanta
