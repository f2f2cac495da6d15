#include "support/file_fault.h"

#include <windows.h>

#include <utility>

extern "C" {
extern decltype(&CreateFileW) __imp_CreateFileW;
extern decltype(&GetFileInformationByHandle) __imp_GetFileInformationByHandle;
extern decltype(&ReadFile) __imp_ReadFile;
extern decltype(&WriteFile) __imp_WriteFile;
extern decltype(&FlushFileBuffers) __imp_FlushFileBuffers;
extern decltype(&MoveFileExW) __imp_MoveFileExW;
}

namespace corvanta {
namespace {

void* real_call = nullptr;
int successes_left = 0;

template <typename Answer, typename... Arguments>
Answer WINAPI failing_call(Arguments... arguments) {
    if (successes_left-- > 0) {
        return reinterpret_cast<Answer(WINAPI*)(Arguments...)>(real_call)(arguments...);
    }
    SetLastError(ERROR_DISK_FULL);
    if constexpr (std::is_same_v<Answer, HANDLE>) {
        return INVALID_HANDLE_VALUE;
    } else {
        return FALSE;
    }
}

void* exchange_import(void** entry, void* routine) {
    DWORD protection = 0;
    VirtualProtect(entry, sizeof *entry, PAGE_READWRITE, &protection);
    void* const previous = std::exchange(*entry, routine);
    VirtualProtect(entry, sizeof *entry, protection, &protection);
    return previous;
}

template <typename Answer, typename... Arguments>
void** divert(Answer(WINAPI*& import)(Arguments...)) {
    const auto entry = reinterpret_cast<void**>(&import);
    real_call =
        exchange_import(entry, reinterpret_cast<void*>(&failing_call<Answer, Arguments...>));
    return entry;
}

}  // namespace

FileFault::FileFault(FileOperation operation, int successes) {
    successes_left = successes;
    switch (operation) {
    case FileOperation::open: entry_ = divert(__imp_CreateFileW); break;
    case FileOperation::inspect: entry_ = divert(__imp_GetFileInformationByHandle); break;
    case FileOperation::read: entry_ = divert(__imp_ReadFile); break;
    case FileOperation::write: entry_ = divert(__imp_WriteFile); break;
    case FileOperation::flush: entry_ = divert(__imp_FlushFileBuffers); break;
    case FileOperation::rename: entry_ = divert(__imp_MoveFileExW); break;
    }
}

FileFault::~FileFault() {
    exchange_import(entry_, real_call);
}

bool FileFault::struck() const {
    return successes_left < 0;
}

}  // namespace corvanta
