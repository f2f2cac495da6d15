// Serving the thread's windows in the middle of long work.
//
// Any routine can run inside these calls and destroy any window. A pump that meets WM_QUIT posts it
// again and answers false, so every nested loop ends in turn and the outermost one sees it too.
#pragma once

#include <windows.h>

#include <functional>
#include <optional>

namespace corvanta {

// Dispatches the messages that are waiting now.
bool process_messages();

// Waits, and dispatches messages as they come.
bool wait_processing_messages(DWORD milliseconds);

// Waits for an event, dispatches messages as they come, and gives whether the event came. The wait
// also ends after so many milliseconds, at a quit message, and when `keep_waiting`, which is asked
// first and after any messages, answers false.
bool process_messages_until_signalled(HANDLE event, std::optional<ULONGLONG> milliseconds,
                                      const std::function<bool()>& keep_waiting);

// Dispatches messages for as long as the window exists.
bool process_messages_while_open(HWND window);

// Runs a system call that has a message loop of its own, and posts again a quit message that this
// loop has taken and dropped.
void keeping_quit_message(const std::function<void()>& call);

// The program's outermost loop; gives the exit code of the quit message.
int run_message_loop();

}  // namespace corvanta
