/*
 * Words the time between two tick readings in milliseconds and seconds.
 */
#include "net/stopwatch.h"

#include <windows.h>

#include "platform/number.h"

namespace corvanta {

std::uint32_t Stopwatch::stopwatch_start() {
    return start_ = GetTickCount();
}

std::string Stopwatch::stopwatch_elapsed_text(std::string_view prefix) const {
    // Unsigned subtraction stays right when the count wraps: from 0xFFFFFF00 to 0x100 is 512 ms.
    const std::uint32_t elapsed = GetTickCount() - start_;
    return std::string(prefix) + "耗时：" + std::to_string(elapsed) + "ms，" +
           number_to_text(elapsed / 1000.0) + "s";
}

}  // namespace corvanta
