#include "platform/text.h"

#include <windows.h>

#include <algorithm>
#include <cctype>

namespace corvanta {
namespace {

constexpr std::string_view full_width_space = "　";
// Says nothing of the script of the text behind it.
constexpr wchar_t byte_order_mark = 0xFEFF;

char to_lower(char byte) {
    return byte >= 'A' && byte <= 'Z' ? static_cast<char>(byte - 'A' + 'a') : byte;
}

// Searches from `offset`, which must be the start of a character.
std::size_t find_from_boundary(std::string_view text, std::string_view wanted, std::size_t offset,
                               LetterCase letter_case) {
    if (wanted.empty()) return offset <= text.size() ? offset : not_found;
    const char first = to_lower(wanted.front());
    for (; offset + wanted.size() <= text.size(); offset += character_size(text, offset)) {
        if (to_lower(text[offset]) == first &&
            same_text(text.substr(offset, wanted.size()), wanted, letter_case)) {
            return offset;
        }
    }
    return not_found;
}

// The start of the first character at or after `offset`. A byte that cannot lead ends a character,
// so the walk need only begin behind the nearest one.
std::size_t next_boundary(std::string_view text, std::size_t offset) {
    if (offset >= text.size()) return offset;
    std::size_t boundary = offset;
    while (boundary > 0 && is_lead_byte(text[boundary - 1]))
        --boundary;
    while (boundary < offset)
        boundary += character_size(text, boundary);
    return boundary;
}

// Refuses what it would otherwise repair into "?".
std::optional<std::wstring> strictly_wide(std::string_view bytes, unsigned code_page) {
    if (bytes.empty()) return std::wstring();
    const int size = static_cast<int>(bytes.size());
    std::wstring wide(bytes.size(), L'\0');
    const int length =
        MultiByteToWideChar(code_page, MB_ERR_INVALID_CHARS, bytes.data(), size, wide.data(), size);
    if (length == 0) return std::nullopt;
    wide.resize(length);
    return wide;
}

std::optional<std::string> text_as_read(std::optional<std::wstring> wide, Reading reading) {
    if (!wide) return std::nullopt;
    return utf16_to_text(reading == Reading::as_seen ? as_seen(std::move(*wide)) : *wide);
}

// Code page 936 lacks these, and a reader sees a plain blank. A control character shows as one too,
// as it does in a written line.
bool is_wide_blank(wchar_t unit) {
    return (unit >= 0x80 && unit <= 0xA0) || (unit >= 0x2000 && unit <= 0x200A) || unit == 0x202F ||
           unit == 0x205F;
}

// The format characters that copied text carries: they join or part the characters round them,
// set the direction of a line, or mark where a word may break.
bool shows_nothing(wchar_t unit) {
    return unit == 0xAD || unit == 0x61C || unit == 0x180E || (unit >= 0x200B && unit <= 0x200F) ||
           (unit >= 0x202A && unit <= 0x202E) || (unit >= 0x2060 && unit <= 0x2064) ||
           (unit >= 0x2066 && unit <= 0x206F) || unit == byte_order_mark;
}

// Where GB18030's four-byte codes, which count through the characters of the first plane that its
// shorter codes lack, put those that a reader sees as a blank or as nothing.
struct FourByteRun {
    wchar_t first;
    wchar_t last;
    unsigned first_code;
};

constexpr FourByteRun seen_otherwise[] = {
    {0x80, 0xA0, 0},        {0xAD, 0xAD, 42},       {0x61C, 0x61C, 1278},
    {0x180E, 0x180E, 5872}, {0x2000, 0x200F, 7906}, {0x202A, 0x202F, 7937},
    {0x205F, 0x2064, 7985}, {0x2066, 0x206F, 7992}, {0xFEFF, 0xFEFF, 39263},
};

// A four-byte character that the system cannot read, which is one "?" unless a reader sees it as a
// blank or as nothing.
wchar_t four_byte_character(std::string_view bytes) {
    const auto digit = [&](std::size_t at, unsigned char base) {
        return static_cast<unsigned>(static_cast<unsigned char>(bytes[at]) - base);
    };
    const unsigned code =
        ((digit(0, 0x81) * 10 + digit(1, 0x30)) * 126 + digit(2, 0x81)) * 10 + digit(3, 0x30);
    for (const auto& [first, last, first_code] : seen_otherwise) {
        if (code >= first_code && code - first_code <= static_cast<unsigned>(last - first))
            return static_cast<wchar_t>(first + (code - first_code));
    }
    return L'?';
}

// GB18030 where the system lacks it: its characters of one and two bytes are those of code page
// 936, and the rest have four.
std::optional<std::wstring> gb18030_without_system(std::string_view bytes) {
    const auto in = [&](std::size_t offset, unsigned char low, unsigned char high) {
        return offset < bytes.size() && static_cast<unsigned char>(bytes[offset]) >= low &&
               static_cast<unsigned char>(bytes[offset]) <= high;
    };
    std::wstring wide;
    std::size_t run = 0;  // of characters that code page 936 reads
    for (std::size_t offset = 0; offset < bytes.size();) {
        if (in(offset, 0x81, 0xFE) && in(offset + 1, 0x30, 0x39) && in(offset + 2, 0x81, 0xFE) &&
            in(offset + 3, 0x30, 0x39)) {
            wide += text_to_utf16(bytes.substr(run, offset - run));
            wide += four_byte_character(bytes.substr(offset, 4));
            run = offset += 4;
        } else if (is_lead_byte(bytes[offset]) && character_size(bytes, offset) == 1) {
            return std::nullopt;
        } else {
            offset += character_size(bytes, offset);
        }
    }
    return wide + text_to_utf16(bytes.substr(run));
}

constexpr bool is_surrogate(wchar_t unit) {
    return unit >= 0xD800 && unit <= 0xDFFF;
}

// A character beyond the first plane comes as two surrogates, which code page 936 would make two
// "?".
std::wstring one_unit_a_character(std::wstring_view text) {
    std::wstring units;
    units.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        const bool pair = at + 1 < text.size() && text[at] >= 0xD800 && text[at] <= 0xDBFF &&
                          text[at + 1] >= 0xDC00 && text[at + 1] <= 0xDFFF;
        units += is_surrogate(text[at]) ? L'?' : text[at];
        at += pair;
    }
    return units;
}

// Ideographs, their punctuation and the full-width forms. A character beyond the first plane comes
// as two surrogates, each of which counts against.
bool is_chinese(wchar_t unit) {
    return (unit >= 0x3000 && unit <= 0x303F) || (unit >= 0x3400 && unit <= 0x4DBF) ||
           (unit >= 0x4E00 && unit <= 0x9FFF) || (unit >= 0xF900 && unit <= 0xFAFF) ||
           (unit >= 0xFF00 && unit <= 0xFFEF);
}

}  // namespace

std::wstring text_to_utf16(std::string_view text, unsigned code_page) {
    if (text.empty()) return {};
    const int size = static_cast<int>(text.size());
    std::wstring wide(text.size(), L'\0');
    wide.resize(MultiByteToWideChar(code_page, 0, text.data(), size, wide.data(), size));
    return wide;
}

std::string utf16_to_text(std::wstring_view text, unsigned code_page) {
    if (text.empty()) return {};
    if (code_page == chinese_code_page && std::ranges::any_of(text, is_surrogate))
        return utf16_to_text(one_unit_a_character(text), code_page);
    const auto convert = [&](char* bytes, int room) {
        return WideCharToMultiByte(code_page, 0, text.data(), static_cast<int>(text.size()), bytes,
                                   room, nullptr, nullptr);
    };
    std::string bytes(convert(nullptr, 0), '\0');
    convert(bytes.data(), static_cast<int>(bytes.size()));
    return bytes;
}

std::wstring as_seen(std::wstring text) {
    std::erase_if(text, shows_nothing);
    std::ranges::replace_if(text, is_wide_blank, L' ');
    return text;
}

std::optional<std::string> utf8_text(std::string_view bytes, Reading reading) {
    return text_as_read(strictly_wide(bytes, CP_UTF8), reading);
}

bool is_ascii(std::string_view bytes) {
    return std::ranges::all_of(bytes,
                               [](char byte) { return static_cast<unsigned char>(byte) < 0x80; });
}

bool reads_as_chinese_utf8(std::string_view bytes) {
    if (is_ascii(bytes) || !utf8_text(bytes)) return false;
    int balance = 0;
    for (const wchar_t unit : text_to_utf16(bytes, CP_UTF8)) {
        if (unit >= 0x80 && unit != byte_order_mark) balance += is_chinese(unit) ? 1 : -1;
    }
    return balance > 0;
}

bool fits_gbk(std::string_view bytes) {
    for (std::size_t offset = 0; offset < bytes.size(); offset += character_size(bytes, offset)) {
        if (is_lead_byte(bytes[offset]) && character_size(bytes, offset) == 1) return false;
    }
    return true;
}

std::optional<std::string> gb18030_text(std::string_view bytes) {
    return text_as_read(IsValidCodePage(gb18030_code_page) ? strictly_wide(bytes, gb18030_code_page)
                                                           : gb18030_without_system(bytes),
                        Reading::as_seen);
}

bool holds_unreadable_characters(std::string_view text) {
    const auto private_use = [](wchar_t unit) { return unit >= 0xE000 && unit <= 0xF8FF; };
    // "?" is never the second byte of a character.
    if (text.find('?') != not_found) return true;
    return !is_ascii(text) && std::ranges::any_of(text_to_utf16(text), private_use);
}

std::string without_percent_escapes(std::string_view text) {
    const auto is_hex = [&](std::size_t at) {
        return at < text.size() && std::isxdigit(static_cast<unsigned char>(text[at]));
    };
    std::string bytes;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '%' && is_hex(at + 1) && is_hex(at + 2)) {
            bytes += static_cast<char>(std::stoi(std::string(text.substr(at + 1, 2)), nullptr, 16));
            at += 2;
        } else {
            bytes += text[at];
        }
    }
    return bytes;
}

int utf16_length(std::string_view text) {
    return static_cast<int>(text_to_utf16(text).size());
}

std::size_t find_text(std::string_view text, std::string_view wanted, std::size_t from,
                      LetterCase letter_case) {
    if (from > text.size()) return not_found;
    return find_from_boundary(text, wanted, next_boundary(text, from), letter_case);
}

std::size_t find_last_text(std::string_view text, std::string_view wanted, LetterCase letter_case) {
    if (wanted.empty()) return text.size();
    std::size_t last = not_found;
    std::size_t found = find_from_boundary(text, wanted, 0, letter_case);
    while (found != not_found) {
        last = found;
        found = find_from_boundary(text, wanted, found + character_size(text, found), letter_case);
    }
    return last;
}

bool contains_text(std::string_view text, std::string_view wanted, LetterCase letter_case) {
    return find_text(text, wanted, 0, letter_case) != not_found;
}

bool same_text(std::string_view a, std::string_view b, LetterCase letter_case) {
    if (letter_case == LetterCase::exact || a.size() != b.size()) return a == b;
    for (std::size_t offset = 0; offset < a.size();) {
        const std::size_t size = character_size(a, offset);
        const bool same = size == 1 ? to_lower(a[offset]) == to_lower(b[offset])
                                    : a.substr(offset, size) == b.substr(offset, size);
        if (!same) return false;
        offset += size;
    }
    return true;
}

std::vector<std::string> split_text(std::string_view text, std::string_view separator) {
    std::vector<std::string> members;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = separator.empty()
                                    ? not_found
                                    : find_from_boundary(text, separator, start, LetterCase::exact);
        members.emplace_back(text.substr(start, end - start));
        if (end == not_found) break;
        start = end + separator.size();
    }
    return members;
}

std::string join_text(std::span<const std::string> members, std::string_view separator) {
    std::string text;
    for (const std::string& member : members) {
        if (&member != members.data()) text += separator;
        text += member;
    }
    return text;
}

std::string replace_text(std::string_view text, std::string_view wanted,
                         std::string_view replacement, const ReplaceOptions& options) {
    if (wanted.empty()) return std::string(text);
    std::string result;
    std::size_t copied = 0;
    std::size_t found = find_text(text, wanted, options.from, options.letter_case);
    for (std::size_t left = options.count.value_or(text.size()); left > 0 && found != not_found;
         --left) {
        result.append(text.substr(copied, found - copied)).append(replacement);
        copied = found + wanted.size();
        found = find_from_boundary(text, wanted, copied, options.letter_case);
    }
    return result.append(text.substr(copied));
}

std::string with_plain_forms(std::string_view text) {
    constexpr char full_width_row = '\xA3';
    // Before it, the row holds characters of a font's own, which no reader takes for ASCII.
    constexpr unsigned char first_full_width_form = 0xA1;
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t offset = 0; offset < text.size(); offset += character_size(text, offset)) {
        const std::string_view character = text.substr(offset, character_size(text, offset));
        if (character == full_width_space) {
            plain += ' ';
        } else if (character.size() == 2 && character[0] == full_width_row &&
                   static_cast<unsigned char>(character[1]) >= first_full_width_form) {
            plain += static_cast<char>(character[1] & 0x7F);
        } else {
            plain += character;
        }
    }
    return plain;
}

std::string trim_blanks(std::string_view text) {
    std::size_t start = not_found;
    std::size_t end = 0;
    for (std::size_t offset = 0; offset < text.size();) {
        const std::string_view character = text.substr(offset, character_size(text, offset));
        if (character != " " && character != "\t" && character != full_width_space) {
            start = std::min(start, offset);
            end = offset + character.size();
        }
        offset += character.size();
    }
    return start == not_found ? std::string() : std::string(text.substr(start, end - start));
}

std::string_view take_digits(std::string_view& text) {
    const std::string_view digits = text.substr(0, text.find_first_not_of("0123456789"));
    text.remove_prefix(digits.size());
    return digits;
}

bool take_one_of(std::string_view& text, std::string_view characters) {
    if (text.empty() || characters.find(text.front()) == std::string_view::npos) return false;
    text.remove_prefix(1);
    return true;
}

bool is_digits(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

std::string_view without_leading_zeros(std::string_view digits) {
    return digits.substr(std::min(digits.find_first_not_of('0'), digits.size() - 1));
}

}  // namespace corvanta
