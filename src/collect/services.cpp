#include "collect/services.h"

#include <windows.h>

#include <cctype>
#include <map>

#include "net/http_text.h"
#include "net/text_helpers.h"
#include "net/web_request.h"
#include "platform/number.h"

namespace corvanta {
namespace {

constexpr std::string_view section = "services";
constexpr std::array service_keys = {"quote_list",  "stock_search",         "company_profile",
                                     "data_centre", "shareholder_research", "analyst_forecast",
                                     "holder_count"};
constexpr std::string_view default_quote_list_token = "a93e61f0b8d247c5e01f9b3a6d8c5e72";
constexpr std::string_view default_data_centre_token = "c4d8b1e3a60f97254be8d13a7f06c9b2";
// A service that moves on to another host may do so more than once, but not without end.
constexpr int most_redirects = 5;
constexpr std::size_t longest_port = 5;
constexpr int most_port = 65535;

std::string key_of(Service service) {
    return service_keys[static_cast<int>(service)];
}

std::string setting_or(const IniFile& settings, std::string_view key, std::string_view fallback) {
    const std::string value = settings.value(section, key);
    return value.empty() ? std::string(fallback) : value;
}

Failure service_failure(Service service, const std::string& what) {
    return {"服务 " + key_of(service) + " " + what + "。"};
}

// A name, or an IPv4 or bracketed IPv6 address.
bool is_host(std::string_view host) {
    const bool bracketed = host.starts_with('[') && host.ends_with(']') && host.size() > 2;
    const std::string_view allowed = bracketed ? ":." : ".-_";
    if (bracketed) host = host.substr(1, host.size() - 2);
    return !host.empty() && std::ranges::all_of(host, [&](unsigned char character) {
        return (bracketed ? std::isxdigit(character) : std::isalnum(character)) ||
               allowed.find(static_cast<char>(character)) != not_found;
    });
}

// Leading zeros are no fault: the request takes them.
bool is_port(std::string_view port) {
    if (!is_digits(port)) return false;
    const std::string_view number = without_leading_zeros(port);
    return number.size() <= longest_port && text_to_integer(number) >= 1 &&
           text_to_integer(number) <= most_port;
}

std::string_view misplaced_after_host(char character) {
    switch (character) {
    case '?': return "主机名后不能有“?”";
    case '#': return "主机名后不能有“#”";
    default: return "主机名后不能有“\\”，请改用“/”";
    }
}

// What is wrong with an address, or nothing. A typing error would otherwise reach the user as a
// service that does not answer.
std::string_view web_address_fault(std::string_view address) {
    std::size_t host = 0;
    for (const std::string_view scheme : {"http://", "https://"}) {
        if (same_text(address.substr(0, scheme.size()), scheme, LetterCase::ignored))
            host = scheme.size();
    }
    if (host == 0) return "须以 http:// 或 https:// 开头";
    // Sought by character, since a backslash may be the second byte of a Chinese character.
    std::size_t authority_end = address.size();
    for (const std::string_view end : {"/", "?", "#", "\\"})
        authority_end = std::min(authority_end, find_text(address, end, host));
    const std::string_view authority = address.substr(host, authority_end - host);
    for (const std::string_view blank : {" ", "\t", "　"}) {
        if (contains_text(authority, blank)) return "其中有空格";
    }
    if (contains_text(authority, "@")) return "不能含有用户名";
    // The paths of the requests are put behind the address.
    if (authority_end < address.size() && address[authority_end] != '/')
        return misplaced_after_host(address[authority_end]);
    const std::size_t colon = authority.rfind(':');
    const bool has_port = colon != not_found && !authority.ends_with(']');
    if (!is_host(authority.substr(0, has_port ? colon : authority.size()))) return "主机名无效";
    if (has_port && !is_port(authority.substr(colon + 1))) return "端口须是 1 到 65535 的数字";
    return {};
}

bool is_redirect(int status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// The others answer in UTF-8.
bool answers_in_gbk(Service service) {
    return service == Service::stock_search || service == Service::company_profile;
}

// The list of shareholder counts comes in either, and does not always say which.
bool answers_in_either(Service service) {
    return service == Service::holder_count;
}

Result<ServiceReply> service_reply(Service service, std::string body, std::string_view headers) {
    const std::string charset = declared_charset(headers, body);
    // ASCII is the same in every character set that it may name.
    if (charset.empty() || is_ascii(body)) {
        return ServiceReply{service, std::move(body),
                            answers_in_gbk(service) ? chinese_code_page : CP_UTF8, false};
    }
    const std::optional<unsigned> code_page = code_page_of(charset);
    if (!code_page) return service_failure(service, "使用了无法识别的字符集");
    return ServiceReply{service, std::move(body), *code_page, true};
}

}  // namespace

// Text that has come in code page 936 is taken byte for byte.
Result<std::string> reply_text(const ServiceReply& reply) {
    const std::string& body = reply.body;
    if (is_ascii(body)) return body;
    // Unlabelled, the shareholder counts are UTF-8 where they read as Chinese in it.
    const bool either = !reply.declared && answers_in_either(reply.service);
    if (reply.code_page == CP_UTF8 && (!either || reads_as_chinese_utf8(body))) {
        if (std::optional<std::string> text = utf8_text(body, Reading::as_seen))
            return std::move(*text);
        return service_failure(reply.service, "返回的文字不是 UTF-8 编码");
    }
    // Real text of code page 936 almost never reads as Chinese in UTF-8, while UTF-8 often has the
    // shape of code page 936.
    const bool gb18030 = reply.code_page == gb18030_code_page;
    std::optional<std::string> text;
    if (!reads_as_chinese_utf8(body)) {
        text = gb18030 ? gb18030_text(body) : fits_gbk(body) ? std::optional(body) : std::nullopt;
    }
    if (!text) {
        return service_failure(reply.service,
                               gb18030 ? "返回的文字不是 GB18030 编码" : "返回的文字不是 GBK 编码");
    }
    return std::move(*text);
}

Services::Services(const IniFile& settings, int timeout_seconds)
    : quote_list_token_(setting_or(settings, "quote_list_token", default_quote_list_token)),
      data_centre_token_(setting_or(settings, "data_centre_token", default_data_centre_token)),
      timeout_seconds_(timeout_seconds) {
    for (std::size_t index = 0; index < addresses_.size(); ++index) {
        addresses_[index] = settings.value(section, service_keys[index]);
        // Every path brings its own.
        if (addresses_[index].ends_with('/')) addresses_[index].pop_back();
    }
}

Result<> Services::check_configured(Service service) const {
    const std::string& address = addresses_[static_cast<int>(service)];
    if (address.empty())
        return Failure{"sc.ini 的 [services] 中没有设置 " + key_of(service) + "。"};
    if (const std::string_view fault = web_address_fault(address); !fault.empty()) {
        return Failure{"sc.ini 的 [services] 中 " + key_of(service) + " 的地址无效：" +
                       std::string(fault) + "。"};
    }
    return {};
}

Result<ServiceReply> Services::get(Service service, std::string_view target,
                                   std::function<bool()> while_waiting) const {
    WebOptions options{.no_redirects = true,
                       .timeout_seconds = timeout_seconds_,
                       .while_waiting = std::move(while_waiting)};
    std::string url = addresses_[static_cast<int>(service)] + std::string(target);
    // A service that hands out a session does so on a redirect to the same page, and a browser
    // keeps its cookie to the host that set it.
    std::map<std::string, std::string> cookies_by_host;
    for (int redirects = 0;; ++redirects) {
        WebReply reply = web_request(url, options);
        if (reply.succeeded())
            return service_reply(service, std::move(reply.body), reply.response_headers);
        if (reply.status == 0)
            return service_failure(service, reply.not_connected ? "无法连接" : "没有完整应答");
        const std::optional<std::string> location = find_header(reply.response_headers, "Location");
        if (!is_redirect(reply.status) || !location)
            return service_failure(service, "返回状态 " + std::to_string(reply.status));
        // A login, verification or error page is not the stock's.
        std::optional<std::string> next = same_page_elsewhere(url, *location);
        if (!next) return service_failure(service, "转到了别的网页");
        if (redirects == most_redirects) return service_failure(service, "转向的次数过多");
        cookies_by_host[host_of(url)] = std::move(reply.cookies);
        url = std::move(*next);
        options.cookies = cookies_by_host[host_of(url)];
    }
}

Failure foreign_reply(Service service) {
    return service_failure(service, "返回的内容无法识别");
}

Failure empty_reply(Service service) {
    return service_failure(service, "没有给出这只股票的数据");
}

}  // namespace corvanta
