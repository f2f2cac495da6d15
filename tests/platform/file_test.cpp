#include "platform/file.h"

#include <gtest/gtest.h>

#include <bit>
#include <thread>

#include "platform/text.h"
#include "support/file_fault.h"
#include "support/scratch_folder.h"

namespace corvanta {
namespace {

std::string append_line(std::string_view old) {
    return std::string(old) + "new\r\n";
}

template <typename Value>
std::string told(const Result<Value>& result) {
    return result ? "(done)" : result.reason();
}

class FileTest : public testing::Test {
protected:
    FileTest() { folder.write(name, "old\r\n"); }

    void expect_only_the_file(std::string_view bytes) {
        EXPECT_EQ(folder.read(name), bytes);
        EXPECT_EQ(folder.names(), std::vector{name});
    }

    ScratchFolder folder;
    const std::wstring name = L"数据.txt";
    const Path path = folder / name;
};

TEST_F(FileTest, ReplacesAndReadsBackEveryByte) {
    const std::string bytes("a\0\x1A\r\n\xFF", 6);
    folder.write(name + L".corvanta-new", "left behind by a killed program");
    ASSERT_TRUE(replace_file(path, bytes));
    expect_only_the_file(bytes);
    EXPECT_EQ(*read_file(path), bytes);
}

TEST_F(FileTest, TellsAMissingFileFromOneThatCannotBeRead) {
    EXPECT_EQ(*read_file_if_present(folder / L"none"), std::nullopt);
    EXPECT_FALSE(read_file(folder / L"none"));

    const auto lock = folder.lock(name);
    const auto locked = read_file_if_present(path);
    ASSERT_FALSE(locked);
    EXPECT_TRUE(contains_text(locked.reason(), "数据.txt"));
}

TEST_F(FileTest, AFailureAtAnyCallLeavesTheOldFile) {
    for (const FileOperation operation : all_file_operations) {
        for (int successes = 0;; ++successes) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(operation) << "/" << successes);
            folder.write(name, "old\r\n");
            std::optional<FileFault> fault(std::in_place, operation, successes);
            const bool done = static_cast<bool>(rewrite_file(path, append_line));
            const bool struck = fault->struck();
            fault.reset();

            EXPECT_NE(done, struck);
            expect_only_the_file(done ? "old\r\nnew\r\n" : "old\r\n");
            if (struck) continue;
            EXPECT_GT(successes, 0);
            break;
        }
    }
}

TEST_F(FileTest, WritesPiecesInTheirOrder) {
    const std::string many(100, 'm'), large(300 << 10, 'l');
    Pieces pieces;
    std::string expected = "old\r\n";
    for (int count = 0; count < 3000; ++count) {
        pieces.push_back(many);
        expected += many;
    }
    pieces.insert(pieces.end(), {"", large, "end"});
    expected += large + "end";
    ASSERT_TRUE(rewrite_file_in_pieces(path, [&](std::string_view old) {
        Pieces all{old};
        all.insert(all.end(), pieces.begin(), pieces.end());
        return all;
    }));
    expect_only_the_file(expected);
}

TEST_F(FileTest, WaitsForABriefLockAndReportsALastingOne) {
    auto lock = folder.lock(name, FILE_SHARE_READ);
    EXPECT_FALSE(replace_file(path, "new"));
    expect_only_the_file("old\r\n");

    std::jthread other([&] {
        Sleep(100);
        lock.reset();
    });
    EXPECT_TRUE(replace_file(path, "new"));
    expect_only_the_file("new");
}

TEST_F(FileTest, OutlastsAScannerThatOpensEachNewFile) {
    // The comparison of so much leaves the scanner time to find the draft.
    const std::string large(40 << 20, 'x');
    folder.write(name, large);
    const std::wstring draft = name + L".corvanta-new";
    const std::jthread scanner([&](std::stop_token stop) {
        for (ULONGLONG scanned = 0; !stop.stop_requested();) {
            if (folder.write_time(draft) == scanned) continue;
            const HANDLE file = CreateFileW((folder / draft).c_str(), GENERIC_READ, FILE_SHARE_READ,
                                            nullptr, OPEN_EXISTING, 0, nullptr);
            if (file == INVALID_HANDLE_VALUE) continue;
            scanned = folder.write_time(draft);
            Sleep(200);
            CloseHandle(file);
        }
    });
    ASSERT_TRUE(rewrite_file(path, append_line));
    EXPECT_TRUE(folder.read(name) == append_line(large));
}

TEST_F(FileTest, KeepsWhatAnotherProgramWritesDuringARewrite) {
    ASSERT_TRUE(rewrite_file(path, [&](std::string_view old) {
        if (old == "old\r\n") folder.write(name, "old\r\ntheirs\r\n");
        return append_line(old);
    }));
    expect_only_the_file("old\r\ntheirs\r\nnew\r\n");
}

// A FAT disk notes the time to two seconds, and a write through a mapping may not note it at all.
TEST_F(FileTest, NoticesAChangeThatKeepsSizeAndTime) {
    ASSERT_TRUE(rewrite_file(path, [&](std::string_view old) {
        if (old == "old\r\n") {
            const auto written = std::bit_cast<FILETIME>(folder.write_time(name));
            folder.write(name, "OLD\r\n");
            const Owned<HANDLE, CloseHandle> file(
                CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr));
            EXPECT_TRUE(SetFileTime(file.get(), nullptr, nullptr, &written));
        }
        return append_line(old);
    }));
    expect_only_the_file("OLD\r\nnew\r\n");
}

TEST_F(FileTest, TwoCopiesOfTheProgramWriteOneAtATime) {
    ASSERT_TRUE(rewrite_file(path, [&](std::string_view old) {
        if (old == "old\r\n") std::jthread([&] { EXPECT_FALSE(replace_file(path, "other")); });
        return append_line(old);
    }));
    expect_only_the_file("old\r\nnew\r\n");
}

TEST_F(FileTest, AHiddenFileStaysHiddenAndAReadOnlyOneIsRefused) {
    SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_HIDDEN);
    ASSERT_TRUE(rewrite_file(path, append_line));
    EXPECT_TRUE(GetFileAttributesW(path.c_str()) & FILE_ATTRIBUTE_HIDDEN);

    SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_READONLY);
    EXPECT_FALSE(replace_file(path, "new"));
    SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    expect_only_the_file("old\r\nnew\r\n");
}

TEST_F(FileTest, SaysWhatIsWrongWithAFileInWords) {
    // Windows takes these names, whatever follows them after a dot, for devices.
    for (const wchar_t* device : {L"nul.txt", L"CON", L"Com1.csv", L"lpt9.txt.bak", L"aux .txt"}) {
        const Path named = folder / device;
        for (const std::string& said :
             {told(read_file(named)), told(read_file_if_present(named)),
              told(replace_file(named, "x")), told(rewrite_file(named, append_line))})
            EXPECT_TRUE(contains_text(said, "设备名")) << utf16_to_text(device, CP_UTF8);
    }
    for (const wchar_t* name : {L"null.txt", L"com10.txt", L"con x.txt", L"a.nul"}) {
        ASSERT_TRUE(replace_file(folder / name, "x"));
        EXPECT_EQ(*read_file(folder / name), "x");
    }

    // Windows refuses a folder as it refuses a locked file, but waiting will not help.
    const Path folder_path = folder / L"文件夹.txt";
    ASSERT_TRUE(CreateDirectoryW(folder_path.c_str(), nullptr));
    for (const std::string& said :
         {told(read_file(folder_path)), told(read_file_if_present(folder_path)),
          told(replace_file(folder_path, "x")), told(rewrite_file(folder_path, append_line))})
        EXPECT_TRUE(contains_text(said, "文件夹.txt（这是一个文件夹）")) << said;
    EXPECT_TRUE(RemoveDirectoryW(folder_path.c_str()));

    for (const DWORD error :
         {ERROR_NOT_READY, ERROR_CRC, ERROR_NETNAME_DELETED, ERROR_HANDLE_EOF}) {
        const FileFault fault(FileOperation::read, 0, error);
        EXPECT_FALSE(contains_text(told(read_file(path)), "错误")) << error;
    }
}

}  // namespace
}  // namespace corvanta
