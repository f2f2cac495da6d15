#include "net/http_text.h"

#include <windows.h>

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

// Servers name one of these by default, whatever their text is in.
bool holds_no_chinese(std::string_view charset) {
    for (const std::string_view western :
         {"iso-8859-1", "iso8859-1",      "iso_8859-1", "iso_8859-1:1987", "latin1", "latin-1",
          "l1",         "csisolatin1",    "iso-ir-100", "ibm819",          "cp819",  "windows-1252",
          "cp1252",     "x-cp1252",       "us-ascii",   "ascii",           "us",     "csascii",
          "iso646-us",  "ansi_x3.4-1968", "iso-ir-6",   "ibm367",          "cp367"}) {
        if (charset == western) return true;
    }
    return false;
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

// The steps "." and ".." of a path taken, as a browser takes them.
std::string without_dot_steps(std::string_view path) {
    std::string kept;
    while (!path.empty()) {
        if (path.starts_with("../")) {
            path.remove_prefix(3);
        } else if (path.starts_with("./") || path.starts_with("/./")) {
            path.remove_prefix(2);
        } else if (path == "/.") {
            path = "/";
        } else if (path.starts_with("/../") || path == "/..") {
            path = path.size() == 3 ? "/" : path.substr(3);
            kept.erase(std::min(kept.rfind('/'), kept.size()));
        } else if (path == "." || path == "..") {
            path = {};
        } else {
            const std::size_t step_end = std::min(path.find('/', 1), path.size());
            kept += path.substr(0, step_end);
            path.remove_prefix(step_end);
        }
    }
    return kept;
}

// The address that a Location names, read against the address asked for. A fragment names a place
// in the page, and is not sent.
std::string joined(const Address& from, std::string_view location) {
    location = location.substr(0, location.find('#'));
    if (split_address(location)) return std::string(location);
    if (location.starts_with("//"))
        return std::string(from.origin.substr(0, from.origin.find(':') + 1)) +
               std::string(location);
    if (location.empty()) return std::string(from.origin) + std::string(from.target);

    const std::size_t query = std::min(location.find('?'), location.size());
    const std::string_view from_path = from.target.substr(0, from.target.find('?'));
    std::string path;
    if (location.starts_with('/')) {
        path = location.substr(0, query);
    } else if (query == 0) {
        path = from_path;
    } else {
        const std::size_t folder_end = from_path.rfind('/');
        path = folder_end == not_found ? "/" : std::string(from_path.substr(0, folder_end + 1));
        path += location.substr(0, query);
    }
    return std::string(from.origin) + path + std::string(location.substr(query));
}

// Where a Location leads, with the steps "." and ".." of its path taken, whichever form it has.
std::optional<std::string> resolved(const Address& from, std::string_view location) {
    const std::string url = joined(from, location);
    const std::optional<Address> to = split_address(url);
    if (!to) return std::nullopt;
    const std::size_t query = std::min(to->target.find('?'), to->target.size());
    return std::string(to->origin) + without_dot_steps(to->target.substr(0, query)) +
           std::string(to->target.substr(query));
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
    std::string named = charset_in(find_header(headers, "Content-Type").value_or(""));
    if (named.empty() || holds_no_chinese(named)) named = charset_of_page(body);
    return holds_no_chinese(named) ? std::string() : named;
}

std::optional<unsigned> code_page_of(std::string_view charset) {
    if (charset == "utf-8" || charset == "utf8") return CP_UTF8;
    if (charset == "gb18030") return gb18030_code_page;
    for (const std::string_view gbk :
         {"gbk", "gb2312", "x-gbk", "cp936", "windows-936", "euc-cn"}) {
        if (charset == gbk) return chinese_code_page;
    }
    return std::nullopt;
}

std::optional<std::string> same_page_elsewhere(std::string_view url, std::string_view location) {
    const std::optional<Address> from = split_address(url);
    if (!from || location.empty()) return std::nullopt;
    std::optional<std::string> next = resolved(*from, location);
    if (!next || comparable_target(split_address(*next)->target) != comparable_target(from->target))
        return std::nullopt;
    return next;
}

std::string host_of(std::string_view url) {
    const std::optional<Address> address = split_address(url);
    if (!address) return {};
    std::string_view host = address->origin.substr(address->origin.find("://") + 3);
    host = host.substr(0, host.starts_with('[') ? host.find(']') + 1 : host.find(':'));
    std::string lower(host);
    std::ranges::transform(lower, lower.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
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
