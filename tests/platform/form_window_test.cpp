#include "platform/form_window.h"

#include <gtest/gtest.h>

#include "platform/message_pump.h"
#include "platform/resource.h"
#include "support/tray_probe.h"

namespace corvanta {
namespace {

void show(HWND window) {
    ShowWindow(window, SW_SHOWNORMAL);
}

POINT origin_of(HWND window) {
    RECT rect;
    GetWindowRect(window, &rect);
    return {rect.left, rect.top};
}

void expect_centred(HWND window, int width, int height) {
    EXPECT_EQ(origin_of(window).x, (GetSystemMetrics(SM_CXSCREEN) - width) / 2);
    EXPECT_EQ(origin_of(window).y, (GetSystemMetrics(SM_CYSCREEN) - height) / 2);
}

TEST(FormWindow, ComesUpHiddenAtItsPlaceAndGoesWithItsOwner) {
    HWND created = nullptr;
    FormWindow owner({.left = 20, .top = 30, .width = 50, .height = 50, .centred = false});
    FormWindow form({.width = 300, .height = 100, .created = [&](HWND w) { created = w; }});
    ASSERT_TRUE(owner.load());
    ASSERT_TRUE(form.load({.owner = owner.window()}));

    EXPECT_EQ(created, form.window());
    EXPECT_FALSE(form.visible());
    expect_centred(form.window(), 300, 100);
    EXPECT_EQ(origin_of(owner.window()).y, 30);
    owner.destroy();
    EXPECT_EQ(form.window(), nullptr);
}

TEST(FormWindow, OnlyACloseRequestAsksWhetherItMayClose) {
    int asked = 0;
    FormWindow form({.may_close = [&] { return ++asked > 1; }});
    ASSERT_TRUE(form.load());
    const HWND first = form.window();
    ASSERT_TRUE(form.load());
    EXPECT_FALSE(IsWindow(first));
    EXPECT_EQ(asked, 0);

    form.close();
    process_messages();
    EXPECT_TRUE(IsWindow(form.window()));
    form.close();
    process_messages();
    EXPECT_EQ(form.window(), nullptr);
    EXPECT_EQ(asked, 2);
}

TEST(FormWindow, AModalLoadDisablesTheOtherWindowsUntilItEnds) {
    FormWindow other({.width = 50, .height = 50, .created = show});
    ASSERT_TRUE(other.load());
    std::function<void()> ending;
    FormWindow form({.width = 50, .height = 50, .timer_period = 10, .created = show, .timer = [&] {
                         EXPECT_FALSE(IsWindowEnabled(other.window()));
                         EXPECT_TRUE(IsWindowEnabled(form.window()));
                         form.timer_period(0);
                         ending();
                     }});
    const std::function<void()> endings[] = {[&] { form.close(); },
                                             [&] {
                                                 EXPECT_TRUE(form.load());
                                                 form.timer_period(0);
                                             },
                                             [] { PostQuitMessage(0); }};
    for (const auto& way : endings) {
        ending = way;
        EXPECT_TRUE(form.load({.modal = true}));
        EXPECT_TRUE(IsWindowEnabled(other.window()));
    }
    EXPECT_EQ(run_message_loop(), 0);
}

// The system looks for the next active window at that moment, and passes over disabled ones.
TEST(FormWindow, TheOtherWindowsAreEnabledByTheTimeAModalOneLeavesTheScreen) {
    FormWindow other({.width = 50, .height = 50, .created = show});
    ASSERT_TRUE(other.load());
    std::function<void()> leaving;
    FormWindow form({.width = 50, .height = 50, .timer_period = 10, .created = show, .timer = [&] {
                         leaving();
                         EXPECT_TRUE(IsWindowEnabled(other.window()));
                         EXPECT_EQ(GetActiveWindow(), other.window());
                         form.destroy();
                     }});
    const std::function<void()> ways[] = {[&] { SendMessageW(form.window(), WM_CLOSE, 0, 0); },
                                          [&] { form.destroy(); }, [&] { form.visible(false); }};
    for (const auto& way : ways) {
        leaving = way;
        EXPECT_TRUE(form.load({.modal = true}));
    }
}

TEST(FormWindow, SurvivesBeingDestroyedByAnyOfItsRoutines) {
    const std::pair<UINT, WPARAM> messages[] = {{WM_CLOSE, 0},
                                                {WM_MOVE, 0},
                                                {WM_TIMER, FormWindow::timer_id},
                                                {FormWindow::tray_message, 0}};
    std::unique_ptr<FormWindow> form;
    const auto end = [&form, text = std::string(100, 'x')](auto...) {
        form.reset();
        EXPECT_EQ(text, std::string(100, 'x'));
        return true;
    };
    for (const auto& [message, wparam] : messages) {
        form = std::make_unique<FormWindow>(FormDefinition{.timer_period = 100000,
                                                           .may_close = end,
                                                           .position_changed = end,
                                                           .tray_event = end,
                                                           .timer = end});
        ASSERT_TRUE(form->load());
        const HWND window = form->window();
        SendMessageW(window, message, wparam, WM_LBUTTONUP);
        EXPECT_FALSE(IsWindow(window)) << message;
    }
    form = std::make_unique<FormWindow>(FormDefinition{.created = end});
    EXPECT_TRUE(form->load({.modal = true}));
}

TEST(FormWindow, ReportsMinimisingAndComesBackCentred) {
    FormPosition reported = FormPosition::normal;
    FormWindow form(
        {.width = 300, .height = 100, .centred = false, .created = show, .position_changed = [&] {
             reported = form.position();
         }});
    ASSERT_TRUE(form.load());
    form.position(FormPosition::minimised);
    EXPECT_EQ(reported, FormPosition::minimised);
    form.position(FormPosition::centred);
    EXPECT_EQ(reported, FormPosition::normal);
    expect_centred(form.window(), 300, 100);
}

TEST(FormWindow, ItsTrayIconReportsClicksAndGoesWithTheWindow) {
    std::vector<TrayEvent> events;
    FormWindow form({.tray_event = [&](TrayEvent event) { events.push_back(event); }});
    ASSERT_TRUE(form.load());
    const HWND window = form.window();
    EXPECT_FALSE(form.set_tray_icon("no picture", ""));
    ASSERT_TRUE(form.set_tray_icon(resource_bytes("tray_flame"), "one"));
    ASSERT_TRUE(form.set_tray_icon(resource_bytes("tray_flame"), std::string(200, 'x')));
    EXPECT_TRUE(tray_shows_icon(window, FormWindow::tray_icon_id));

    for (const UINT mouse :
         {WM_MOUSEMOVE, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_RBUTTONUP, WM_CONTEXTMENU})
        SendMessageW(window, FormWindow::tray_message, FormWindow::tray_icon_id, mouse);
    EXPECT_EQ(events, (std::vector{TrayEvent::left_click, TrayEvent::double_click,
                                   TrayEvent::right_click, TrayEvent::right_click}));

    NotifyIcon::remove_all();
    EXPECT_FALSE(tray_shows_icon(window, FormWindow::tray_icon_id));
    ASSERT_TRUE(form.set_tray_icon(resource_bytes("tray_flame"), ""));

    // The probe does see an icon that nobody removes.
    NotifyIcon forgotten;
    ASSERT_TRUE(forgotten.add(window, {.id = 1, .icon = LoadIconW(nullptr, IDI_APPLICATION)}));
    EXPECT_EQ(tray_icons_left_by(window, [&] { DestroyWindow(window); }), 1);
}

}  // namespace
}  // namespace corvanta
