#include "ui/core/mask_overlay.h"

#include "ui/core/probe.h"

namespace corvanta {
namespace {

HWND window_at(HWND window, int x, int y) {
    POINT point{x, y};
    ClientToScreen(window, &point);
    return WindowFromPoint(point);
}

HostOptions white_window(std::optional<int> alpha) {
    return {.colour = RGB(255, 255, 255), .caption = caption_none, .alpha = alpha};
}

TEST(MaskOverlay, ShowsTheDarkenedWindowFrozenAndTakesItsClicks) {
    for (const auto alpha : {std::optional(255), std::optional<int>()}) {
        TestWindow stage(bare_module(), white_window(alpha));
        Probe probe(stage.window, {50, 50, 50, 50}, red);
        const HWND first = mask_window(stage.window, {.colour = RGB(0, 0, 255), .alpha = 300});
        EXPECT_TRUE(screen_shows(stage.window, 60, 60, blue));

        const HWND overlay = mask_window(stage.window);
        probe.repaint(blue);
        EXPECT_FALSE(IsWindow(first));
        EXPECT_EQ(mask_overlays().back(), overlay);
        EXPECT_TRUE(screen_shows(stage.window, 60, 60, 0xFF690000));
        EXPECT_TRUE(screen_shows(stage.window, 200, 200, 0xFF696969));
        EXPECT_EQ(window_at(stage.window, 60, 60), overlay);

        mask_destroy(overlay);
        mask_destroy(overlay);
        mask_destroy(stage.window);
        EXPECT_TRUE(screen_shows(stage.window, 60, 60, blue));
        EXPECT_EQ(window_at(stage.window, 60, 60), stage.window);
    }
}

TEST(MaskOverlay, AWindowCoveredWhileMinimisedOrEnlargedSinceIsStillSeen) {
    TestWindow stage(bare_module(), white_window(255));
    ShowWindow(stage.window, SW_MINIMIZE);
    mask_window(stage.window);
    ShowWindow(stage.window, SW_RESTORE);
    EXPECT_TRUE(screen_shows(stage.window, 200, 200, 0xFF696969));

    SetWindowPos(stage.window, nullptr, 0, 0, 500, 300, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_TRUE(screen_shows(stage.window, 450, 200, white));
}

TEST(MaskOverlay, LeavesAHoleAndGoesWithItsWindow) {
    bare_module();
    const HWND window = create_popup_window(nullptr, "", {.x = 50, .y = 50, .show = true});
    const HWND hole = CreateWindowW(L"BUTTON", L"", WS_CHILD | WS_VISIBLE, 100, 100, 50, 50, window,
                                    nullptr, nullptr, nullptr);
    const HWND overlay = mask_window(window, {.hole = hole});
    EXPECT_EQ(window_at(window, 100, 100), hole);
    EXPECT_EQ(window_at(window, 99, 100), overlay);
    DestroyWindow(window);
    EXPECT_FALSE(IsWindow(overlay));
    EXPECT_EQ(mask_window(window), nullptr);
}

TEST(MaskOverlay, TheTranslucentFormFollowsTheWindowAndLetsTheMouseThrough) {
    TestWindow stage(bare_module());
    const HWND overlay = mask_window(stage.window, {.translucent_colour = true, .alpha = 90});
    SetWindowPos(stage.window, nullptr, 120, 80, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    RECT place{};
    GetWindowRect(overlay, &place);
    EXPECT_EQ(rect_to_rectf(place), (RectF{120, 80, 400, 300}));
    BYTE alpha = 0;
    GetLayeredWindowAttributes(overlay, nullptr, &alpha, nullptr);
    EXPECT_EQ(alpha, 90);
    EXPECT_EQ(window_at(stage.window, 60, 60), stage.window);
}

TEST(MaskOverlay, BlurSoftensEdgesAndCopesWithATinyWindow) {
    TestWindow stage(bare_module(), white_window(255));
    Probe probe(stage.window, {102, 50, 100, 100}, 0xFF000000);
    mask_create(stage.window, MaskBlur::on, {.alpha = 0});
    EXPECT_TRUE(pump_until([&] {
        const int edge = split_argb(screen_pixel(stage.window, 102, 100)).red;
        return edge > 30 && edge < 225;
    }));
    EXPECT_TRUE(screen_shows(stage.window, 300, 200, white));

    TestWindow tiny(bare_module(), TestWindow::plain_options(), {3, 3});
    EXPECT_TRUE(IsWindow(mask_create(tiny.window, MaskBlur::on)));
}

}  // namespace
}  // namespace corvanta
