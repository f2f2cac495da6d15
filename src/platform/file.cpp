#include "platform/file.h"

#include <windows.h>

#include <algorithm>
#include <cwctype>

#include "platform/owned.h"
#include "platform/text.h"

namespace corvanta {
namespace {

constexpr ULONGLONG lock_patience_ms = 1500;
constexpr DWORD lock_retry_ms = 50;
constexpr std::size_t largest_transfer = 16 << 20;
constexpr DWORD compared_piece = 256 << 10;
constexpr std::size_t gathered_size = 256 << 10;

// One fixed name, so that what a killed program left behind is reused instead of piling up.
constexpr const wchar_t* draft_suffix = L".corvanta-new";

constexpr DWORD kept_attributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;

using File = Owned<HANDLE, CloseHandle>;

// A Windows error code; 0 is success.
using Error = DWORD;

// What a file holds; nothing when it is missing.
using Contents = std::optional<std::string>;

File open_file(const Path& path, DWORD access, DWORD sharing, DWORD disposition) {
    const HANDLE file = CreateFileW(path.c_str(), access, sharing, nullptr, disposition,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    return File(file == INVALID_HANDLE_VALUE ? nullptr : file);
}

// Writers are shut out: half of what another program is writing must not pass for the file.
File open_to_read(const Path& path) {
    return open_file(path, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING);
}

// Not a missing folder, which may be a drive that has dropped out for a moment.
Error unless_missing(Error error) {
    return error == ERROR_FILE_NOT_FOUND ? ERROR_SUCCESS : error;
}

// Renaming over a file that is open elsewhere is refused as "access denied".
bool may_be_lock(Error error) {
    return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION ||
           error == ERROR_ACCESS_DENIED || error == ERROR_USER_MAPPED_FILE;
}

// Another program has written the file since it was read. The bit marks a code as not Windows' own.
constexpr Error changed = APPLICATION_ERROR_MASK;

// A name that Windows takes for a device: nothing can be read from it or written to it as a file.
constexpr Error device_name = APPLICATION_ERROR_MASK | 1;

// A folder where the file should be, which Windows refuses to open as it refuses a locked file.
constexpr Error folder_in_place = APPLICATION_ERROR_MASK | 2;

bool is_folder(DWORD attributes) {
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// CON, PRN, AUX, NUL and COM1 to LPT9, whatever follows them after a dot.
bool names_a_device(const Path& path) {
    std::wstring stem = path.substr(path.find_last_of(L"\\/") + 1);
    stem.erase(std::min(stem.find(L'.'), stem.size()));
    stem.erase(stem.find_last_not_of(L' ') + 1);
    std::ranges::transform(stem, stem.begin(), towupper);
    constexpr std::wstring_view devices[] = {L"CON", L"PRN", L"AUX", L"NUL"};
    const bool numbered = stem.size() == 4 &&
                          (stem.starts_with(L"COM") || stem.starts_with(L"LPT")) &&
                          stem[3] >= L'1' && stem[3] <= L'9';
    return numbered || std::ranges::find(devices, stem) != std::end(devices);
}

bool locked_or_changed(Error error) {
    return may_be_lock(error) || error == changed;
}

Error retry_while(bool (*may_pass)(Error), const std::function<Error()>& attempt) {
    const ULONGLONG deadline = GetTickCount64() + lock_patience_ms;
    Error error = attempt();
    while (may_pass(error) && GetTickCount64() < deadline) {
        Sleep(lock_retry_ms);
        error = attempt();
    }
    return error;
}

std::string describe(Error error) {
    switch (error) {
    case ERROR_FILE_NOT_FOUND: return "文件不存在";
    case ERROR_PATH_NOT_FOUND: return "文件夹不存在";
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return "磁盘已满";
    case ERROR_ACCESS_DENIED: return "文件被占用或没有权限";
    case ERROR_FILE_READ_ONLY: return "文件是只读的";
    case device_name: return "这是 Windows 的设备名，不能用作文件名";
    case folder_in_place: return "这是一个文件夹";
    case ERROR_HANDLE_EOF: return "文件在读取时变短了";
    case ERROR_NOT_READY: return "驱动器未就绪";
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_DIRECTORY:
    case ERROR_FILENAME_EXCED_RANGE: return "文件名或路径无效";
    case ERROR_CRC:
    case ERROR_READ_FAULT:
    case ERROR_WRITE_FAULT:
    case ERROR_SECTOR_NOT_FOUND: return "磁盘出错，无法读写";
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
    case ERROR_NETNAME_DELETED:
    case ERROR_UNEXP_NET_ERR: return "网络上的位置无法访问";
    default:
        return locked_or_changed(error) ? "文件被其他程序占用" : "错误 " + std::to_string(error);
    }
}

Failure read_failure(const Path& path, Error error) {
    return {"无法读取 " + file_name_of(path) + "（" + describe(error) + "）。"};
}

// UTF-16, or UTF-8 with its mark or with a character of three bytes or more, as an editor may
// save a text. Unlike a reply's, a file's script tells nothing: “AI” or ≥ alone is no Chinese.
// GBK is often UTF-8 by chance in pairs of bytes (药品), hardly ever in longer characters.
bool is_unicode(std::string_view bytes) {
    for (const std::string_view mark : {"\xFF\xFE", "\xFE\xFF", "\xEF\xBB\xBF"}) {
        if (bytes.starts_with(mark)) return true;
    }
    if (bytes.substr(0, 2).find('\0') != not_found) return true;
    const bool long_characters =
        std::ranges::any_of(bytes, [](unsigned char byte) { return byte >= 0xE0; });
    return long_characters && utf8_text(bytes).has_value();
}

Failure not_code_page_936(const Path& path) {
    return {file_name_of(path) + " 必须以 GBK（ANSI）编码保存，文件未改动。"};
}

Result<> write_outcome(const Path& path, Error error) {
    if (!error) return {};
    return Failure{"无法写入 " + file_name_of(path) + "（" + describe(error) +
                   "），原文件未改动。"};
}

Error read_whole(const Path& path, Contents& bytes) {
    bytes.reset();
    if (names_a_device(path)) return device_name;
    const File file = open_to_read(path);
    if (!file) {
        const Error error = GetLastError();
        return is_folder(GetFileAttributesW(path.c_str())) ? folder_in_place
                                                           : unless_missing(error);
    }
    BY_HANDLE_FILE_INFORMATION info;
    if (!GetFileInformationByHandle(file.get(), &info)) return GetLastError();
    bytes.emplace(std::size_t{info.nFileSizeHigh} << 32 | info.nFileSizeLow, '\0');
    for (std::size_t done = 0; done < bytes->size();) {
        const auto wanted = static_cast<DWORD>(std::min(bytes->size() - done, largest_transfer));
        DWORD got = 0;
        if (!ReadFile(file.get(), bytes->data() + done, wanted, &got, nullptr))
            return GetLastError();
        if (got == 0) return ERROR_HANDLE_EOF;
        done += got;
    }
    return ERROR_SUCCESS;
}

Error write_all(HANDLE file, std::string_view bytes) {
    while (!bytes.empty()) {
        const auto wanted = static_cast<DWORD>(std::min(bytes.size(), largest_transfer));
        DWORD put = 0;
        if (!WriteFile(file, bytes.data(), wanted, &put, nullptr)) return GetLastError();
        if (put == 0) return ERROR_DISK_FULL;
        bytes.remove_prefix(put);
    }
    return ERROR_SUCCESS;
}

// Small pieces, such as runs of kept lines, are gathered first: thousands of writes take longer.
Error write_whole(const Path& path, const Pieces& pieces) {
    const File file = open_file(path, GENERIC_WRITE, 0, CREATE_ALWAYS);
    if (!file) return GetLastError();
    std::string gathered;
    for (const std::string_view piece : pieces) {
        if (gathered.size() + piece.size() > gathered_size) {
            if (const Error error = write_all(file.get(), gathered)) return error;
            gathered.clear();
        }
        if (piece.size() < gathered_size) {
            gathered.append(piece);
        } else if (const Error error = write_all(file.get(), piece)) {
            return error;
        }
    }
    if (const Error error = write_all(file.get(), gathered)) return error;
    return FlushFileBuffers(file.get()) ? ERROR_SUCCESS : GetLastError();
}

// Size and time would not tell: some disks note the time to two seconds only.
Error check_unchanged(const Path& path, const Contents& expected) {
    const File file = open_to_read(path);
    if (!file) {
        const Error error = unless_missing(GetLastError());
        return !error && expected ? changed : error;
    }
    if (!expected) return changed;

    std::string piece(compared_piece, '\0');
    for (std::string_view rest = *expected;;) {
        DWORD got = 0;
        if (!ReadFile(file.get(), piece.data(), compared_piece, &got, nullptr))
            return GetLastError();
        if (got == 0) return rest.empty() ? ERROR_SUCCESS : changed;
        if (!rest.starts_with({piece.data(), got})) return changed;
        rest.remove_prefix(got);
    }
}

Error write_and_rename(const Path& path, const Pieces& pieces, const Contents* expected) {
    if (names_a_device(path)) return device_name;
    const DWORD found = GetFileAttributesW(path.c_str());
    if (is_folder(found)) return folder_in_place;
    const DWORD attributes = found == INVALID_FILE_ATTRIBUTES ? 0 : found;
    // Windows refuses to rename over such a file, but Wine may not.
    if (attributes & FILE_ATTRIBUTE_READONLY) return ERROR_FILE_READ_ONLY;

    const TemporaryFile draft(path + draft_suffix);
    if (const Error error = write_whole(draft.path(), pieces)) return error;
    const auto rename = [&]() -> Error {
        if (const Error error = expected ? check_unchanged(path, *expected) : ERROR_SUCCESS)
            return error;
        const DWORD how = MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH;
        return MoveFileExW(draft.path().c_str(), path.c_str(), how) ? ERROR_SUCCESS
                                                                    : GetLastError();
    };
    // With this same draft: a virus scanner would open a new one, and hold it, all over again.
    if (const Error error = retry_while(may_be_lock, rename)) return error;

    // Not on the draft: a hidden one that was left behind could not be created anew.
    if (attributes & kept_attributes)
        SetFileAttributesW(path.c_str(), (attributes & kept_attributes) | FILE_ATTRIBUTE_ARCHIVE);
    return ERROR_SUCCESS;
}

// Two copies of the program share the draft's name, and one could rename what the other wrote.
Error write_in_turn(const Path& path, const std::function<Error()>& attempt) {
    const std::wstring name = L"Corvanta writes " + path.substr(path.find_last_of(L"\\/") + 1);
    return retry_while(locked_or_changed, [&]() -> Error {
        const Owned<HANDLE, CloseHandle> mutex(CreateMutexW(nullptr, FALSE, name.c_str()));
        if (!mutex) return GetLastError();
        if (WaitForSingleObject(mutex.get(), lock_patience_ms) == WAIT_TIMEOUT)
            return ERROR_SHARING_VIOLATION;
        const Owned<HANDLE, ReleaseMutex> turn(mutex.get());
        return attempt();
    });
}

}  // namespace

Path join_path(const Path& folder, std::wstring_view name) {
    return folder + (folder.ends_with(L'\\') ? L"" : L"\\") + Path(name);
}

std::string file_name_of(const Path& path) {
    return utf16_to_text(path.substr(path.find_last_of(L"\\/") + 1));
}

Path program_directory() {
    constexpr DWORD longest_path = 32768;
    Path path(longest_path, L'\0');
    path.resize(GetModuleFileNameW(nullptr, path.data(), longest_path));
    path.resize(path.find_last_of(L'\\'));
    return path.ends_with(L':') ? path + L'\\' : path;
}

bool file_exists(const Path& path) {
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

Result<std::string> read_file(const Path& path) {
    auto bytes = read_file_if_present(path);
    if (!bytes) return bytes.failure();
    if (!*bytes) return read_failure(path, ERROR_FILE_NOT_FOUND);
    return std::move(**bytes);
}

Result<std::optional<std::string>> read_file_if_present(const Path& path) {
    Contents bytes;
    const Error error = retry_while(may_be_lock, [&] { return read_whole(path, bytes); });
    if (error) return read_failure(path, error);
    return bytes;
}

Result<std::string> read_text_file(const Path& path) {
    Result<std::string> bytes = read_file(path);
    if (bytes && is_unicode(*bytes)) return not_code_page_936(path);
    return bytes;
}

Result<std::optional<std::string>> read_text_file_if_present(const Path& path) {
    Result<Contents> bytes = read_file_if_present(path);
    if (bytes && *bytes && is_unicode(**bytes)) return not_code_page_936(path);
    return bytes;
}

Result<> replace_file(const Path& path, std::string_view bytes) {
    return write_outcome(
        path, write_in_turn(path, [&] { return write_and_rename(path, {bytes}, nullptr); }));
}

Result<> rewrite_file(const Path& path, const std::function<std::string(std::string_view)>& edit) {
    std::string edited;
    return rewrite_file_in_pieces(path, [&](std::string_view bytes) -> Pieces {
        edited = edit(bytes);
        return {edited};
    });
}

Result<> rewrite_file_in_pieces(const Path& path,
                                const std::function<Pieces(std::string_view)>& edit) {
    const auto attempt = [&] {
        Contents bytes;
        if (const Error error = read_whole(path, bytes)) return error;
        return write_and_rename(path, edit(bytes ? std::string_view(*bytes) : ""), &bytes);
    };
    return write_outcome(path, write_in_turn(path, attempt));
}

TemporaryFile::~TemporaryFile() {
    DeleteFileW(path_.c_str());
}

}  // namespace corvanta
