// The ways in which what is posted to a host's window can fail to reach the host.
#pragma once

#include <array>
#include <functional>

#include "platform/message_pump.h"
#include "support/swapped_import.h"
#include "ui/core/host_window.h"

extern "C" decltype(&PostMessageW) __imp_PostMessageW;

namespace corvanta {

// Each runs the routine and loses what it posts.

inline void swallow_posts(HostWindowRecord& host, const std::function<void()>& post) {
    post();
    host.host_on_message([](HWND, const Message&) { return 0; });
    process_messages();
    host.host_on_message({});
}

// As Windows does when the queue is full. Wine's queue has no limit.
inline void refuse_posts(HostWindowRecord&, const std::function<void()>& post) {
    const SwappedImport full_queue(__imp_PostMessageW,
                                   [](HWND, UINT, WPARAM, LPARAM) { return FALSE; });
    post();
}

inline constexpr std::array ways_to_lose_posts{refuse_posts, swallow_posts};

}  // namespace corvanta
