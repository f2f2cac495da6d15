// Walking through the lines of a file and the fields of a line, without copying any.
//
// extern_user.txt holds years of lines, and an update walks them all, so the walks look at sixteen
// bytes at once where they can. SSE2 is in every processor that runs 64-bit Windows.
#pragma once

#include <emmintrin.h>

#include <bit>
#include <string_view>

#include "platform/text.h"

namespace corvanta {

// Which of the sixteen bytes from `bytes` on are `wanted`, as the low bits of a mask.
inline unsigned bytes_equal_to(const char* bytes, char wanted) {
    const __m128i sixteen = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
    return _mm_movemask_epi8(_mm_cmpeq_epi8(sixteen, _mm_set1_epi8(wanted)));
}

// Which of them are 0x80 or above, as every byte that can lead a character is.
inline unsigned bytes_beyond_ascii(const char* bytes) {
    return _mm_movemask_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes)));
}

// Cuts the first line off `rest` and gives it with its line end: CR LF, LF, or a lone CR, as old
// editors of the Mac write it. Neither byte can be the second of a character.
inline std::string_view take_line(std::string_view& rest) {
    const char* const text = rest.data();
    std::size_t end = 0;
    for (; end + 16 <= rest.size(); end += 16) {
        if (const unsigned ends =
                bytes_equal_to(text + end, '\r') | bytes_equal_to(text + end, '\n')) {
            end += std::countr_zero(ends);
            break;
        }
    }
    while (end < rest.size() && text[end] != '\r' && text[end] != '\n')
        ++end;
    if (end < rest.size())
        end += text[end] == '\r' && end + 1 < rest.size() && text[end + 1] == '\n' ? 2 : 1;
    rest.remove_prefix(end);
    return {text, end};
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
    const char* const text = rest.data();
    std::size_t end = 0;
    // Up to the first byte that is the separator or may lead a character, each is a character.
    for (; end + 16 <= rest.size(); end += 16) {
        if (const unsigned stops =
                bytes_equal_to(text + end, separator) | bytes_beyond_ascii(text + end)) {
            end += std::countr_zero(stops);
            break;
        }
    }
    while (end < rest.size() && text[end] != separator)
        end += character_size(rest, end);
    rest.remove_prefix(end < rest.size() ? end + 1 : end);
    return {text, end};
}

}  // namespace corvanta
