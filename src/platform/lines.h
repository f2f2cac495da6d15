// Walking through the lines of a file and the fields of a line, without copying any.
#pragma once

#include <algorithm>
#include <string_view>

#include "platform/text.h"

namespace corvanta {

// Cuts the first line off `rest` and gives it with its line end: CR LF, LF, or a lone CR, as old
// editors of the Mac write it.
inline std::string_view take_line(std::string_view& rest) {
    const auto end = std::ranges::find_if(rest, [](char c) { return c == '\r' || c == '\n'; });
    const auto size = static_cast<std::size_t>(end - rest.begin());
    const std::string_view line =
        rest.substr(0, size + (rest.substr(size).starts_with(crlf) ? 2 : 1));
    rest.remove_prefix(line.size());
    return line;
}

inline bool ends_with_line_end(std::string_view text) {
    return text.ends_with('\n') || text.ends_with('\r');
}

inline std::string_view without_line_end(std::string_view line) {
    if (line.ends_with('\n')) line.remove_suffix(1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    return line;
}

// Cuts the first field and its separator off `rest`. Past the last field they are all empty.
inline std::string_view take_field(std::string_view& rest, char separator) {
    std::size_t end = 0;
    while (end < rest.size() && rest[end] != separator)
        end += character_size(rest, end);
    const std::string_view field(rest.data(), end);
    rest.remove_prefix(end < rest.size() ? end + 1 : end);
    return field;
}

}  // namespace corvanta
