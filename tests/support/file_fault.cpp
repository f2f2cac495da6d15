/*
 * Makes a Win32 file call fail by swapping its import pointer for a function that counts down the
 * successes and then reports the chosen error. The real function, the count and the error are
 * globals shared by all faults, so only one fault can be in use at a time.
 */
#include "support/file_fault.h"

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
DWORD error_given = ERROR_SUCCESS;

template <typename Answer, typename... Arguments>
Answer WINAPI failing_call(Arguments... arguments) {
    // With two successes, the third call takes the count from 0 to -1, which is what struck()
    // looks for.
    if (successes_left-- > 0) {
        return reinterpret_cast<Answer(WINAPI*)(Arguments...)>(real_call)(arguments...);
    }
    SetLastError(error_given);
    // CreateFileW reports failure with INVALID_HANDLE_VALUE, the other calls with FALSE.
    if constexpr (std::is_same_v<Answer, HANDLE>) {
        return INVALID_HANDLE_VALUE;
    } else {
        return FALSE;
    }
}

template <typename Answer, typename... Arguments>
void divert(Answer(WINAPI*& import)(Arguments...), std::optional<SwappedImport>& swap) {
    // The real address has to be saved before the swap, as failing_call passes the successful
    // calls on to it.
    real_call = reinterpret_cast<void*>(import);
    swap.emplace(import, &failing_call<Answer, Arguments...>);
}

}  // namespace

FileFault::FileFault(FileOperation operation, int successes, DWORD error) {
    successes_left = successes;
    error_given = error;
    switch (operation) {
    case FileOperation::open: divert(__imp_CreateFileW, swap_); break;
    case FileOperation::inspect: divert(__imp_GetFileInformationByHandle, swap_); break;
    case FileOperation::read: divert(__imp_ReadFile, swap_); break;
    case FileOperation::write: divert(__imp_WriteFile, swap_); break;
    case FileOperation::flush: divert(__imp_FlushFileBuffers, swap_); break;
    case FileOperation::rename: divert(__imp_MoveFileExW, swap_); break;
    }
}

bool FileFault::struck() const {
    return successes_left < 0;
}

}  // namespace corvanta
