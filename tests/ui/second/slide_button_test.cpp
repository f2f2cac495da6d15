#include "ui/second/slide_button.h"

#include <gtest/gtest.h>

#include "support/element_look.h"
#include "support/test_window.h"
#include "ui/second/second_module.h"

namespace corvanta {
namespace {

// Leaves the button in its pressed look.
bool looks_pressed(TextButton& button) {
    const auto shown = look_of(button);
    button.text_button_paint(ButtonState::pressed);
    return look_of(button) == shown;
}

struct StartedModule : SecondModule {
    StartedModule() { ui_module_startup(); }
};

struct SlideButtonTest : testing::Test {
    SlideButtonTest() {
        button.text_button_create(window.window, {100, 20, 95, 24}, "滑动");
        button.element_bind_callback(
            WM_TIMER, [&](const ElementEvent&) { offsets.push_back(button.slide_offset()); });
    }

    // The offsets on the way there.
    std::vector<int> slide_to(int offset) {
        EXPECT_TRUE(pump_until([&] { return button.slide_offset() == offset; }));
        return std::exchange(offsets, {});
    }

    StartedModule ui_module;
    TestWindow window{ui_module};
    SlideButton button;
    std::vector<int> offsets;
};

TEST_F(SlideButtonTest, SlidesInFromItsStripAndOutAgain) {
    EXPECT_EQ(button.text_button_font(), ui_module.default_font());
    EXPECT_EQ(painted_bounds(button), (RectF{0, 0, 10, 24}));

    button.element_send_event({WM_MOUSEMOVE, 0, MAKELPARAM(109, 30)});
    EXPECT_EQ(slide_to(0), (std::vector{65, 45, 25, 5, 0}));
    EXPECT_EQ(painted_bounds(button).width, 95);

    button.element_send_event({EVENT_MOUSE_LEAVE});
    EXPECT_EQ(slide_to(85), (std::vector{20, 40, 60, 80, 85}));
    EXPECT_TRUE(pump_until([&] {
        return window.pixels_unlike(0xFFFFFFFF, {110, 20, 85, 24}) == 0;
    }));

    button.element_width(60);
    slide_to(50);
}

TEST_F(SlideButtonTest, IgnoresTheMouseOnItsHiddenPart) {
    window.user.move(110, 30);
    window.user.press(110, 30);
    button.element_send_event({WM_TIMER});
    EXPECT_EQ(button.slide_offset(), 85);
    EXPECT_FALSE(looks_pressed(button));
}

TEST_F(SlideButtonTest, KeepsSlidingInWhileAPressOnItIsHeld) {
    window.user.move(105, 30);
    window.user.press(105, 30);
    EXPECT_TRUE(looks_pressed(button));
    window.user.move(190, 30);
    button.element_send_event({WM_TIMER});
    EXPECT_EQ(button.slide_offset(), 65);

    window.user.release(190, 30);
    window.user.move(191, 30);
    button.element_send_event({WM_TIMER});
    EXPECT_EQ(button.slide_offset(), 85);
}

}  // namespace
}  // namespace corvanta
