#include "support/scratch_folder.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace corvanta {

namespace fs = std::filesystem;

ScratchFolder::ScratchFolder() {
    static int made = 0;
    const std::wstring name =
        L"测试 " + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(++made);
    path_ = (fs::temp_directory_path() / name).wstring();
    fs::remove_all(path_);
    fs::create_directory(path_);
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

void ScratchFolder::write(std::wstring_view name, std::string_view bytes) const {
    std::ofstream(fs::path(*this / name), std::ios::binary) << bytes;
}

std::string ScratchFolder::read(std::wstring_view name) const {
    const std::ifstream file(fs::path(*this / name), std::ios::binary);
    if (!file) return "(missing)";
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

ULONGLONG ScratchFolder::write_time(std::wstring_view name) const {
    WIN32_FILE_ATTRIBUTE_DATA facts;
    if (!GetFileAttributesExW((*this / name).c_str(), GetFileExInfoStandard, &facts)) return 0;
    return ULONGLONG{facts.ftLastWriteTime.dwHighDateTime} << 32 |
           facts.ftLastWriteTime.dwLowDateTime;
}

std::vector<std::wstring> ScratchFolder::names() const {
    std::vector<std::wstring> names;
    for (const auto& entry : fs::directory_iterator(path_))
        names.push_back(entry.path().filename().wstring());
    std::ranges::sort(names);
    return names;
}

Owned<HANDLE, CloseHandle> ScratchFolder::lock(std::wstring_view name, DWORD sharing) const {
    return Owned<HANDLE, CloseHandle>(CreateFileW((*this / name).c_str(), GENERIC_READ, sharing,
                                                  nullptr, OPEN_EXISTING, 0, nullptr));
}

}  // namespace corvanta
