// A folder of a test's own, with a blank and Chinese in its name, removed when the test ends.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "platform/file.h"
#include "platform/owned.h"

namespace corvanta {

// Reads and writes past the program's own file routines, so that it can judge them.
class ScratchFolder {
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();

    const Path& path() const { return path_; }
    Path operator/(std::wstring_view name) const { return path_ + L'\\' + Path(name); }

    void write(std::wstring_view name, std::string_view bytes) const;
    // "(missing)" when there is no such file.
    std::string read(std::wstring_view name) const;
    // When it was last written, or 0. Asking does not open the file.
    ULONGLONG write_time(std::wstring_view name) const;
    // The names of the files in it, sorted.
    std::vector<std::wstring> names() const;

    // Holds a file open as another program would, leaving others only the rights in `sharing`.
    [[nodiscard]] Owned<HANDLE, CloseHandle> lock(std::wstring_view name, DWORD sharing = 0) const;

private:
    Path path_;
};

}  // namespace corvanta
