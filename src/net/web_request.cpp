#include "net/web_request.h"

#include <map>
#include <optional>
#include <tuple>

#include "net/http_text.h"
#include "net/text_helpers.h"
#include "platform/fatal.h"
#include "platform/message_pump.h"
#include "platform/number.h"

namespace corvanta {
namespace {

constexpr int default_timeout_seconds = 15;
constexpr int named_proxy = 2;
constexpr int follow_redirects_option = 6;
constexpr int no_content = 204;
constexpr int not_modified = 304;
constexpr std::string_view set_cookie = "Set-Cookie";

const char* method_text(HttpMethod method) {
    switch (method) {
    case HttpMethod::post: return "POST";
    case HttpMethod::head: return "HEAD";
    default: return "GET";
    }
}

std::string with_default_headers(std::string headers, std::string_view url) {
    const std::pair<std::string_view, std::string_view> defaults[] = {
        {"Accept:", "*/*"},
        {"Referer:", url},
        {"Accept-Language:", "zh-cn"},
        {"User-Agent:", "Mozilla/4.0 (compatible; MSIE 9.0; Windows NT 6.1)"},
        {"Content-Type:", "application/x-www-form-urlencoded"},
    };
    for (const auto& [name, value] : defaults) {
        if (contains_text(headers, name)) continue;
        if (!headers.empty()) headers += crlf;
        headers.append(name).append(" ").append(value);
    }
    return headers;
}

std::optional<int> timeout_ms(const WebOptions& options) {
    const int seconds = options.timeout_seconds;
    if (seconds == own_timeouts) return std::nullopt;
    return truncate_number(1000.0 * (seconds > 0 ? seconds : default_timeout_seconds));
}

// Aborts a request whose reply has not begun in time. Wine's request object would wait for that
// without end, whatever its time-outs, but it serves timers meanwhile.
class ReplyDeadline {
public:
    ReplyDeadline(const ComObject& request, std::optional<int> milliseconds)
        : timer_(milliseconds ? SetTimer(nullptr, 0, *milliseconds, expire) : 0) {
        if (timer_) watched_[timer_] = request;
    }
    ReplyDeadline(const ReplyDeadline&) = delete;
    ReplyDeadline& operator=(const ReplyDeadline&) = delete;
    ~ReplyDeadline() {
        if (watched_.erase(timer_)) KillTimer(nullptr, timer_);
    }

private:
    static void CALLBACK expire(HWND, UINT, UINT_PTR timer, DWORD) {
        without_exceptions([&] {
            const auto found = watched_.find(timer);
            if (found == watched_.end()) return;
            const std::string headers = found->second.get(L"GetAllResponseHeaders").as_text();
            if (!contains_text(headers, ":")) std::ignore = found->second.call(L"Abort");
        });
    }

    // A timer procedure is given nothing but its number.
    static inline thread_local std::map<UINT_PTR, ComObject> watched_;
    UINT_PTR timer_;
};

// A setting or a header that the object refuses does not keep the request from being sent.

void set_headers(const ComObject& request, const std::string& cookies, std::string_view headers) {
    if (!cookies.empty()) std::ignore = request.call(L"SetRequestHeader", {"Cookie", cookies});
    for (const std::string& line : split_text(headers, crlf)) {
        const std::string name = header_name(line);
        if (!name.empty())
            std::ignore = request.call(L"SetRequestHeader", {name, header_value(line)});
    }
}

bool open_request(const ComObject& request, std::string_view url, const WebOptions& options) {
    if (const std::optional<int> limit = timeout_ms(options))
        std::ignore = request.call(L"SetTimeouts", {*limit, *limit, *limit, *limit});
    if (!options.proxy.empty())
        std::ignore = request.call(L"SetProxy", {named_proxy, options.proxy});
    if (!request.call(L"Open", {method_text(options.method), url, false})) return false;

    // The object takes credentials only once it is open.
    if (!options.proxy.empty() && !options.proxy_user.empty()) {
        std::ignore =
            request.call(L"SetCredentials", {options.proxy_user, options.proxy_password,
                                             static_cast<int>(options.credential_target)});
    }
    if (options.no_redirects) std::ignore = request.put(L"Option", follow_redirects_option, false);
    return true;
}

bool send_request(const ComObject& request, const WebOptions& options) {
    const Variant body = options.post_bytes.empty() ? Variant(options.post_text)
                                                    : Variant::bytes(options.post_bytes);
    const ReplyDeadline deadline(request, timeout_ms(options));
    bool sent = false;
    keeping_quit_message([&] { sent = static_cast<bool>(request.call(L"Send", {body})); });
    return sent;
}

std::optional<std::string> find_header(std::string_view headers, std::string_view name) {
    for (const std::string& line : split_text(headers, crlf)) {
        if (same_text(header_name(line), name, LetterCase::ignored)) return header_value(line);
    }
    return std::nullopt;
}

// The object can take a connection that closes early for the end of the body.
bool is_cut_short(const WebReply& reply, HttpMethod method) {
    if (method == HttpMethod::head || reply.status == no_content || reply.status == not_modified ||
        find_header(reply.response_headers, "Transfer-Encoding")) {
        return false;
    }
    const std::optional<std::string> length = find_header(reply.response_headers, "Content-Length");
    return length && static_cast<double>(reply.body.size()) < text_to_number(*length);
}

std::string cookies_set_by(std::string_view headers) {
    std::vector<std::string> pairs;
    for (const std::string& line : split_text(headers, crlf)) {
        if (header_name(line) == set_cookie)
            pairs.push_back(trim_blanks(text_before(header_value(line) + ";", ";")));
    }
    return join_text(pairs, "; ");
}

WebReply read_reply(const ComObject& request) {
    WebReply reply;
    reply.body = request.get(L"ResponseBody").as_bytes();
    reply.status = request.get(L"Status").as_integer();
    reply.response_headers =
        replace_text(request.get(L"GetAllResponseHeaders").as_text(), set_cookie, set_cookie,
                     {.letter_case = LetterCase::ignored});
    reply.received_cookies = cookies_set_by(reply.response_headers);
    return reply;
}

WebReply exchange(std::string_view url, std::string_view headers, const WebOptions& options) {
    const ComScope com;
    const Result<ComObject> request = options.request_object
                                          ? options.request_object
                                          : ComObject::create(L"WinHttp.WinHttpRequest.5.1");
    if (!request || !open_request(*request, url, options)) return {};
    set_headers(*request, options.cookies, headers);
    if (!send_request(*request, options)) return {};
    WebReply reply = read_reply(*request);
    return is_cut_short(reply, options.method) ? WebReply() : std::move(reply);
}

}  // namespace

WebReply web_request(std::string_view url, const WebOptions& options) {
    std::string headers = with_default_headers(options.request_headers, url);
    WebReply reply = exchange(url, headers, options);
    reply.request_headers = std::move(headers);
    reply.cookies = merge_cookies(options.cookies, reply.received_cookies);
    return reply;
}

}  // namespace corvanta
