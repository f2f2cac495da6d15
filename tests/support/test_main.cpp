#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>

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

}  // namespace

int main(int argc, char** argv) {
    SetUnhandledExceptionFilter(fail_on_crash);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
