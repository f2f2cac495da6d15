#include "net/web_request.h"

#include <functional>
#include <memory>
#include <optional>
#include <tuple>
#include <utility>

#include "net/http_text.h"
#include "net/text_helpers.h"
#include "platform/fatal.h"
#include "platform/message_pump.h"
#include "platform/number.h"
#include "platform/owned.h"

namespace corvanta {
namespace {

constexpr int default_timeout_seconds = 15;
// A large body may rightly take longer than one time-out, and its progress cannot be seen.
constexpr ULONGLONG timeouts_for_whole_reply = 10;
constexpr int named_proxy = 2;
constexpr int follow_redirects_option = 6;
constexpr int no_content = 204;
constexpr int not_modified = 304;
constexpr std::string_view set_cookie = "Set-Cookie";
// The request object's codes for a server that cannot be reached at all.
constexpr HRESULT name_not_resolved = MAKE_HRESULT(SEVERITY_ERROR, FACILITY_WIN32, 12007);
constexpr HRESULT cannot_connect = MAKE_HRESULT(SEVERITY_ERROR, FACILITY_WIN32, 12029);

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

// Tells when a reply has not begun in time. Windows' request object sees to that itself. Wine's
// waits without end, whatever its time-outs, but it serves its thread's timers meanwhile.
class ReplyDeadline {
public:
    ReplyDeadline(const ComObject& request, int milliseconds, std::function<void()> missed)
        : request_(request),
          missed_(std::move(missed)),
          timer_(SetTimer(nullptr, 0, milliseconds, expire)) {
        of_thread_ = this;
    }
    ReplyDeadline(const ReplyDeadline&) = delete;
    ReplyDeadline& operator=(const ReplyDeadline&) = delete;
    ~ReplyDeadline() {
        KillTimer(nullptr, timer_);
        of_thread_ = nullptr;
    }

private:
    static void CALLBACK expire(HWND, UINT, UINT_PTR, DWORD) {
        if (of_thread_) without_exceptions([] { of_thread_->check_begun(); });
    }

    void check_begun() {
        KillTimer(nullptr, timer_);
        if (!contains_text(request_.get(L"GetAllResponseHeaders").as_text(), ":")) missed_();
    }

    // A timer procedure is given nothing to find its owner by.
    static inline thread_local ReplyDeadline* of_thread_ = nullptr;

    ComObject request_;
    std::function<void()> missed_;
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

HRESULT send_request(const ComObject& request, const WebOptions& options) {
    const Variant body = options.post_bytes.empty() ? Variant(options.post_text)
                                                    : Variant::bytes(options.post_bytes);
    HRESULT error = S_OK;
    keeping_quit_message([&] { error = request.run(L"Send", {body}); });
    return error;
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

WebReply exchange(const ComObject& request, std::string_view url, std::string_view headers,
                  const WebOptions& options) {
    if (!open_request(request, url, options)) return {};
    set_headers(request, options.cookies, headers);
    if (const HRESULT error = send_request(request, options); FAILED(error))
        return {.not_connected = error == cannot_connect || error == name_not_resolved};
    WebReply reply = read_reply(request);
    return is_cut_short(reply, options.method) ? WebReply() : std::move(reply);
}

// The end of COM on a thread would unload the object's library, and the next request load it anew.
void keep_library_loaded(const ComObject& object) {
    const auto* const method_table = *reinterpret_cast<const wchar_t* const*>(object.dispatch());
    HMODULE library = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_PIN,
                       method_table, &library);
}

// The first reply that a request's thread hands over to its caller.
class Handover {
public:
    void give(WebReply reply) {
        if (std::exchange(given_, true)) return;
        reply_ = std::move(reply);
        SetEvent(ready_.get());
    }

    WebReply take(const WebOptions& options) {
        std::optional<ULONGLONG> limit = timeout_ms(options);
        if (limit) *limit *= timeouts_for_whole_reply;
        if (!process_messages_until_signalled(ready_.get(), limit, options.while_waiting))
            return {};
        return std::move(reply_);
    }

private:
    Owned<HANDLE, CloseHandle> ready_{CreateEventW(nullptr, TRUE, FALSE, nullptr)};
    WebReply reply_;
    bool given_ = false;
};

void run_on_pool_thread(const std::function<void()>& work) {
    const auto run = [](PTP_CALLBACK_INSTANCE instance, void* address) {
        const std::unique_ptr<std::function<void()>> work(
            static_cast<std::function<void()>*>(address));
        CallbackMayRunLong(instance);
        without_exceptions(*work);
    };
    if (!TrySubmitThreadpoolCallback(run, new std::function(work), nullptr)) throw std::bad_alloc();
}

// A request that is no longer waited for is left behind on its thread, until its connection ends.
// Aborting it instead can keep Wine's Send from ever returning.
WebReply exchange_on_own_thread(std::string url, std::string headers, const WebOptions& options) {
    const auto handover = std::make_shared<Handover>();
    run_on_pool_thread([=] {
        const ComScope com;
        const Result<ComObject> request = ComObject::create(L"WinHttp.WinHttpRequest.5.1");
        if (!request) return handover->give({});
        keep_library_loaded(*request);
        std::optional<ReplyDeadline> deadline;
        if (const std::optional<int> limit = timeout_ms(options))
            deadline.emplace(*request, *limit, [&] { handover->give({}); });
        handover->give(exchange(*request, url, headers, options));
    });
    return handover->take(options);
}

}  // namespace

WebReply web_request(std::string_view url, const WebOptions& options) {
    std::string headers = with_default_headers(options.request_headers, url);
    WebReply reply = options.request_object
                         ? exchange(options.request_object, url, headers, options)
                         : exchange_on_own_thread(std::string(url), headers, options);
    reply.request_headers = std::move(headers);
    reply.cookies = merge_cookies(options.cookies, reply.received_cookies);
    return reply;
}

}  // namespace corvanta
