#include "platform/file_dialog.h"

#include <commdlg.h>
#include <shlobj.h>

#include <algorithm>

#include "platform/text.h"

namespace corvanta {
namespace {

constexpr DWORD longest_path = 32768;

// The system wants a zero after every member, and one more after the last.
std::wstring filter_list(std::string_view filter) {
    std::wstring list = text_to_utf16(filter) + L'|';
    std::ranges::replace(list, L'|', L'\0');
    return list;
}

std::wstring first_extension(const std::wstring& filters) {
    const std::wstring pattern = filters.c_str() + filters.find(L'\0') + 1;
    return pattern.substr(pattern.find(L'.') + 1);
}

std::optional<Path> ask_for_file(decltype(GetOpenFileNameW)* dialog, DWORD flags, HWND owner,
                                 const FileDialogOptions& options) {
    const std::wstring filters = filter_list(options.filter);
    // Once it has a default extension, the dialog takes that of whichever filter is chosen.
    const std::wstring extension = first_extension(filters);
    Path path = text_to_utf16(options.file_name);
    // An initial folder that is given a second time gives way to the one last used; a path does
    // not.
    const bool whole_path = !path.empty() && !options.folder.empty();
    if (whole_path) path = join_path(options.folder, path);
    path.resize(longest_path);
    OPENFILENAMEW request{
        .lStructSize = sizeof request,
        .hwndOwner = owner,
        .lpstrFilter = filters.c_str(),
        .nFilterIndex = 1,
        .lpstrFile = path.data(),
        .nMaxFile = longest_path,
        .lpstrInitialDir = whole_path ? nullptr : options.folder.c_str(),
        .Flags = flags | OFN_EXPLORER | OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST,
        .lpstrDefExt = extension.c_str()};
    if (!dialog(&request)) return std::nullopt;
    return Path(path.c_str());
}

}  // namespace

std::optional<Path> ask_file_to_open(HWND owner, const FileDialogOptions& options) {
    return ask_for_file(GetOpenFileNameW, OFN_FILEMUSTEXIST, owner, options);
}

std::optional<Path> ask_file_to_save(HWND owner, const FileDialogOptions& options) {
    return ask_for_file(GetSaveFileNameW, OFN_OVERWRITEPROMPT, owner, options);
}

Path desktop_folder() {
    wchar_t path[MAX_PATH] = {};
    SHGetFolderPathW(nullptr, CSIDL_DESKTOPDIRECTORY, nullptr, SHGFP_TYPE_CURRENT, path);
    return path;
}

}  // namespace corvanta
