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
