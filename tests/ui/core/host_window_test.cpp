/*
 * Checks the host record of a window: attaching and detaching, the resources it holds, the
 * caption, background, alpha and shadow, and the animations that show and close the window. While
 * a presentation is running the host holds a paint lock, and many tests step in at that point,
 * with WhenReady or with direct calls, to move, resize, repaint or destroy something. The result
 * is then read back from the pixels, the window's state or the system's counts of windows and GDI
 * objects.
 */
#include "support/lost_posts.h"
#include "ui/core/probe.h"

namespace corvanta {
namespace {

using HostTest = CoreTest;

constexpr WindowAnimation all_animations[] = {
    WindowAnimation::fade,       WindowAnimation::swell,    WindowAnimation::from_left,
    WindowAnimation::from_right, WindowAnimation::from_top, WindowAnimation::from_bottom,
    WindowAnimation::zoom};

// A BMP file of one colour.
std::string bitmap_file(int width, int height, Argb colour) {
    // Four bytes per pixel need no padding at the end of a row, so the pixels can be appended in
    // one piece. An Argb lies in memory as blue, green, red, alpha, the order that a 32-bit bitmap
    // uses.
    const std::vector<Argb> pixels(width * height, colour);
    constexpr DWORD headers = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
    const BITMAPFILEHEADER file{0x4D42, static_cast<DWORD>(headers + 4 * pixels.size()), 0, 0,
                                headers};
    const BITMAPINFOHEADER info{sizeof info, width, height, 1, 32};
    return std::string(reinterpret_cast<const char*>(&file), sizeof file)
        .append(reinterpret_cast<const char*>(&info), sizeof info)
        .append(reinterpret_cast<const char*>(pixels.data()), 4 * pixels.size());
}

int count_thread_windows() {
    int count = 0;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND, LPARAM total) -> BOOL { return ++*reinterpret_cast<int*>(total); },
        reinterpret_cast<LPARAM>(&count));
    return count;
}

// Wine's GetGuiResources answers 0, so every handle that GDI could have given out is tried.
int count_gdi_objects() {
    if (const DWORD reported = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS)) return reported;
    int count = 0;
    // GetObjectType answers 0 for a value that is no GDI object, so unused numbers add nothing.
    for (std::uintptr_t handle = 1; handle < 0x10000; ++handle)
        count += GetObjectType(reinterpret_cast<HGDIOBJ>(handle)) != 0;
    return count;
}

TEST_F(HostTest, BelongsToOneWindowAndGivesItBack) {
    HostWindowRecord other(bare_module());
    // Neither side accepts a second partner: the host already has a window, and the window already
    // has a host.
    EXPECT_FALSE(host.host_attach(window));
    EXPECT_FALSE(other.host_attach(window));
    EXPECT_FALSE(other.host_attach(nullptr));
    EXPECT_EQ(host_record_of(window), &host);

    Probe probe(window, {10, 10, 50, 50});
    // Detaching destroys the elements and removes the window property, but leaves the window
    // itself alive. It then answers the host's messages with 0 and can be attached to another
    // host.
    host.host_detach();
    EXPECT_FALSE(probe.element_created());
    EXPECT_EQ(GetPropW(window, host_property), nullptr);
    EXPECT_EQ(SendMessageW(window, HOST_MSG_REGISTER_MNEMONIC, 0, 0), 0);
    EXPECT_TRUE(other.host_attach(window));
}

TEST(Host, HundredsOfWindowsLeaveNothingBehind) {
    HostWindowRecord host(bare_module());
    const std::string image = bitmap_file(8, 8, red);
    // Round modulo 4 covers all the pairings: odd rounds have an alpha, rounds 0 and 1 detach the
    // host first, and rounds 2 and 3 destroy the window with the host still attached.
    const auto live_once = [&](int round) {
        const HWND window = create_popup_window(nullptr, "测试", {.width = 120, .height = 60});
        const auto alpha = round % 2 ? std::optional(200) : std::nullopt;
        ASSERT_TRUE(host.host_attach(window, {.background_image = image, .alpha = alpha}));
        Probe probe(window, {10, 30, 20, 20}, red,
                    {.transition_interval = 1, .transition_frames = 9});
        probe.set_element_timer(1);
        probe.element_title("提示", true);
        host.host_repaint_window({.presentation = Presentation::fade_in});
        // The host's timer, the element's own timer and, one higher, its transition timer.
        const UINT_PTR timers[] = {static_cast<UINT_PTR>(host.handle()),
                                   static_cast<UINT_PTR>(to_word(probe.element_handle())),
                                   static_cast<UINT_PTR>(to_word(probe.element_handle()) + 1)};
        if (round % 4 < 2) host.host_detach();
        // KillTimer succeeds only for a running timer. After a detach all three must be gone;
        // without one they must still be there, which proves that they had been started.
        for (const UINT_PTR timer : timers)
            EXPECT_EQ(KillTimer(window, timer) != 0, round % 4 >= 2);
        DestroyWindow(window);
    };

    // Objects that are made on first use and then kept exist after these rounds, so they belong to
    // the starting counts and are not taken for leaks.
    for (int round = 0; round < 4; ++round)
        live_once(round);
    const int windows = count_thread_windows();
    const int objects = count_gdi_objects();
    ASSERT_GT(objects, 0);
    for (int round = 0; round < 200; ++round)
        live_once(round);
    EXPECT_EQ(count_thread_windows(), windows);
    EXPECT_EQ(count_gdi_objects(), objects);
}

TEST(Host, LaysTheCaptionOutAgainWhenTheWindowIsResized) {
    TestWindow stage(bare_module(), {.caption = caption_from_style | caption_settings});
    int resized = 0;
    stage.host.host_on_resized([&](HWND, int width, int) { resized = width; });
    SetWindowPos(stage.window, nullptr, 0, 0, 500, 200, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_EQ(resized, 500);

    std::vector<RectF> places;
    for (const ElementHandle part : stage.host.elements())
        places.push_back(find_element(part)->element_rect());
    // The parts follow the new width of 500. The rightmost ends at 455 + 39 = 494, the other
    // buttons join it edge to edge down to 371, and the title fills the space from 28 up to there:
    // 28 + 343 = 371.
    EXPECT_EQ(places, (std::vector<RectF>{{11, 11, 16, 16},
                                          {28, 10, 343, 20},
                                          {455, 7, 39, 19},
                                          {427, 7, 28, 19},
                                          {399, 7, 28, 19},
                                          {371, 7, 28, 19}}));
    EXPECT_TRUE(screen_shows(stage.window, 470, 15, red));
}

TEST(Host, ALayeredWindowHasItsAlphaAFrameAndAShadow) {
    TestWindow stage(bare_module(),
                     {.colour = RGB(0, 0, 255), .caption = caption_none, .alpha = 200});
    Probe everywhere(stage.window, {0, 0, 400, 100}, red);
    // An alpha of 200 is 0xC8 and applies to the background. The element painted over it stays
    // opaque, as the next line shows.
    EXPECT_COLOUR(stage.pixel(200, 150), 0xC80000FF);
    EXPECT_COLOUR(stage.pixel(200, 7), red);
    // The element's rectangle reaches into this corner, yet nothing of it may show in the margin
    // kept for the shadow. At y 5 there is only faint black.
    EXPECT_EQ(stage.pixel(0, 0), transparent);
    EXPECT_TRUE(colours_close(stage.pixel(200, 5), 0x2D000000, 20))
        << std::hex << stage.pixel(200, 5);
}

TEST(Host, PlacesItsImageAndTakesItsColourFromIt) {
    const std::string image = bitmap_file(40, 40, red);
    const struct {
        ImagePlacement placement;
        POINT inside;
        Argb far_corner;
    } cases[] = {{ImagePlacement::top_left, {12, 12}, blue},
                 {ImagePlacement::stretched, {200, 150}, red},
                 {ImagePlacement::centred, {199, 149}, blue}};
    for (const auto& [placement, inside, far_corner] : cases) {
        TestWindow stage(bare_module(), {.background_image = image,
                                         .colour = RGB(0, 0, 255),
                                         .caption = caption_none,
                                         .image_placement = placement,
                                         .edge_fade = false});
        EXPECT_COLOUR(stage.pixel(inside.x, inside.y), red);
        EXPECT_COLOUR(stage.pixel(350, 250), far_corner);
    }

    TestWindow owner(bare_module(), {.background_image = image, .caption = caption_none});
    // No colour was given, so the host takes it from the all-red image.
    EXPECT_EQ(owner.host.colour(), RGB(255, 0, 0));
    TestWindow sharer(bare_module(), {.caption = caption_none, .shared_window = owner.window});
    // The second window must still be able to paint the shared image after the window that it came
    // from is gone.
    DestroyWindow(owner.window);
    sharer.host.host_repaint_window();
    EXPECT_COLOUR(sharer.pixel(12, 12), red);

    // These bytes are no image, so the old picture must give way to the plain colour passed with
    // them.
    sharer.host.host_repaint_window({"no image", RGB(255, 255, 255)});
    EXPECT_COLOUR(sharer.pixel(12, 12), white);
    EXPECT_FALSE(sharer.host.background_is_dark({0, 0, 9, 9}));
}

TEST_F(HostTest, AMoveDuringAPaintLockReturnsAndIsPaintedAfterwards) {
    Probe probe(window, {10, 10, 50, 50});
    // The fade-in takes the paint lock and goes on after the call returns. The move below must not
    // wait for it, and the click must be ignored while it lasts.
    host.host_repaint_window({.presentation = Presentation::fade_in});
    probe.element_left(200);
    user.click(probe);
    EXPECT_TRUE(host.paint_lock());
    EXPECT_FALSE(probe.got(EVENT_CLICKED));

    ASSERT_TRUE(pump_until([&] { return !host.paint_lock(); }));
    // The element now covers x 200 to 249, and its old place must show the background again.
    EXPECT_TRUE(screen_shows(window, 210, 20, red));
    EXPECT_TRUE(screen_shows(window, 20, 20, white));
}

TEST_F(HostTest, AHookThatAnswersEveryTimerStopsNeitherFadeInNorTransition) {
    Probe probe(window, {10, 10, 50, 50});
    int timers = 0;
    host.host_on_message([&](HWND, const Message& message) {
        timers += message.id == WM_TIMER;
        return message.id == WM_TIMER ? 0 : not_handled;
    });
    host.host_repaint_window({.presentation = Presentation::fade_in});
    // Each wait also ends when the hook sees a timer, so a wrongly routed message shows up in the
    // count below instead of only as a timeout.
    EXPECT_TRUE(pump_until([&] { return timers > 0 || !host.paint_lock(); }));
    probe.element_set_transition(2, 1);
    probe.repaint(blue);
    EXPECT_TRUE(pump_until([&] { return timers > 0 || probe.got(EVENT_TRANSITION_FINISHED); }));
    // The timers of the fade-in and the transition never pass through the hook. An element's own
    // timer does, and there the hook's answer keeps it from the element.
    EXPECT_EQ(timers, 0);

    probe.set_element_timer(1);
    EXPECT_TRUE(pump_until([&] { return timers > 0; }));
    EXPECT_FALSE(probe.got(WM_TIMER));
    // The hook counts into a local variable, so it must be gone before the test returns.
    host.host_on_message({});
}

TEST_F(HostTest, AnInvalidationGetsThroughAfterOneThatWasLost) {
    Probe probe(window, {10, 10, 50, 50});
    for (const auto lose_posts : ways_to_lose_posts) {
        // Asks for the opposite of the present state, so each round changes what the pixel has to
        // show.
        const bool visible = !probe.element_visible();
        // The request posted in here never arrives. If the host kept counting it as pending, the
        // change of visibility below would post nothing and never be painted.
        lose_posts(host, [&] { probe.element_invalidate(); });
        probe.element_visible(visible);
        EXPECT_COLOUR(pixel(20, 20), visible ? red : white);
    }
}

TEST(HostAnimation, EveryKindOpensToTheFinishedWindowAndCloses) {
    bool layered = false;
    for (const WindowAnimation animation : all_animations) {
        layered = !layered;
        HostWindowRecord host(bare_module());
        const HWND window = create_popup_window(nullptr, "", {50, 50, 200, 150});
        host.host_attach(window, {.alpha = layered ? std::optional(255) : std::nullopt});
        Probe probe(window, {50, 50, 50, 50}, red);
        // Repaints the element while the animation is running. The finished window must show blue,
        // not a picture taken before the animation began.
        const WhenReady midway([&] { return host.paint_lock(); }, [&] { probe.repaint(blue); });

        host.host_show(animation, 50);
        EXPECT_TRUE(screen_shows(window, 60, 60, blue)) << static_cast<int>(animation);
        // An animation may need a layered window for its own purpose, but afterwards the style has
        // to be what it was before.
        EXPECT_EQ(has_style_bits(window, WS_EX_LAYERED, StyleWord::extended), layered);

        host.host_set_close_animation(animation);
        // The posted close is still in the queue when the sent one starts its animation, so a
        // second request can arrive while the window is closing.
        PostMessageW(window, WM_CLOSE, 0, 0);
        SendMessageW(window, WM_CLOSE, 0, 0);
        EXPECT_FALSE(IsWindow(window));
    }
}

TEST(HostAnimation, NoFrameTakesBackAChangeOfSize) {
    for (const bool fade_in : {false, true}) {
        TestWindow stage(bare_module(), {.caption = caption_none, .alpha = 255});
        bool resized = false;
        // Resizes the window as soon as the lock is taken, while frames are still to come. A frame
        // that set the old size again would bring the width back to 400.
        const WhenReady midway([&] { return stage.host.paint_lock(); },
                               [&] {
                                   resized = SetWindowPos(stage.window, nullptr, 0, 0, 500, 200,
                                                          SWP_NOMOVE | SWP_NOZORDER);
                               });
        if (fade_in) {
            stage.host.host_repaint_window({.presentation = Presentation::fade_in});
        } else {
            stage.host.host_show(WindowAnimation::fade);
        }
        EXPECT_TRUE(pump_until([&] {
            // Checked at every turn of the pump, not just at the end, so that a width which is
            // wrong for a single frame is noticed too.
            EXPECT_EQ(window_size(stage.window).cx, resized ? 500 : 400);
            return resized && !stage.host.paint_lock();
        }));
    }
}

TEST(HostAnimation, SurvivesTheEndOfItsWindowAndHandsAQuitOn) {
    for (const bool closing : {false, true}) {
        auto stage = std::make_unique<TestWindow>(bare_module());
        // Frees the window and its host from inside host_show or the handling of WM_CLOSE. Neither
        // may touch the host after that, and nothing here uses stage again.
        const WhenReady midway([&] { return stage->host.paint_lock(); }, [&] { stage.reset(); });
        stage->host.host_set_close_animation(WindowAnimation::swell);
        if (closing) {
            SendMessageW(stage->window, WM_CLOSE, 0, 0);
        } else {
            stage->host.host_show(WindowAnimation::from_top);
        }
    }

    TestWindow stage(bare_module());
    // The quit arrives while the animation is running. Taking WM_QUIT from the queue uses it up,
    // so the animation must hand it on for the outer loop to end with 3.
    const WhenReady midway([&] { return stage.host.paint_lock(); }, [] { PostQuitMessage(3); });
    stage.host.host_show(WindowAnimation::fade);
    EXPECT_FALSE(stage.host.paint_lock());
    EXPECT_EQ(run_message_loop(), 3);
}

}  // namespace
}  // namespace corvanta
