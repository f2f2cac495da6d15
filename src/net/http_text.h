// Header lines, and cookie texts such as "a=1;b=2;".
#pragma once

#include <string>
#include <string_view>

namespace corvanta {

// Both are trimmed, and empty for a line without ":".
std::string header_name(std::string_view line);
std::string header_value(std::string_view line);

// A pair without "=" is all name. The name is trimmed, the value is not.
std::string cookie_name(std::string_view pair);
std::string cookie_value(std::string_view pair);

// The old cookies in their order, each with its newest value, and then the new ones; all without
// blanks. An empty value or the value "deleted" removes a cookie.
std::string merge_cookies(std::string_view old_cookies, std::string_view new_cookies);

}  // namespace corvanta
