#include "ui/controls/check_box.h"

#include <gtest/gtest.h>

#include <set>

#include "support/element_look.h"
#include "support/test_module.h"
#include "support/test_window.h"

namespace corvanta {
namespace {

constexpr Argb red = 0xFEFF0000;

struct CheckBoxTest : testing::Test {
    CheckBoxTest() { create(); }

    void create() {
        box.text_button_create(window.window, {20, 20, 120, 24}, "国图(&A)", {.text_colour = red});
    }

    TestWindow window{test_module()};
    CheckBox box;
};

TEST_F(CheckBoxTest, EveryKindOfClickTogglesBeforeTheRoutineRuns) {
    EXPECT_EQ(box.element_type(), ElementType::check_box);
    std::vector<bool> seen;
    box.element_bind_callback(EVENT_CLICKED,
                              [&](const ElementEvent&) { seen.push_back(box.checkbox_checked()); });
    window.user.click(box);
    window.user.key(VK_SPACE);
    window.user.alt(L'a');
    box.element_disabled(true);
    window.user.click(box);
    EXPECT_EQ(seen, (std::vector{true, false, true}));

    box.element_destroy();
    create();
    EXPECT_FALSE(box.checkbox_checked());
}

TEST_F(CheckBoxTest, ShowsOneOfFourBoxesBesideATextThatStaysInPlace) {
    const RectF text = painted_bounds(box, red);
    EXPECT_NEAR(text.x, 26, 2);
    EXPECT_EQ(painted_bounds(box).x, 8);

    std::set<std::vector<Argb>> looks;
    for (const bool checked : {false, true}) {
        box.checkbox_checked(checked);
        for (const ButtonState state : {ButtonState::normal, ButtonState::hover,
                                        ButtonState::pressed, ButtonState::focused}) {
            box.text_button_paint(state);
            looks.insert(look_of(box));
        }
    }
    EXPECT_EQ(looks.size(), 4u);

    const EventCount paints(box, WM_PAINT);
    box.checkbox_checked(true);
    EXPECT_EQ(*paints, 0);
}

TEST_F(CheckBoxTest, ItsFocusFrameGoesRoundTheTextAndStaysInside) {
    const RectF unfocused = painted_bounds(box);
    window.user.key(VK_TAB);
    EXPECT_EQ(painted_bounds(box).x, unfocused.x);
    EXPECT_GT(painted_bounds(box).height, unfocused.height);
    EXPECT_LT(painted_bounds(box).right(), 80);

    box.text_button_text("一                              一");
    EXPECT_GE(painted_bounds(box).right(), 117);
    EXPECT_LT(painted_bounds(box).right(), 120);
}

TEST_F(CheckBoxTest, MayBeDeletedWhileItRepaintsForAClick) {
    auto doomed = std::make_unique<CheckBox>();
    doomed->text_button_create(window.window, {20, 60, 100, 24}, "甲");
    doomed->element_bind_callback(WM_PAINT, [&](const ElementEvent&) { doomed.reset(); });
    window.user.click(30, 70);
    EXPECT_EQ(doomed, nullptr);
    EXPECT_EQ(window.pixels_unlike(0xFFFFFFFF, {20, 60, 100, 24}), 0);
}

}  // namespace
}  // namespace corvanta
