// Decoding a web reply and cutting texts out of it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/text.h"

namespace corvanta {

// Bytes that are not UTF-8, and characters that code page 936 lacks, become "?". The text ends at
// the first zero byte.
std::string utf8_to_ansi(std::string_view bytes);

struct HtmlTextOptions {
    // The markup is the value of an attribute, without its quotes, where a browser leaves as
    // written a name that lacks its ";" before a letter, a digit or "=".
    bool attribute_value = false;
};

// What a reader of a page sees of a piece of its markup: tags, comments, scripts and styles
// dropped, character references decoded, characters that show nothing dropped, and blanks and line
// breaks at both ends trimmed. A character that code page 936 lacks becomes "?".
std::string html_text(std::string_view markup, const HtmlTextOptions& options = {});

// Turns every "#引号" into a double quote.
std::string expand_quote_marks(std::string_view text);

struct SearchOptions {
    std::optional<int> start;  // a byte position, from 1
    LetterCase letter_case = LetterCase::exact;
};

// Each gives the empty text when a marker is missing.

// The separator must lie wholly before the start position.
std::string text_after_last(std::string_view text, std::string_view separator,
                            const SearchOptions& options = {});
std::string text_before(std::string_view text, std::string_view marker,
                        const SearchOptions& options = {});
// In these markers "#引号" stands for a double quote.
std::string text_between(std::string_view text, std::string_view start_marker,
                         std::string_view end_marker, const SearchOptions& options = {});

}  // namespace corvanta
