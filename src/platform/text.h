// Text in code page 936, the encoding of every std::string in the program.
//
// The second byte of a character can be `|`, `\`, a bracket or a letter, so std::string::find is
// not safe on such text. Everything here steps over whole characters. Offsets are bytes, from 0.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace corvanta {

inline constexpr unsigned chinese_code_page = 936;
// GB18030, which holds all of code page 936 and the rest of Unicode. Not every system has it.
inline constexpr unsigned gb18030_code_page = 54936;
inline constexpr std::size_t not_found = std::string_view::npos;
inline constexpr std::string_view crlf = "\r\n";

// Only the letters A to Z have a case.
enum class LetterCase { exact, ignored };

std::wstring text_to_utf16(std::string_view text, unsigned code_page = chinese_code_page);
// A character that the code page lacks becomes "?", one to a character also beyond the first plane.
std::string utf16_to_text(std::wstring_view text, unsigned code_page = chinese_code_page);
int utf16_length(std::string_view text);
// Whether text that came from Unicode keeps every character, or is taken as its reader sees it.
enum class Reading { exact, as_seen };
// As a reader sees it: a blank that code page 936 lacks, such as a no-break space, and a control
// character that it lacks, such as U+0085, are a plain blank, and a character that shows nothing,
// such as a zero-width space, a soft hyphen or a direction mark, is gone. Else "?" would stand
// where the reader sees a blank or nothing.
std::wstring as_seen(std::wstring text);
// The text of bytes that are all UTF-8, and nothing for any others. A character that the code page
// lacks becomes "?".
std::optional<std::string> utf8_text(std::string_view bytes, Reading reading = Reading::exact);
bool is_ascii(std::string_view bytes);
// Whether the bytes are UTF-8 that reads as Chinese: more of its characters beyond ASCII are
// Chinese characters or punctuation than are not. Text in code page 936 is UTF-8 only by chance, in
// short runs, and then reads as another script: 药 reads as Cyrillic.
bool reads_as_chinese_utf8(std::string_view bytes);
// Whether every lead byte has its trail byte, as in code page 936.
bool fits_gbk(std::string_view bytes);
// The text of bytes that are all GB18030, and nothing for any others, as its reader sees it. A
// character that code page 936 lacks becomes "?".
std::optional<std::string> gb18030_text(std::string_view bytes);
// Whether some of the text is lost to its reader here: a character of the private use area, which
// only a font of its page's own shows as something, or a "?", which stands for a character that
// code page 936 lacks.
bool holds_unreadable_characters(std::string_view text);
// "%20" and its like turned back into the bytes that they stand for.
std::string without_percent_escapes(std::string_view text);

// 0x80 is the euro sign, a character by itself.
constexpr bool is_lead_byte(char byte) {
    return static_cast<unsigned char>(byte) > 0x80 && static_cast<unsigned char>(byte) < 0xFF;
}

constexpr bool is_trail_byte(char byte) {
    return static_cast<unsigned char>(byte) >= 0x40 && static_cast<unsigned char>(byte) < 0xFF &&
           byte != 0x7F;
}

// The bytes of the character that starts at `offset`: 1 or 2. A lead byte that has lost its partner
// stands alone, so that damaged text cannot swallow a line break.
constexpr std::size_t character_size(std::string_view text, std::size_t offset) {
    const bool paired =
        is_lead_byte(text[offset]) && offset + 1 < text.size() && is_trail_byte(text[offset + 1]);
    return paired ? 2 : 1;
}

// The first occurrence that starts at or after `from`, or `not_found`.
std::size_t find_text(std::string_view text, std::string_view wanted, std::size_t from = 0,
                      LetterCase letter_case = LetterCase::exact);
std::size_t find_last_text(std::string_view text, std::string_view wanted,
                           LetterCase letter_case = LetterCase::exact);
bool contains_text(std::string_view text, std::string_view wanted,
                   LetterCase letter_case = LetterCase::exact);
bool same_text(std::string_view a, std::string_view b, LetterCase letter_case);

// Empty members stay, but for one at the end: "a||b|" gives "a", "" and "b".
std::vector<std::string> split_text(std::string_view text, std::string_view separator);
std::string join_text(std::span<const std::string> members, std::string_view separator);

struct ReplaceOptions {
    std::optional<std::size_t> count;  // at most this many; every occurrence when empty
    std::size_t from = 0;
    LetterCase letter_case = LetterCase::exact;
};

std::string replace_text(std::string_view text, std::string_view wanted,
                         std::string_view replacement, const ReplaceOptions& options = {});

// The full-width forms of ASCII as their plain forms, and the full-width space as a blank, as a
// reader takes "２０２０－０３" for "2020-03". Every other character stays.
std::string with_plain_forms(std::string_view text);

// Drops spaces, tabs and full-width spaces at both ends.
std::string trim_blanks(std::string_view text);

// For reading a text from its front: each takes what it finds there off the text.
// The digits 0 to 9 at the front, if any.
std::string_view take_digits(std::string_view& text);
// Whether the text begins with one of these characters of ASCII, which it then loses.
bool take_one_of(std::string_view& text, std::string_view characters);

// Whether the text is one or more of 0 to 9 and nothing else.
bool is_digits(std::string_view text);
// Of digits: "007" gives "7", and "000" gives "0".
std::string_view without_leading_zeros(std::string_view digits);

}  // namespace corvanta
