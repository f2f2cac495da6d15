#include <gtest/gtest.h>

#include <set>

#include "support/element_look.h"
#include "support/test_module.h"
#include "support/test_window.h"
#include "ui/controls/standard_caption.h"

namespace corvanta {
namespace {

constexpr CaptionFlags usual_parts =
    caption_icon | caption_title | caption_close | caption_maximize | caption_minimize;

struct CaptionTest : testing::Test {
    template <typename Class>
    Class& part(ElementType type) {
        return *find_element_as<Class>(next_host_element(window.window, {.type = type}));
    }

    CaptionButton& button(CaptionFlags kind) {
        for (const ElementHandle element : window.host.elements()) {
            auto* found = find_element_as<CaptionButton>(element);
            if (found && found->caption_button_kind() == kind) return *found;
        }
        throw std::runtime_error("The caption lacks a button");
    }

    TextLabel& title() { return part<TextLabel>(ElementType::text_label); }

    TestWindow window{test_module(),
                      {.colour = RGB(0x60, 0x60, 0x60),
                       .caption = usual_parts | caption_settings | caption_shadow,
                       .alpha = 255},
                      {400, 200},
                      "通达信数据"};
};

TEST_F(CaptionTest, ShowsIconTitleAndButtonsFromTheRight) {
    EXPECT_EQ(button(caption_close).element_rect(), (RectF{355, 7, 39, 19}));
    EXPECT_EQ(button(caption_maximize).element_rect(), (RectF{327, 7, 28, 19}));
    EXPECT_EQ(button(caption_minimize).element_rect(), (RectF{299, 7, 28, 19}));
    EXPECT_EQ(button(caption_settings).element_rect(), (RectF{271, 7, 28, 19}));
    EXPECT_EQ(title().element_rect(), (RectF{28, 10, 243, 20}));
    EXPECT_FALSE(part<PictureBox>(ElementType::picture_box).element_focusable());

    EXPECT_EQ(title().label_text(), "通达信数据");
    EXPECT_GT(painted_bounds(title(), 0xFFFFFFFF).width, 50);
    save_screenshot(window.host, L"caption");
}

TEST_F(CaptionTest, TheTitleFollowsTheWindowsText) {
    SetWindowTextW(window.window, L"数据");
    EXPECT_EQ(title().label_text(), "数据");
    EXPECT_LT(painted_bounds(title(), 0xFFFFFFFF).width, 30);

    SetWindowTextA(window.window, "Corvanta");
    EXPECT_EQ(title().label_text(), "Corvanta");
}

TEST_F(CaptionTest, EveryKindHasAGlyphOfItsOwnInThreeLooks) {
    std::set<std::vector<Argb>> looks;
    for (CaptionFlags kind = caption_close; kind <= caption_settings; kind *= 2) {
        CaptionButton other;
        other.caption_button_create(window.window, {20, 60, 28, 19}, kind);
        looks.insert(look_of(other));
        other.element_send_event({EVENT_MOUSE_ENTER});
        looks.insert(look_of(other));
        other.element_send_event({WM_LBUTTONDOWN});
        looks.insert(look_of(other));
    }
    EXPECT_EQ(looks.size(), 7u * 3);

    CaptionButton unknown;
    unknown.caption_button_create(window.window, {20, 60, 28, 19}, caption_title);
    EXPECT_TRUE(painted_bounds(unknown).empty());
}

TEST_F(CaptionTest, MaximizesRestoresAndMinimizes) {
    const auto maximize_glyph = look_of(button(caption_maximize));
    window.user.click(button(caption_maximize));
    ASSERT_TRUE(pump_until([&] { return IsZoomed(window.window) && !window.host.paint_lock(); }));
    window.user.leave();
    EXPECT_NE(look_of(button(caption_maximize)), maximize_glyph);

    window.user.click(button(caption_maximize));
    ASSERT_TRUE(pump_until([&] { return !IsZoomed(window.window) && !window.host.paint_lock(); }));
    EXPECT_EQ(look_of(button(caption_maximize)), maximize_glyph);

    window.user.click(button(caption_minimize));
    EXPECT_TRUE(pump_until([&] { return IsIconic(window.window); }));
}

TEST_F(CaptionTest, AFurtherKindIsLeftToTheWindowsClickRoutine) {
    ElementHandle clicked = ElementHandle::none;
    window.host.host_on_element_click([&](const HostEvent& event) { clicked = event.element; });
    window.user.click(button(caption_settings));
    EXPECT_EQ(clicked, button(caption_settings).element_handle());
    EXPECT_EQ(window.host.input().focused, ElementHandle::none);
}

TEST_F(CaptionTest, ClosesTheWindowAfterTheClickUnlessDisabled) {
    CaptionButton& close = button(caption_close);
    close.element_disabled(true);
    close.element_send_event({EVENT_CLICKED});
    MSG message;
    EXPECT_FALSE(PeekMessageW(&message, window.window, WM_CLOSE, WM_CLOSE, PM_REMOVE));

    close.element_disabled(false);
    window.user.click(close);
    EXPECT_TRUE(IsWindow(window.window));
    EXPECT_TRUE(pump_until([&] { return !IsWindow(window.window); }));
}

TEST_F(CaptionTest, AButtonMayDestroyItsWindowAndServeTheNext) {
    button(caption_settings).element_bind_callback(EVENT_CLICKED, [&](const ElementEvent&) {
        DestroyWindow(window.window);
    });
    window.user.click(button(caption_settings));
    ASSERT_FALSE(IsWindow(window.window));

    const Owned<HWND, DestroyWindow> next(create_popup_window(nullptr, "下一个"));
    ASSERT_TRUE(window.host.host_attach(next.get(), {.caption = caption_title | caption_close}));
    ASSERT_EQ(window.host.elements().size(), 2u);
    EXPECT_EQ(find_element_as<TextLabel>(window.host.elements().front())->label_text(), "下一个");
    EXPECT_FALSE(painted_bounds(button(caption_close)).empty());
}

}  // namespace
}  // namespace corvanta
