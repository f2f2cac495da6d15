// Times a piece of work by the system's tick count.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace corvanta {

class Stopwatch {
public:
    // Gives the new start time, in milliseconds since the system started.
    std::uint32_t stopwatch_start();
    // The prefix and, after 1500 ms, "耗时：1500ms，1.5s".
    std::string stopwatch_elapsed_text(std::string_view prefix) const;

private:
    std::uint32_t start_ = 0;
};

}  // namespace corvanta
