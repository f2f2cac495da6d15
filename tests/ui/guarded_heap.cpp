// The heap of the element library's tests, on which a touch of freed memory crashes.
//
// A block of the size of an element or a host gets pages of its own, which are made inaccessible
// when it is freed and never used again. Smaller blocks are too many for that: they are overwritten
// when freed, so that a pointer read from them leads nowhere.

#include <malloc.h>
#include <windows.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

constexpr std::size_t smallest_guarded_block = 256;
constexpr std::size_t page_size = 4096;
constexpr std::size_t arena_size = std::size_t{16} << 30;
// Before each guarded block: the length of its pages.
constexpr std::size_t header_size = __STDCPP_DEFAULT_NEW_ALIGNMENT__;
constexpr int freed_byte = 0xDD;

std::atomic<std::size_t> arena_used = 0;

char* arena() {
    static void* const start = VirtualAlloc(nullptr, arena_size, MEM_RESERVE, PAGE_NOACCESS);
    return static_cast<char*>(start);
}

void* guarded_block(std::size_t size) {
    if (!arena() || size > arena_size) return nullptr;
    const std::size_t length = (header_size + size + page_size - 1) / page_size * page_size;
    const std::size_t offset = arena_used.fetch_add(length);
    if (offset + length > arena_size) return nullptr;
    void* const pages = VirtualAlloc(arena() + offset, length, MEM_COMMIT, PAGE_READWRITE);
    if (!pages) return nullptr;
    *static_cast<std::size_t*>(pages) = length;
    return static_cast<char*>(pages) + header_size;
}

bool is_guarded(const void* block) {
    return std::uintptr_t(block) - std::uintptr_t(arena()) < arena_size && arena();
}

}  // namespace

void* operator new(std::size_t size) {
    void* const block = size < smallest_guarded_block ? std::malloc(size) : guarded_block(size);
    if (!block) throw std::bad_alloc();
    return block;
}

void operator delete(void* block) noexcept {
    if (is_guarded(block)) {
        void* const pages = static_cast<char*>(block) - header_size;
        VirtualFree(pages, *static_cast<std::size_t*>(pages), MEM_DECOMMIT);
    } else if (block) {
        std::memset(block, freed_byte, _msize(block));
        std::free(block);
    }
}

void operator delete(void* block, std::size_t) noexcept {
    operator delete(block);
}
