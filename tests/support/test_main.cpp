#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>

#include "support/crash_watch.h"

namespace {

// Left to itself, Wine starts a debugger for a crash and can then end the program with code 0.
LONG WINAPI fail_on_crash(EXCEPTION_POINTERS* exception) {
    std::fprintf(stderr, "Crashed with code %#lx at %p\n",
                 exception->ExceptionRecord->ExceptionCode,
                 exception->ExceptionRecord->ExceptionAddress);
    std::fflush(nullptr);
    TerminateProcess(GetCurrentProcess(), EXIT_FAILURE);
    return EXCEPTION_EXECUTE_HANDLER;
}

// Wine passes over a crash inside a message that the system sends, and lets the program go on.
LONG WINAPI fail_on_hidden_crash(EXCEPTION_POINTERS* exception) {
    return corvanta::is_always_a_crash(exception->ExceptionRecord->ExceptionCode)
               ? fail_on_crash(exception)
               : EXCEPTION_CONTINUE_SEARCH;
}

}  // namespace

int main(int argc, char** argv) {
    SetUnhandledExceptionFilter(fail_on_crash);
    AddVectoredExceptionHandler(FALSE, fail_on_hidden_crash);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
