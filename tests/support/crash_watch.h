// Watches another process for crashes, as its debugger.
//
// Its exit code does not tell: Wine passes over a crash inside a sent message and lets the program
// go on, and can end it with code 0 after any other.
#pragma once

#include <windows.h>

#include <atomic>
#include <string>
#include <thread>

namespace corvanta {

inline bool is_always_a_crash(DWORD code) {
    return code == EXCEPTION_ACCESS_VIOLATION || code == EXCEPTION_ILLEGAL_INSTRUCTION ||
           code == EXCEPTION_INT_DIVIDE_BY_ZERO || code == EXCEPTION_STACK_OVERFLOW;
}

class CrashWatch {
public:
    // A process that crashes is ended there and then, with the crash's code as its exit code.
    explicit CrashWatch(HANDLE process);

    // What happened and where; empty when nothing did.
    std::string crash() const;

private:
    void watch(std::stop_token stop);
    DWORD on_exception(const EXCEPTION_DEBUG_INFO& exception);

    HANDLE process_;
    std::atomic<DWORD> code_ = 0;
    std::atomic<void*> address_ = nullptr;
    std::jthread debugger_;
};

}  // namespace corvanta
