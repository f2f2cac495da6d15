// Header lines, cookie texts such as "a=1;b=2;", and the addresses and character sets of replies.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace corvanta {

// Both are trimmed, and empty for a line without ":".
std::string header_name(std::string_view line);
std::string header_value(std::string_view line);

// A pair without "=" is all name. The name is trimmed, the value is not.
std::string cookie_name(std::string_view pair);
std::string cookie_value(std::string_view pair);

// The value of the first header line of that name, in any letter case.
std::optional<std::string> find_header(std::string_view headers, std::string_view name);

// The character set that a reply names in its Content-Type, or else in a <meta> of the head of its
// page, in lower case; empty when it names none. A set that cannot hold Chinese, such as
// ISO-8859-1, is what a server names when it knows nothing of its text, and counts as none.
std::string declared_charset(std::string_view headers, std::string_view body);

// The code page of a character set as `declared_charset` gives it, and nothing for one of another
// name.
std::optional<unsigned> code_page_of(std::string_view charset);

// Where a redirect from the URL leads when it keeps the path and the query and changes no more than
// the scheme and the host; nothing when it leads to another page. The Location is read as a browser
// reads it: a relative one against the URL, and without its fragment.
std::optional<std::string> same_page_elsewhere(std::string_view url, std::string_view location);

// The host that a URL names, in lower case and without its port, to which a cookie that it sets
// belongs; empty for a text that is no URL.
std::string host_of(std::string_view url);

// The old cookies in their order, each with its newest value, and then the new ones; all without
// blanks. An empty value or the value "deleted" removes a cookie.
std::string merge_cookies(std::string_view old_cookies, std::string_view new_cookies);

}  // namespace corvanta
