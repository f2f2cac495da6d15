// The real Corvanta.exe, copied into a folder and running there as a process of its own.
#pragma once

#include <windows.h>

#include <optional>
#include <vector>

#include "support/scratch_folder.h"

namespace corvanta {

// The one that the build has made.
Path built_program();

class RunningProgram {
public:
    // Its working directory is another one, as when it is started by a shortcut.
    explicit RunningProgram(const ScratchFolder& folder);
    // Kills a program that still runs.
    ~RunningProgram();

    HANDLE process() const { return process_.get(); }
    // Its visible top-level windows of that title or of any, the topmost first.
    std::vector<HWND> windows(const wchar_t* title = nullptr) const;
    // Its visible top-level window of that title, or null.
    HWND window(const wchar_t* title = L"CorvantaV3.5") const;
    // Empty while it runs.
    std::optional<DWORD> exit_code() const;

private:
    Owned<HANDLE, CloseHandle> process_;
};

}  // namespace corvanta
