#include "net/text_helpers.h"

#include <windows.h>

#include <algorithm>

namespace corvanta {
namespace {

std::size_t offset_of(int position) {
    return std::max(position, 1) - 1;
}

std::size_t find_from_start(std::string_view text, std::string_view marker,
                            const SearchOptions& options) {
    return find_text(text, marker, offset_of(options.start.value_or(1)), options.letter_case);
}

}  // namespace

std::string utf8_to_ansi(std::string_view bytes) {
    return utf16_to_text(text_to_utf16(bytes.substr(0, bytes.find('\0')), CP_UTF8));
}

std::string expand_quote_marks(std::string_view text) {
    return replace_text(text, "#引号", "\"");
}

std::string text_after_last(std::string_view text, std::string_view separator,
                            const SearchOptions& options) {
    if (separator.empty()) return std::string(text);
    const std::string_view searched =
        options.start ? text.substr(0, offset_of(*options.start)) : text;
    const std::size_t found = find_last_text(searched, separator, options.letter_case);
    return found == not_found ? std::string() : std::string(text.substr(found + separator.size()));
}

std::string text_before(std::string_view text, std::string_view marker,
                        const SearchOptions& options) {
    const std::size_t found = find_from_start(text, marker, options);
    return found == not_found ? std::string() : std::string(text.substr(0, found));
}

std::string text_between(std::string_view text, std::string_view start_marker,
                         std::string_view end_marker, const SearchOptions& options) {
    const std::string opening = expand_quote_marks(start_marker);
    const std::size_t found = find_from_start(text, opening, options);
    if (found == not_found) return {};
    return text_before(text.substr(found + opening.size()), expand_quote_marks(end_marker),
                       {.letter_case = options.letter_case});
}

}  // namespace corvanta
