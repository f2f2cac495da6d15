// Sole ownership of a system handle: `Owned<HRGN, DeleteObject>` frees its region when it goes.
#pragma once

#include <memory>
#include <type_traits>

namespace corvanta {

template <auto free_handle>
struct HandleDeleter {
    void operator()(auto* handle) const { free_handle(handle); }
};

// `Handle` is the handle type, or the structure that it points to.
template <typename Handle, auto free_handle>
using Owned = std::unique_ptr<std::remove_pointer_t<Handle>, HandleDeleter<free_handle>>;

// Runs a routine when the scope ends, for the state that is no handle: a busy flag, a disabled
// button.
template <typename Routine>
class [[nodiscard]] ScopeExit {
public:
    explicit ScopeExit(Routine routine) : routine_(std::move(routine)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() { routine_(); }

private:
    Routine routine_;
};

}  // namespace corvanta
