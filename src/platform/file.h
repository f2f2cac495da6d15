// Whole files, read at once and replaced at once.
//
// A file is never written in place: the new bytes go to a file beside it, are flushed, and take its
// name in one step. After a kill, a full disk or a lock the file is wholly old or wholly new. A
// lock of another program is waited for, about a second and a half, before it is reported.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/result.h"

namespace corvanta {

// Paths are wide, so that they work whatever the system's code page.
using Path = std::wstring;

Path join_path(const Path& folder, std::wstring_view name);
// The part after the last separator, as text for a message.
std::string file_name_of(const Path& path);
Path program_directory();

bool file_exists(const Path& path);

Result<std::string> read_file(const Path& path);
// Empty only when there is no such file: one that exists and cannot be read is a failure.
Result<std::optional<std::string>> read_file_if_present(const Path& path);

// The same for a text in code page 936 that the user may have edited. One that an editor saved as
// UTF-16, or as UTF-8 with Chinese in it, is refused: it would be misread, and what was written
// back would mix two encodings.
Result<std::string> read_text_file(const Path& path);
Result<std::optional<std::string>> read_text_file_if_present(const Path& path);

Result<> replace_file(const Path& path, std::string_view bytes);

// Replaces the file by what `edit` makes of its bytes (none when it is missing). When another
// program writes the file meanwhile, `edit` runs again on the newer bytes, so nothing is lost.
Result<> rewrite_file(const Path& path, const std::function<std::string(std::string_view)>& edit);

// The new bytes one after another, as views into the old bytes or into what outlives the call.
using Pieces = std::vector<std::string_view>;

// The same for an edit that keeps most of a large file: what stays is written from where it is, not
// copied together into new memory first.
Result<> rewrite_file_in_pieces(const Path& path,
                                const std::function<Pieces(std::string_view)>& edit);

// Deletes the file of that name when it goes.
class TemporaryFile {
public:
    explicit TemporaryFile(Path path) : path_(std::move(path)) {}
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile();

    const Path& path() const { return path_; }

private:
    Path path_;
};

}  // namespace corvanta
