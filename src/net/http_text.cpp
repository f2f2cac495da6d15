#include "net/http_text.h"

#include <algorithm>
#include <vector>

#include "net/text_helpers.h"

namespace corvanta {
namespace {

struct Cookie {
    std::string name;
    std::string value;
};

std::string text_after_first(std::string_view text, std::string_view marker) {
    const std::size_t found = find_text(text, marker);
    return found == not_found ? std::string() : std::string(text.substr(found + marker.size()));
}

std::string without_blanks(std::string_view text) {
    return replace_text(replace_text(text, " ", ""), "　", "");
}

std::vector<Cookie> split_cookies(std::string_view text) {
    std::vector<Cookie> cookies;
    for (const std::string& pair : split_text(without_blanks(text), ";"))
        cookies.push_back({cookie_name(pair), cookie_value(pair)});
    return cookies;
}

}  // namespace

std::string header_name(std::string_view line) {
    return trim_blanks(text_before(line, ":"));
}

std::string header_value(std::string_view line) {
    return trim_blanks(text_after_first(line, ":"));
}

std::string cookie_name(std::string_view pair) {
    return trim_blanks(pair.substr(0, find_text(pair, "=")));
}

std::string cookie_value(std::string_view pair) {
    return text_after_first(pair, "=");
}

std::string merge_cookies(std::string_view old_cookies, std::string_view new_cookies) {
    const std::vector<Cookie> arrived = split_cookies(new_cookies);
    if (arrived.empty()) return without_blanks(old_cookies);

    std::vector<Cookie> cookies = split_cookies(old_cookies);
    for (const Cookie& cookie : arrived) {
        const auto known = std::ranges::find(cookies, cookie.name, &Cookie::name);
        if (known == cookies.end()) {
            cookies.push_back(cookie);
        } else {
            known->value = cookie.value;
        }
    }

    std::string merged;
    for (const auto& [name, value] : cookies) {
        if (!name.empty() && !value.empty() && value != "deleted")
            merged += name + "=" + value + ";";
    }
    return merged;
}

}  // namespace corvanta
