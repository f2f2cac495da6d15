#include "net/http_text.h"

#include <algorithm>
#include <cctype>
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

std::string lower_case(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

std::string charset_in(std::string_view text) {
    constexpr std::string_view marker = "charset=";
    const std::size_t found = find_text(text, marker, 0, LetterCase::ignored);
    if (found == not_found) return {};
    std::string_view value = text.substr(found + marker.size());
    if (value.starts_with('"') || value.starts_with('\'')) value.remove_prefix(1);
    return lower_case(value.substr(0, value.find_first_of("\"'; \t\r\n/>")));
}

// A page names its character set in the head, and only a page begins with a tag.
std::string charset_of_page(std::string_view body) {
    const std::size_t start = body.find_first_not_of(" \t\r\n");
    if (start == not_found || body[start] != '<') return {};
    const std::string_view head =
        body.substr(0, find_text(body, "</head>", 0, LetterCase::ignored));
    for (std::size_t meta = find_text(head, "<meta", 0, LetterCase::ignored); meta != not_found;
         meta = find_text(head, "<meta", meta + 1, LetterCase::ignored)) {
        const std::string charset = charset_in(head.substr(meta, head.find('>', meta) - meta));
        if (!charset.empty()) return charset;
    }
    return {};
}

struct Address {
    std::string_view origin;  // the scheme and the host
    std::string_view target;  // the path and the query
};

std::optional<Address> split_address(std::string_view url) {
    const std::size_t scheme_end = url.find("://");
    const std::string_view scheme = url.substr(0, scheme_end);
    if (scheme_end == not_found || scheme.empty() ||
        !std::ranges::all_of(scheme, [](unsigned char c) { return std::isalpha(c); })) {
        return std::nullopt;
    }
    const std::size_t target = std::min(url.find_first_of("/?", scheme_end + 3), url.size());
    return Address{url.substr(0, target), url.substr(target)};
}

// One target may be written with more or fewer escapes, and its Chinese in UTF-8.
std::string comparable_target(std::string_view target) {
    const std::string bytes = without_percent_escapes(target);
    return utf8_text(bytes).value_or(bytes);
}

}  // namespace

std::optional<std::string> find_header(std::string_view headers, std::string_view name) {
    for (const std::string& line : split_text(headers, crlf)) {
        if (same_text(header_name(line), name, LetterCase::ignored)) return header_value(line);
    }
    return std::nullopt;
}

std::string declared_charset(std::string_view headers, std::string_view body) {
    const std::string named = charset_in(find_header(headers, "Content-Type").value_or(""));
    return named.empty() ? charset_of_page(body) : named;
}

std::optional<std::string> same_page_elsewhere(std::string_view url, std::string_view location) {
    const std::optional<Address> from = split_address(url);
    if (!from) return std::nullopt;
    std::string next(location);
    if (location.starts_with("//")) {
        next = std::string(from->origin.substr(0, from->origin.find(':') + 1)) + next;
    } else if (location.starts_with('/')) {
        next = std::string(from->origin) + next;
    }
    const std::optional<Address> to = split_address(next);
    if (!to || comparable_target(to->target) != comparable_target(from->target))
        return std::nullopt;
    return next;
}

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
