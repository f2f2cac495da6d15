// Makes one file operation of the test program fail as a full or broken disk would.
#pragma once

#include <array>

namespace corvanta {

enum class FileOperation { open, inspect, read, write, flush, rename };

inline constexpr std::array all_file_operations = {FileOperation::open,  FileOperation::inspect,
                                                   FileOperation::read,  FileOperation::write,
                                                   FileOperation::flush, FileOperation::rename};

// While it lives, the system call behind `operation` fails, once `successes` calls have gone
// through. It swaps the entry in the program's import table, so the code under test needs no seam.
class FileFault {
public:
    explicit FileFault(FileOperation operation, int successes = 0);
    FileFault(const FileFault&) = delete;
    FileFault& operator=(const FileFault&) = delete;
    ~FileFault();

    // Whether a call has failed yet.
    bool struck() const;

private:
    void** entry_ = nullptr;
};

}  // namespace corvanta
