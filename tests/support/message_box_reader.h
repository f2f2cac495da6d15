// A user who reads and closes every message box of the library that the test's thread opens.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace corvanta {

// One at a time.
class MessageBoxReader {
public:
    MessageBoxReader();
    MessageBoxReader(const MessageBoxReader&) = delete;
    MessageBoxReader& operator=(const MessageBoxReader&) = delete;
    ~MessageBoxReader();

    // What the boxes since the last call have said, one to a line.
    std::string take_texts();

private:
    static void CALLBACK look(HWND, UINT, UINT_PTR, DWORD);

    std::vector<std::string> texts_;
    HWND answered_ = nullptr;
    UINT_PTR timer_;
};

}  // namespace corvanta
