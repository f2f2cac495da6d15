// One synchronous HTTP request through the system's WinHttpRequest object.
//
// The thread's window messages are dispatched while it waits, so treat the call as a pump. A quit
// message that arrives meanwhile ends the wait, and is still pending afterwards.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/com.h"

namespace corvanta {

// Any other value is sent as GET.
enum class HttpMethod { get = 0, post = 1, head = 2 };

enum class CredentialTarget { server = 0, proxy = 1 };

// Leaves the time-outs of the request object as they are.
inline constexpr int own_timeouts = -1;

struct WebOptions {
    HttpMethod method = HttpMethod::get;
    std::string post_text;
    std::string cookies;
    std::string request_headers;  // lines separated by CR LF; missing defaults are added
    bool no_redirects = false;
    std::string post_bytes;   // sent in place of the post text
    std::string proxy;        // host:port
    int timeout_seconds = 0;  // for each phase; 15 unless it is positive or `own_timeouts`
    std::string proxy_user;
    std::string proxy_password;
    CredentialTarget credential_target = CredentialTarget::proxy;
    ComObject request_object;  // used in place of a new one, on the caller's thread
    // Runs on the caller's thread once the request is under way, and again after any messages. When
    // it answers false the request is left behind. Not used with a request object of the caller's.
    std::function<bool()> while_waiting = [] { return true; };
};

// A request that was refused, timed out, left behind or cut short has status 0, no body and no
// headers. Only Wine's object hides that a chunked body was cut short.
struct WebReply {
    std::string body;  // the bytes as they came
    int status = 0;
    std::string response_headers;
    std::string received_cookies;  // "a=1; b=2"
    std::string cookies;           // the request's, merged with the received ones
    std::string request_headers;   // as they were sent
    // No connection could be made: no server answers at the address, or its host is unknown.
    bool not_connected = false;

    bool succeeded() const { return status >= 200 && status < 300; }
};

WebReply web_request(std::string_view url, const WebOptions& options = {});

}  // namespace corvanta
