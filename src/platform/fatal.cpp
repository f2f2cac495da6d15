#include "platform/fatal.h"

#include <windows.h>

#include <cstdlib>
#include <thread>

#include "platform/notify_icon.h"
#include "platform/text.h"

namespace corvanta {

void fatal_error(std::string_view reason) {
    NotifyIcon::remove_all();
    const std::wstring text =
        L"程序遇到错误，即将退出。已保存的文件不受影响。\n" + text_to_utf16(reason);
    // On a thread of its own, so that the box's loop runs none of the broken program's routines.
    std::thread([&] {
        MessageBoxW(nullptr, text.c_str(), L"Corvanta", MB_ICONERROR | MB_TOPMOST);
    }).join();
    ExitProcess(EXIT_FAILURE);
}

}  // namespace corvanta
