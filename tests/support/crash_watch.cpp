/*
 * Attaches to a process as its debugger and handles its debug events until it exits or the watch
 * is destroyed. Win32 wants the thread that attached to wait for the events too, so watch() does
 * all of this on one thread.
 */
#include "support/crash_watch.h"

#include <gtest/gtest.h>

#include <sstream>

namespace corvanta {
namespace {

constexpr DWORD poll_ms = 50;

// The debugger is handed every loaded file, and an open one could not be replaced or removed.
void close_file_of(const DEBUG_EVENT& event) {
    if (event.dwDebugEventCode == CREATE_PROCESS_DEBUG_EVENT)
        CloseHandle(event.u.CreateProcessInfo.hFile);
    if (event.dwDebugEventCode == LOAD_DLL_DEBUG_EVENT) CloseHandle(event.u.LoadDll.hFile);
}

}  // namespace

// `debugger_` is declared last, so the thread starts after the fields it uses are set and is
// joined before they go.
CrashWatch::CrashWatch(HANDLE process)
    : process_(process), debugger_([this](std::stop_token stop) { watch(stop); }) {}

std::string CrashWatch::crash() const {
    if (!code_) return "";
    std::ostringstream text;
    text << "crashed with code " << std::hex << code_ << " at " << address_;
    return text.str();
}

void CrashWatch::watch(std::stop_token stop) {
    const DWORD process_id = GetProcessId(process_);
    ASSERT_TRUE(DebugActiveProcess(process_id)) << GetLastError();
    for (DEBUG_EVENT event{}; event.dwDebugEventCode != EXIT_PROCESS_DEBUG_EVENT;) {
        if (stop.stop_requested()) break;
        // The short timeout lets the loop notice a stop request while the process raises no
        // events.
        if (!WaitForDebugEvent(&event, poll_ms)) continue;
        close_file_of(event);
        const bool exception = event.dwDebugEventCode == EXCEPTION_DEBUG_EVENT;
        ContinueDebugEvent(event.dwProcessId, event.dwThreadId,
                           exception ? on_exception(event.u.Exception) : DBG_CONTINUE);
    }
    DebugActiveProcessStop(process_id);
}

DWORD CrashWatch::on_exception(const EXCEPTION_DEBUG_INFO& exception) {
    const DWORD code = exception.ExceptionRecord.ExceptionCode;
    // Attaching breaks into the process once.
    if (code == EXCEPTION_BREAKPOINT) return DBG_CONTINUE;
    // The program may still handle a first-chance exception, so other codes count only at their
    // second chance.
    if (is_always_a_crash(code) || !exception.dwFirstChance) {
        // The address is stored before the code, because crash() takes a non-zero code as the sign
        // that both are there.
        address_ = exception.ExceptionRecord.ExceptionAddress;
        code_ = code;
        TerminateProcess(process_, code);
    }
    return DBG_EXCEPTION_NOT_HANDLED;
}

}  // namespace corvanta
