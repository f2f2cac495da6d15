#include "net/text_helpers.h"

#include <windows.h>

#include <algorithm>
#include <cctype>
#include <span>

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
// HTML 4's Latin-1 names are those of these characters.
constexpr char32_t first_latin1_name = 0xA0;
constexpr char32_t last_latin1_name = 0xFF;
// Between "&" and ";". No named reference is longer, and a number may have leading zeros.
constexpr std::size_t longest_reference = 32;
// More digits than these, however they are read, are beyond every plane.
constexpr std::size_t most_digits = 8;
constexpr std::size_t html4_name_count = 252;
constexpr std::string_view decimal_digits = "0123456789";
constexpr std::string_view hex_digits = "0123456789abcdefABCDEF";
constexpr std::string_view name_characters =
    "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::string_view tag_blanks = " \t\r\n\f";
constexpr std::string_view tag_name_ends = " \t\r\n\f/>";
constexpr std::string_view unquoted_value_ends = " \t\r\n\f>";
constexpr std::string_view comment_opening = "<!--";
constexpr std::string_view comment_closing = "-->";
// What these hold is code, not text.
constexpr std::string_view code_elements[] = {"script", "style"};

struct NamedReference {
    std::string_view name;
    char32_t character;
};

// Every named reference of HTML 4, in the order of their bytes.
constexpr NamedReference html4_references[] = {
    {"AElig", 0xC6},     {"Aacute", 0xC1},    {"Acirc", 0xC2},    {"Agrave", 0xC0},
    {"Alpha", 0x391},    {"Aring", 0xC5},     {"Atilde", 0xC3},   {"Auml", 0xC4},
    {"Beta", 0x392},     {"Ccedil", 0xC7},    {"Chi", 0x3A7},     {"Dagger", 0x2021},
    {"Delta", 0x394},    {"ETH", 0xD0},       {"Eacute", 0xC9},   {"Ecirc", 0xCA},
    {"Egrave", 0xC8},    {"Epsilon", 0x395},  {"Eta", 0x397},     {"Euml", 0xCB},
    {"Gamma", 0x393},    {"Iacute", 0xCD},    {"Icirc", 0xCE},    {"Igrave", 0xCC},
    {"Iota", 0x399},     {"Iuml", 0xCF},      {"Kappa", 0x39A},   {"Lambda", 0x39B},
    {"Mu", 0x39C},       {"Ntilde", 0xD1},    {"Nu", 0x39D},      {"OElig", 0x152},
    {"Oacute", 0xD3},    {"Ocirc", 0xD4},     {"Ograve", 0xD2},   {"Omega", 0x3A9},
    {"Omicron", 0x39F},  {"Oslash", 0xD8},    {"Otilde", 0xD5},   {"Ouml", 0xD6},
    {"Phi", 0x3A6},      {"Pi", 0x3A0},       {"Prime", 0x2033},  {"Psi", 0x3A8},
    {"Rho", 0x3A1},      {"Scaron", 0x160},   {"Sigma", 0x3A3},   {"THORN", 0xDE},
    {"Tau", 0x3A4},      {"Theta", 0x398},    {"Uacute", 0xDA},   {"Ucirc", 0xDB},
    {"Ugrave", 0xD9},    {"Upsilon", 0x3A5},  {"Uuml", 0xDC},     {"Xi", 0x39E},
    {"Yacute", 0xDD},    {"Yuml", 0x178},     {"Zeta", 0x396},    {"aacute", 0xE1},
    {"acirc", 0xE2},     {"acute", 0xB4},     {"aelig", 0xE6},    {"agrave", 0xE0},
    {"alefsym", 0x2135}, {"alpha", 0x3B1},    {"amp", 0x26},      {"and", 0x2227},
    {"ang", 0x2220},     {"aring", 0xE5},     {"asymp", 0x2248},  {"atilde", 0xE3},
    {"auml", 0xE4},      {"bdquo", 0x201E},   {"beta", 0x3B2},    {"brvbar", 0xA6},
    {"bull", 0x2022},    {"cap", 0x2229},     {"ccedil", 0xE7},   {"cedil", 0xB8},
    {"cent", 0xA2},      {"chi", 0x3C7},      {"circ", 0x2C6},    {"clubs", 0x2663},
    {"cong", 0x2245},    {"copy", 0xA9},      {"crarr", 0x21B5},  {"cup", 0x222A},
    {"curren", 0xA4},    {"dArr", 0x21D3},    {"dagger", 0x2020}, {"darr", 0x2193},
    {"deg", 0xB0},       {"delta", 0x3B4},    {"diams", 0x2666},  {"divide", 0xF7},
    {"eacute", 0xE9},    {"ecirc", 0xEA},     {"egrave", 0xE8},   {"empty", 0x2205},
    {"emsp", 0x2003},    {"ensp", 0x2002},    {"epsilon", 0x3B5}, {"equiv", 0x2261},
    {"eta", 0x3B7},      {"eth", 0xF0},       {"euml", 0xEB},     {"euro", 0x20AC},
    {"exist", 0x2203},   {"fnof", 0x192},     {"forall", 0x2200}, {"frac12", 0xBD},
    {"frac14", 0xBC},    {"frac34", 0xBE},    {"frasl", 0x2044},  {"gamma", 0x3B3},
    {"ge", 0x2265},      {"gt", 0x3E},        {"hArr", 0x21D4},   {"harr", 0x2194},
    {"hearts", 0x2665},  {"hellip", 0x2026},  {"iacute", 0xED},   {"icirc", 0xEE},
    {"iexcl", 0xA1},     {"igrave", 0xEC},    {"image", 0x2111},  {"infin", 0x221E},
    {"int", 0x222B},     {"iota", 0x3B9},     {"iquest", 0xBF},   {"isin", 0x2208},
    {"iuml", 0xEF},      {"kappa", 0x3BA},    {"lArr", 0x21D0},   {"lambda", 0x3BB},
    {"lang", 0x2329},    {"laquo", 0xAB},     {"larr", 0x2190},   {"lceil", 0x2308},
    {"ldquo", 0x201C},   {"le", 0x2264},      {"lfloor", 0x230A}, {"lowast", 0x2217},
    {"loz", 0x25CA},     {"lrm", 0x200E},     {"lsaquo", 0x2039}, {"lsquo", 0x2018},
    {"lt", 0x3C},        {"macr", 0xAF},      {"mdash", 0x2014},  {"micro", 0xB5},
    {"middot", 0xB7},    {"minus", 0x2212},   {"mu", 0x3BC},      {"nabla", 0x2207},
    {"nbsp", 0xA0},      {"ndash", 0x2013},   {"ne", 0x2260},     {"ni", 0x220B},
    {"not", 0xAC},       {"notin", 0x2209},   {"nsub", 0x2284},   {"ntilde", 0xF1},
    {"nu", 0x3BD},       {"oacute", 0xF3},    {"ocirc", 0xF4},    {"oelig", 0x153},
    {"ograve", 0xF2},    {"oline", 0x203E},   {"omega", 0x3C9},   {"omicron", 0x3BF},
    {"oplus", 0x2295},   {"or", 0x2228},      {"ordf", 0xAA},     {"ordm", 0xBA},
    {"oslash", 0xF8},    {"otilde", 0xF5},    {"otimes", 0x2297}, {"ouml", 0xF6},
    {"para", 0xB6},      {"part", 0x2202},    {"permil", 0x2030}, {"perp", 0x22A5},
    {"phi", 0x3C6},      {"pi", 0x3C0},       {"piv", 0x3D6},     {"plusmn", 0xB1},
    {"pound", 0xA3},     {"prime", 0x2032},   {"prod", 0x220F},   {"prop", 0x221D},
    {"psi", 0x3C8},      {"quot", 0x22},      {"rArr", 0x21D2},   {"radic", 0x221A},
    {"rang", 0x232A},    {"raquo", 0xBB},     {"rarr", 0x2192},   {"rceil", 0x2309},
    {"rdquo", 0x201D},   {"real", 0x211C},    {"reg", 0xAE},      {"rfloor", 0x230B},
    {"rho", 0x3C1},      {"rlm", 0x200F},     {"rsaquo", 0x203A}, {"rsquo", 0x2019},
    {"sbquo", 0x201A},   {"scaron", 0x161},   {"sdot", 0x22C5},   {"sect", 0xA7},
    {"shy", 0xAD},       {"sigma", 0x3C3},    {"sigmaf", 0x3C2},  {"sim", 0x223C},
    {"spades", 0x2660},  {"sub", 0x2282},     {"sube", 0x2286},   {"sum", 0x2211},
    {"sup", 0x2283},     {"sup1", 0xB9},      {"sup2", 0xB2},     {"sup3", 0xB3},
    {"supe", 0x2287},    {"szlig", 0xDF},     {"tau", 0x3C4},     {"there4", 0x2234},
    {"theta", 0x3B8},    {"thetasym", 0x3D1}, {"thinsp", 0x2009}, {"thorn", 0xFE},
    {"tilde", 0x2DC},    {"times", 0xD7},     {"trade", 0x2122},  {"uArr", 0x21D1},
    {"uacute", 0xFA},    {"uarr", 0x2191},    {"ucirc", 0xFB},    {"ugrave", 0xF9},
    {"uml", 0xA8},       {"upsih", 0x3D2},    {"upsilon", 0x3C5}, {"uuml", 0xFC},
    {"weierp", 0x2118},  {"xi", 0x3BE},       {"yacute", 0xFD},   {"yen", 0xA5},
    {"yuml", 0xFF},      {"zeta", 0x3B6},     {"zwj", 0x200D},    {"zwnj", 0x200C},
};
static_assert(std::size(html4_references) == html4_name_count);
static_assert(std::ranges::is_sorted(html4_references, {}, &NamedReference::name));

// Those beyond HTML 4 that browsers read too, in the order of their bytes.
constexpr NamedReference other_references[] = {
    {"AMP", '&'},  {"COPY", 0xA9}, {"GT", '>'},    {"LT", '<'},
    {"QUOT", '"'}, {"REG", 0xAE},  {"apos", '\''},
};
static_assert(std::ranges::is_sorted(other_references, {}, &NamedReference::name));

// What Windows-1252 has from 128 on. A page written in it names these by their bytes, and
// browsers read them so; where it has none, the number stays a control character.
constexpr char32_t first_windows_1252_number = 0x80;
constexpr char32_t windows_1252_characters[] = {
    0x20AC, 0x81,   0x201A, 0x192,  0x201E, 0x2026, 0x2020, 0x2021, 0x2C6,  0x2030, 0x160,
    0x2039, 0x152,  0x8D,   0x17D,  0x8F,   0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x2DC,  0x2122, 0x161,  0x203A, 0x153,  0x9D,   0x17E,  0x178,
};

std::optional<char32_t> named_character(std::span<const NamedReference> table,
                                        std::string_view name) {
    const auto found = std::ranges::lower_bound(table, name, {}, &NamedReference::name);
    if (found == table.end() || found->name != name) return std::nullopt;
    return found->character;
}

std::optional<char32_t> named_character(std::string_view name) {
    const std::optional<char32_t> character = named_character(html4_references, name);
    return character ? character : named_character(other_references, name);
}

char32_t numbered_character(char32_t number) {
    const char32_t index = number - first_windows_1252_number;
    return number >= first_windows_1252_number && index < std::size(windows_1252_characters)
               ? windows_1252_characters[index]
               : number;
}

// Code page 936 has nothing beyond the first plane, nor a surrogate or NUL of its own.
std::string character_text(char32_t character) {
    if (character == 0 || character > last_plane_end ||
        (character >= first_surrogate && character <= last_surrogate)) {
        return "?";
    }
    return utf16_to_text(as_seen(std::wstring(1, static_cast<wchar_t>(character))));
}

// The character of a reference such as "amp", "#20013" or "#x4E2D", without its "&" and ";".
std::optional<char32_t> referenced_character(std::string_view name) {
    if (!name.starts_with('#')) return named_character(name);
    const bool hexadecimal = name.starts_with("#x") || name.starts_with("#X");
    std::string_view digits = name.substr(hexadecimal ? 2 : 1);
    const std::string_view allowed = hexadecimal ? hex_digits : decimal_digits;
    if (digits.empty() || digits.find_first_not_of(allowed) != not_found) return std::nullopt;
    digits = without_leading_zeros(digits);
    if (digits.size() > most_digits) return beyond_every_plane;
    return numbered_character(
        static_cast<char32_t>(std::stoul(std::string(digits), nullptr, hexadecimal ? 16 : 10)));
}

// Only "<" before a letter, "/", "!" or "?" opens a tag; any other is text.
bool opens_tag(std::string_view markup, std::size_t offset) {
    return markup[offset] == '<' && offset + 1 < markup.size() &&
           (std::isalpha(static_cast<unsigned char>(markup[offset + 1])) ||
            std::string_view("/!?").find(markup[offset + 1]) != not_found);
}

// Whether the tag at `offset` has this name, such as "script" or "/script", in either case.
bool is_tag_named(std::string_view markup, std::size_t offset, std::string_view name) {
    const std::size_t end = offset + 1 + name.size();
    return same_text(markup.substr(offset + 1, name.size()), name, LetterCase::ignored) &&
           (end == markup.size() || tag_name_ends.find(markup[end]) != not_found);
}

// Past the value of an attribute that starts at `offset`, or `not_found`. A quoted value may hold
// ">", but one whose quote is never closed ends at the first ">", which ends its tag. Blanks,
// quotes and ">" are never the second byte of a character.
std::size_t past_value(std::string_view markup, std::size_t offset) {
    const char quote = markup[offset];
    if (quote != '"' && quote != '\'') return markup.find_first_of(unquoted_value_ends, offset);
    const std::size_t closing = markup.find(quote, offset + 1);
    return closing == not_found ? markup.find('>', offset + 1) : closing + 1;
}

// Past the ">" of the tag at `offset`, or `not_found`. "<!" and "<?" have no attributes, and end
// at the first ">".
std::size_t past_tag(std::string_view markup, std::size_t offset) {
    const bool has_attributes = markup[offset + 1] != '!' && markup[offset + 1] != '?';
    std::size_t at = offset + 1;
    while (at < markup.size() && markup[at] != '>') {
        if (has_attributes && markup[at] == '=') {
            at = markup.find_first_not_of(tag_blanks, at + 1);
            if (at != not_found) at = past_value(markup, at);
        } else {
            at += character_size(markup, at);
        }
    }
    return at < markup.size() ? at + 1 : not_found;
}

// Past the tag that closes an element of code that goes on from `from`. A browser shows nothing
// of one that is not closed.
std::size_t past_code(std::string_view markup, std::size_t from, std::string_view name) {
    const std::string closing = "</" + std::string(name);
    for (std::size_t at = find_text(markup, closing, from, LetterCase::ignored); at != not_found;
         at = find_text(markup, closing, at + 1, LetterCase::ignored)) {
        if (!is_tag_named(markup, at, closing.substr(1))) continue;
        const std::size_t past = past_tag(markup, at);
        return past == not_found ? markup.size() : past;
    }
    return markup.size();
}

// Past the comment, tag, or script or style with its code, that opens at `offset`, or `not_found`
// where a tag lacks its ">". A comment that is not closed hides the rest, as in a browser.
std::size_t past_markup(std::string_view markup, std::size_t offset) {
    if (markup.substr(offset).starts_with(comment_opening)) {
        // Sought from the opening's own dashes, since "<!-->" is a whole comment too.
        const std::size_t closing = find_text(markup, comment_closing, offset + 2);
        return closing == not_found ? markup.size() : closing + comment_closing.size();
    }
    const std::size_t past = past_tag(markup, offset);
    if (past == not_found) return not_found;
    for (const std::string_view name : code_elements) {
        if (is_tag_named(markup, offset, name)) return past_code(markup, past, name);
    }
    return past;
}

std::string without_tags(std::string_view markup) {
    std::string text;
    for (std::size_t offset = 0; offset < markup.size();) {
        const std::size_t past =
            opens_tag(markup, offset) ? past_markup(markup, offset) : not_found;
        if (past != not_found) {
            offset = past;
            continue;
        }
        const std::size_t size = character_size(markup, offset);
        text += markup.substr(offset, size);
        offset += size;
    }
    return text;
}

struct Reference {
    char32_t character;
    std::size_t size;  // from its "&"
};

// The names that browsers read without their ";" too, which old pages leave out: those of the
// Latin-1 characters and of "&", "<", ">" and '"'.
bool may_lack_semicolon(char32_t named) {
    return (named >= first_latin1_name && named <= last_latin1_name) ||
           std::u32string_view(U"&<>\"").find(named) != not_found;
}

// A number without its ";" ends at its last digit.
std::optional<Reference> unclosed_number(std::string_view rest) {
    const bool hexadecimal = rest.starts_with("#x") || rest.starts_with("#X");
    const std::size_t start = hexadecimal ? 2 : 1;
    const std::size_t end = std::min(
        rest.find_first_not_of(hexadecimal ? hex_digits : decimal_digits, start), rest.size());
    if (end == start || end > longest_reference) return std::nullopt;
    const std::optional<char32_t> character = referenced_character(rest.substr(0, end));
    if (!character) return std::nullopt;
    return Reference{*character, end + 1};
}

// A name without its ";" is the longest of those that the text goes on with, but an attribute's
// value keeps one that a letter, a digit or "=" goes on from as written, since that may be a
// parameter of an address.
std::optional<Reference> unclosed_name(std::string_view rest, const HtmlTextOptions& options) {
    const std::size_t run =
        std::min({rest.find_first_not_of(name_characters), rest.size(), longest_reference});
    for (std::size_t size = run; size > 0; --size) {
        const std::optional<char32_t> character = named_character(rest.substr(0, size));
        if (!character || !may_lack_semicolon(*character)) continue;
        const bool goes_on = size < rest.size() &&
                             (name_characters.find(rest[size]) != not_found || rest[size] == '=');
        if (options.attribute_value && goes_on) return std::nullopt;
        return Reference{*character, size + 1};
    }
    return std::nullopt;
}

// The reference whose "&" is at `offset`, if it is one.
std::optional<Reference> reference_at(std::string_view text, std::size_t offset,
                                      const HtmlTextOptions& options) {
    const std::size_t end = text.find(';', offset);
    if (end != not_found && end - offset - 1 <= longest_reference) {
        const std::optional<char32_t> character =
            referenced_character(text.substr(offset + 1, end - offset - 1));
        if (character) return Reference{*character, end + 1 - offset};
    }
    const std::string_view rest = text.substr(offset + 1);
    return rest.starts_with('#') ? unclosed_number(rest) : unclosed_name(rest, options);
}

std::string with_references_decoded(std::string_view text, const HtmlTextOptions& options) {
    std::string decoded;
    for (std::size_t offset = 0; offset < text.size();) {
        const std::optional<Reference> reference =
            text[offset] == '&' ? reference_at(text, offset, options) : std::nullopt;
        if (reference) {
            decoded += character_text(reference->character);
            offset += reference->size;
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

std::string html_text(std::string_view markup, const HtmlTextOptions& options) {
    return without_outer_blanks(with_references_decoded(without_tags(markup), options));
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
