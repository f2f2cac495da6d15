// The end of the program after a fault that nothing can recover from.
#pragma once

#include <exception>
#include <string_view>

namespace corvanta {

// Shows the system's error box and ends the process.
[[noreturn]] void fatal_error(std::string_view reason);

// Wraps the body of a routine that Windows calls: an exception cannot travel through its frames.
auto without_exceptions(auto&& body) noexcept {
    try {
        return body();
    } catch (const std::exception& exception) {
        fatal_error(exception.what());
    }
}

}  // namespace corvanta
