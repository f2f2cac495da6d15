// A small HTTP server on a free loopback port, which can also fail as a real one does.
//
//     HttpServer server;
//     server.script({.status = 302, .headers = {{"Location", "/new"}}});
//     server.script({.body = "hello"});
//     ... a request to server.url("/old") ...
//     EXPECT_EQ(server.requests().at(1).target, "/new");
#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <list>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace corvanta {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    std::string method;
    std::string target;  // path and query, as they were sent
    HttpHeaders headers;
    std::string body;

    // The first header of that name, in any letter case.
    std::optional<std::string> header(std::string_view name) const;
};

enum class HttpFault {
    none,
    reset,         // the connection is reset in place of a reply
    hang,          // nothing comes until the client gives up or the server goes
    cut_body,      // the connection is closed with an eighth of the body still to come
    stalled_body,  // that much is sent, and then nothing more
};

struct HttpReply {
    int status = 200;
    HttpHeaders headers;  // Content-Length or Transfer-Encoding is added
    std::string body;
    bool chunked = false;
    HttpFault fault = HttpFault::none;
};

class HttpServer {
public:
    // Runs on a thread of the server, for one request at a time.
    using Handler = std::function<HttpReply(const HttpRequest&)>;

    // A request gets the next scripted reply, else the handler's, else status 404.
    explicit HttpServer(Handler handler = {});
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;
    ~HttpServer();

    int port() const { return port_; }
    // "http://127.0.0.1:port" and the target.
    std::string url(std::string_view target = "") const;

    void script(HttpReply reply);

    // Ends the open connections and refuses new ones, or takes them again on the same port. Not for
    // a handler to call.
    void refuse_connections(bool refuse = true);

    // A request is logged before its reply leaves.
    std::vector<HttpRequest> requests() const;
    std::size_t request_count() const { return request_count_; }
    // A server that takes very many requests only counts them.
    void keep_log(bool keep) { keep_log_ = keep; }

private:
    using Socket = std::uintptr_t;

    struct Connection {
        Socket socket;
        bool open = true;
        std::jthread thread;
    };

    void bind_port();
    void start_accepting();
    void stop_accepting();
    void accept_connections();
    void serve(Connection& connection);
    HttpReply answer(const HttpRequest& request);

    Handler handler_;
    std::mutex handler_mutex_;
    Socket listener_ = 0;
    int port_ = 0;
    std::atomic<bool> accepting_ = false;
    std::atomic<bool> keep_log_ = true;
    std::atomic<std::size_t> request_count_ = 0;
    std::jthread acceptor_;

    mutable std::mutex mutex_;
    std::deque<HttpReply> script_;
    std::vector<HttpRequest> log_;
    std::list<Connection> connections_;
};

}  // namespace corvanta
