#include "support/running_program.h"

#include <gtest/gtest.h>

namespace corvanta {

Path built_program() {
    return join_path(program_directory(), L"Corvanta.exe");
}

RunningProgram::RunningProgram(const ScratchFolder& folder) {
    const Path copy = folder / L"Corvanta.exe";
    EXPECT_TRUE(CopyFileW(built_program().c_str(), copy.c_str(), FALSE));
    STARTUPINFOW startup{.cb = sizeof startup};
    PROCESS_INFORMATION started{};
    EXPECT_TRUE(CreateProcessW(copy.c_str(), nullptr, nullptr, nullptr, FALSE, 0, nullptr,
                               program_directory().c_str(), &startup, &started));
    CloseHandle(started.hThread);
    process_.reset(started.hProcess);
}

RunningProgram::~RunningProgram() {
    TerminateProcess(process_.get(), EXIT_FAILURE);
    WaitForSingleObject(process_.get(), INFINITE);
}

std::vector<HWND> RunningProgram::windows(const wchar_t* title) const {
    std::vector<HWND> found;
    for (HWND window = nullptr; (window = FindWindowExW(nullptr, window, nullptr, title));) {
        DWORD process_id = 0;
        GetWindowThreadProcessId(window, &process_id);
        if (process_id == GetProcessId(process_.get()) && IsWindowVisible(window))
            found.push_back(window);
    }
    return found;
}

HWND RunningProgram::window(const wchar_t* title) const {
    const std::vector<HWND> found = windows(title);
    return found.empty() ? nullptr : found.front();
}

std::optional<DWORD> RunningProgram::exit_code() const {
    DWORD code = STILL_ACTIVE;
    GetExitCodeProcess(process_.get(), &code);
    return code == STILL_ACTIVE ? std::nullopt : std::optional(code);
}

}  // namespace corvanta
