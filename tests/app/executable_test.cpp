#include <gtest/gtest.h>

#include <algorithm>

#include "platform/form_window.h"
#include "platform/resource.h"
#include "platform/text.h"
#include "support/program_user.h"

namespace corvanta {
namespace {

TEST(Executable, IsAWindowsProgramThatNeedsOnlyTheSystem) {
    const Owned<HMODULE, FreeLibrary> image(
        LoadLibraryExW(built_program().c_str(), nullptr, DONT_RESOLVE_DLL_REFERENCES));
    ASSERT_TRUE(image);
    const auto* base = reinterpret_cast<const char*>(image.get());
    const auto* headers = reinterpret_cast<const IMAGE_NT_HEADERS*>(
        base + reinterpret_cast<const IMAGE_DOS_HEADER*>(base)->e_lfanew);
    EXPECT_EQ(headers->OptionalHeader.Subsystem, IMAGE_SUBSYSTEM_WINDOWS_GUI);

    const std::string_view system_libraries[] = {
        "advapi32.dll", "comctl32.dll", "comdlg32.dll", "dwmapi.dll", "gdi32.dll", "gdiplus.dll",
        "imm32.dll",    "kernel32.dll", "msimg32.dll",  "msvcrt.dll", "ntdll.dll", "ole32.dll",
        "oleaut32.dll", "shell32.dll",  "shlwapi.dll",  "user32.dll"};
    const auto* import = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(
        base + headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress);
    ASSERT_NE(import->Name, 0u);
    for (; import->Name; ++import) {
        EXPECT_TRUE(std::ranges::any_of(system_libraries, [&](std::string_view library) {
            return same_text(library, base + import->Name, LetterCase::ignored);
        })) << base + import->Name;
    }

    EXPECT_TRUE(FindResourceW(image.get(), MAKEINTRESOURCEW(program_icon_id), RT_GROUP_ICON));
    EXPECT_TRUE(FindResourceW(image.get(), MAKEINTRESOURCEW(VS_VERSION_INFO), RT_VERSION));
    EXPECT_TRUE(FindResourceW(image.get(), CREATEPROCESS_MANIFEST_RESOURCE_ID, RT_MANIFEST));
}

TEST(Executable, WorksInItsOwnFolderAndEndsWithCodeZero) {
    const ScratchFolder folder;
    folder.write(L"数据号.txt", "主营业务|7\r\n");
    const ProgramUser user(folder);
    EXPECT_EQ(folder.read(L"数据号.txt"), "主营业务|7\r\n");
    EXPECT_EQ(user.leave(), 0u);
}

}  // namespace
}  // namespace corvanta
