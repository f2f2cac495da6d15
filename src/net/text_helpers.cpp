#include "net/text_helpers.h"

#include <windows.h>

#include <algorithm>
#include <cctype>

namespace corvanta {
namespace {

std::size_t offset_of(int position) {
    return std::max(position, 1) - 1;
}

std::size_t find_from_start(std::string_view text, std::string_view marker,
                            const SearchOptions& options) {
    return find_text(text, marker, offset_of(options.start.value_or(1)), options.letter_case);
}

constexpr char32_t beyond_every_plane = 0x110000;
constexpr char32_t last_plane_end = 0xFFFF;
constexpr char32_t first_surrogate = 0xD800;
constexpr char32_t last_surrogate = 0xDFFF;
constexpr char32_t no_break_space = 0xA0;
// Between "&" and ";". No named reference is longer, and a number may have leading zeros.
constexpr std::size_t longest_reference = 32;
// More digits than these, however they are read, are beyond every plane.
constexpr std::size_t most_digits = 8;

// The named references that pages use for text, each with its character.
constexpr std::pair<std::string_view, char32_t> named_references[] = {
    {"amp", '&'},       {"lt", '<'},       {"gt", '>'},       {"quot", '"'},
    {"apos", '\''},     {"nbsp", 0xA0},    {"ensp", 0x2002},  {"emsp", 0x2003},
    {"thinsp", 0x2009}, {"middot", 0xB7},  {"bull", 0x2022},  {"hellip", 0x2026},
    {"ndash", 0x2013},  {"mdash", 0x2014}, {"lsquo", 0x2018}, {"rsquo", 0x2019},
    {"ldquo", 0x201C},  {"rdquo", 0x201D}, {"laquo", 0xAB},   {"raquo", 0xBB},
    {"times", 0xD7},    {"divide", 0xF7},  {"plusmn", 0xB1},  {"deg", 0xB0},
    {"permil", 0x2030}, {"yen", 0xA5},     {"copy", 0xA9},    {"reg", 0xAE},
    {"trade", 0x2122},  {"sect", 0xA7},
};

// A page's blanks that have no place in code page 936 are plain ones to its reader.
bool is_wide_blank(char32_t character) {
    return character == no_break_space || (character >= 0x2000 && character <= 0x200A) ||
           character == 0x202F || character == 0x205F;
}

// Code page 936 has nothing beyond the first plane, nor a surrogate or NUL of its own.
std::string character_text(char32_t character) {
    if (is_wide_blank(character)) return " ";
    if (character == 0 || character > last_plane_end ||
        (character >= first_surrogate && character <= last_surrogate)) {
        return "?";
    }
    return utf16_to_text(std::wstring(1, static_cast<wchar_t>(character)));
}

// The character of a reference such as "amp", "#20013" or "#x4E2D", without its "&" and ";".
std::optional<char32_t> referenced_character(std::string_view name) {
    if (!name.starts_with('#')) {
        for (const auto& [known, character] : named_references) {
            if (name == known) return character;
        }
        return std::nullopt;
    }
    const bool hexadecimal = name.starts_with("#x") || name.starts_with("#X");
    std::string_view digits = name.substr(hexadecimal ? 2 : 1);
    const std::string_view allowed = hexadecimal ? "0123456789abcdefABCDEF" : "0123456789";
    if (digits.empty() || digits.find_first_not_of(allowed) != not_found) return std::nullopt;
    digits = without_leading_zeros(digits);
    if (digits.size() > most_digits) return beyond_every_plane;
    return static_cast<char32_t>(std::stoul(std::string(digits), nullptr, hexadecimal ? 16 : 10));
}

// Only "<" before a letter, "/", "!" or "?" opens a tag; any other is text.
std::string without_tags(std::string_view markup) {
    std::string text;
    for (std::size_t offset = 0; offset < markup.size();) {
        const std::size_t size = character_size(markup, offset);
        const bool opens = markup[offset] == '<' && offset + 1 < markup.size() &&
                           (std::isalpha(static_cast<unsigned char>(markup[offset + 1])) ||
                            std::string_view("/!?").find(markup[offset + 1]) != not_found);
        const std::size_t closing = opens ? find_text(markup, ">", offset) : not_found;
        if (closing != not_found) {
            offset = closing + 1;
            continue;
        }
        text += markup.substr(offset, size);
        offset += size;
    }
    return text;
}

std::string with_references_decoded(std::string_view text) {
    std::string decoded;
    for (std::size_t offset = 0; offset < text.size();) {
        const std::size_t end = text[offset] == '&' ? text.find(';', offset) : not_found;
        const std::optional<char32_t> character =
            end != not_found && end - offset - 1 <= longest_reference
                ? referenced_character(text.substr(offset + 1, end - offset - 1))
                : std::nullopt;
        if (character) {
            decoded += character_text(*character);
            offset = end + 1;
        } else {
            const std::size_t size = character_size(text, offset);
            decoded += text.substr(offset, size);
            offset += size;
        }
    }
    return decoded;
}

// A line break in a page is a blank to its reader.
std::string without_outer_blanks(std::string_view text) {
    constexpr std::string_view line_breaks = "\r\n";
    std::string trimmed(text);
    for (std::size_t size = not_found; size != trimmed.size();) {
        size = trimmed.size();
        trimmed = trim_blanks(trimmed);
        const std::size_t first = trimmed.find_first_not_of(line_breaks);
        trimmed = first == not_found
                      ? ""
                      : trimmed.substr(first, trimmed.find_last_not_of(line_breaks) + 1 - first);
    }
    return trimmed;
}

}  // namespace

std::string html_text(std::string_view markup) {
    return without_outer_blanks(with_references_decoded(without_tags(markup)));
}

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
