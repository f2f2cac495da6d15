// The system's dialogs for choosing a file. They pump messages, and give nothing when cancelled.
#pragma once

#include <windows.h>

#include <optional>
#include <string_view>

#include "platform/file.h"

namespace corvanta {

struct FileDialogOptions {
    // Pairs of a caption and a pattern, as in "Text|*.txt|All|*.*". The first is preselected.
    std::string_view filter;
    Path folder;
    std::string_view file_name;
};

// A name typed without an extension gets that of the chosen filter.
std::optional<Path> ask_file_to_open(HWND owner, const FileDialogOptions& options);
std::optional<Path> ask_file_to_save(HWND owner, const FileDialogOptions& options);

Path desktop_folder();

}  // namespace corvanta
