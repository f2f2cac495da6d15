/*
 * Checks that the functions which pump messages leave a quit message for the next one, and that
 * pumping ends under constant timer load.
 */
#include "platform/message_pump.h"

#include <gtest/gtest.h>

namespace corvanta {
namespace {

TEST(MessagePump, EveryPumpHandsTheQuitMessageOn) {
    const HWND window =
        CreateWindowW(L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    PostQuitMessage(7);
    EXPECT_FALSE(process_messages());
    EXPECT_FALSE(wait_processing_messages(3600 * 1000));
    EXPECT_FALSE(process_messages_while_open(window));
    EXPECT_EQ(run_message_loop(), 7);
    DestroyWindow(window);
}

TEST(MessagePump, ReturnsAlthoughATimerIsAlwaysDue) {
    // The callback sleeps 30 ms against a period of 10 ms, so the next tick is due before it
    // returns.
    const UINT_PTR timer = SetTimer(nullptr, 0, 10, [](HWND, UINT, UINT_PTR, DWORD) { Sleep(30); });
    Sleep(30);
    EXPECT_TRUE(process_messages());
    KillTimer(nullptr, timer);
}

}  // namespace
}  // namespace corvanta
