// Makes one file operation of the test program fail as a full or broken disk would.
#pragma once

#include <array>
#include <optional>

#include "support/swapped_import.h"

namespace corvanta {

enum class FileOperation { open, inspect, read, write, flush, rename };

inline constexpr std::array all_file_operations = {FileOperation::open,  FileOperation::inspect,
                                                   FileOperation::read,  FileOperation::write,
                                                   FileOperation::flush, FileOperation::rename};

// While it lives, the system call behind `operation` fails with `error`, once `successes` calls
// have gone through.
class FileFault {
public:
    explicit FileFault(FileOperation operation, int successes = 0, DWORD error = ERROR_DISK_FULL);

    // Whether a call has failed yet.
    bool struck() const;

private:
    std::optional<SwappedImport> swap_;
};

}  // namespace corvanta
