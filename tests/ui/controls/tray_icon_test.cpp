/*
 * Takes one icon through refusal, adding, removal and adding again, and asks the tray itself
 * whether it is there, besides checking the return values.
 */
#include "ui/controls/tray_icon.h"

#include <gtest/gtest.h>

#include "support/test_module.h"
#include "support/test_window.h"
#include "support/tray_probe.h"

namespace corvanta {
namespace {

TEST(TrayIcon, IsShownFromAddingUntilItIsRemovedOrGoes) {
    const TestWindow form(test_module());
    const auto shown = [&] { return tray_shows_icon(form.window, TrayIcon::icon_id); };
    {
        TrayIcon icon;
        EXPECT_FALSE(icon.tray_remove_icon());
        EXPECT_FALSE(icon.tray_add_icon(nullptr, nullptr, ""));
        EXPECT_TRUE(icon.tray_add_icon(form.window, nullptr, std::string(200, 'x')));
        EXPECT_TRUE(shown());
        EXPECT_TRUE(icon.tray_remove_icon());
        EXPECT_FALSE(shown());
        EXPECT_TRUE(icon.tray_add_icon(form.window, LoadIconW(nullptr, IDI_WARNING), "提示"));
    }
    // The second icon was not removed by hand, so the end of the inner scope must have taken it
    // out.
    EXPECT_FALSE(shown());
}

}  // namespace
}  // namespace corvanta
