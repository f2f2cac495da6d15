// Puts a routine in the place of a system call, in the test program's import table, so that the
// code under test needs no seam. The entry of a call has its name behind "__imp_":
//
//     extern "C" decltype(&GetACP) __imp_GetACP;
//     const SwappedImport western(__imp_GetACP, [] { return 1252u; });
#pragma once

#include <windows.h>

#include <type_traits>
#include <utility>

namespace corvanta {

class SwappedImport {
public:
    template <typename Call>
    SwappedImport(Call*& entry, std::type_identity_t<Call*> routine)
        : entry_(reinterpret_cast<void**>(&entry)),
          real_call_(exchange(reinterpret_cast<void*>(routine))) {}
    SwappedImport(const SwappedImport&) = delete;
    SwappedImport& operator=(const SwappedImport&) = delete;
    ~SwappedImport() { exchange(real_call_); }

private:
    void* exchange(void* routine) const {
        DWORD protection = 0;
        VirtualProtect(entry_, sizeof *entry_, PAGE_READWRITE, &protection);
        void* const previous = std::exchange(*entry_, routine);
        VirtualProtect(entry_, sizeof *entry_, protection, &protection);
        return previous;
    }

    void** const entry_;
    void* const real_call_;
};

}  // namespace corvanta
