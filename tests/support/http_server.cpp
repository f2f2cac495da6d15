#include "support/http_server.h"

#include <windows.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>
#include <stdexcept>

#include "platform/text.h"

namespace corvanta {
namespace {

constexpr std::string_view end_of_head = "\r\n\r\n";
constexpr int both_directions = 2;

sockaddr_in loopback_address(int port) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<u_short>(port))};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

template <typename Value>
void set_option(SOCKET socket, int level, int option, const Value& value) {
    setsockopt(socket, level, option, reinterpret_cast<const char*>(&value), sizeof value);
}

// A program that a test starts must not keep the port or a connection open.
SOCKET not_inherited(SOCKET socket) {
    SetHandleInformation(reinterpret_cast<HANDLE>(socket), HANDLE_FLAG_INHERIT, 0);
    return socket;
}

bool receive_more(SOCKET socket, std::string& received) {
    std::array<char, 8192> buffer;
    const int size = recv(socket, buffer.data(), buffer.size(), 0);
    if (size > 0) received.append(buffer.data(), size);
    return size > 0;
}

bool send_all(SOCKET socket, std::string_view bytes) {
    while (!bytes.empty()) {
        const int size = send(socket, bytes.data(), static_cast<int>(bytes.size()), 0);
        if (size <= 0) return false;
        bytes.remove_prefix(size);
    }
    return true;
}

HttpRequest parse_head(std::string_view head) {
    const std::vector<std::string> lines = split_text(head, crlf);
    HttpRequest request;
    if (lines.empty()) return request;
    const std::string& first = lines.front();
    const std::size_t target_start = first.find(' ') + 1;
    request.method = first.substr(0, target_start - 1);
    request.target = first.substr(target_start, first.rfind(' ') - target_start);
    for (const std::string& line : std::span(lines).subspan(1)) {
        const std::size_t colon = line.find(':');
        request.headers.emplace_back(line.substr(0, colon), trim_blanks(line.substr(colon + 1)));
    }
    return request;
}

// `received` carries over what has already come of the next request.
std::optional<HttpRequest> receive_request(SOCKET socket, std::string& received) {
    std::size_t head_size;
    while ((head_size = received.find(end_of_head)) == not_found) {
        if (!receive_more(socket, received)) return std::nullopt;
    }
    HttpRequest request = parse_head(std::string_view(received).substr(0, head_size));
    received.erase(0, head_size + end_of_head.size());

    const std::size_t body_size =
        std::strtoul(request.header("Content-Length").value_or("").c_str(), nullptr, 10);
    while (received.size() < body_size) {
        if (!receive_more(socket, received)) return std::nullopt;
    }
    request.body = received.substr(0, body_size);
    received.erase(0, body_size);
    return request;
}

std::string head_of(const HttpReply& reply) {
    std::string head = "HTTP/1.1 " + std::to_string(reply.status);
    head += reply.status == 200 ? " OK\r\n" : " Status\r\n";
    for (const auto& [name, value] : reply.headers)
        head += name + ": " + value + "\r\n";
    if (reply.chunked) return head + "Transfer-Encoding: chunked\r\n\r\n";
    return head + "Content-Length: " + std::to_string(reply.body.size()) + "\r\n\r\n";
}

std::string chunk_of(std::string_view bytes) {
    char size[16];
    return std::string(size, std::to_chars(size, std::end(size), bytes.size(), 16).ptr)
        .append(crlf)
        .append(bytes)
        .append(crlf);
}

std::string body_of(const HttpReply& reply) {
    constexpr std::size_t chunk_size = 100;
    if (!reply.chunked) return reply.body;
    std::string chunks;
    for (std::size_t at = 0; at < reply.body.size(); at += chunk_size)
        chunks += chunk_of(reply.body.substr(at, chunk_size));
    return chunks + chunk_of("");
}

void send_most(SOCKET socket, const HttpReply& reply) {
    const std::string body = body_of(reply);
    send_all(socket, head_of(reply) + body.substr(0, body.size() * 7 / 8));
}

// Answers whether the connection can take another request.
bool send_reply(SOCKET socket, const HttpRequest& request, const HttpReply& reply) {
    switch (reply.fault) {
    case HttpFault::none: break;
    case HttpFault::reset:
        set_option(socket, SOL_SOCKET, SO_LINGER, linger{.l_onoff = 1, .l_linger = 0});
        return false;
    case HttpFault::stalled_body: send_most(socket, reply); [[fallthrough]];
    case HttpFault::hang:
        for (std::string ignored; receive_more(socket, ignored);)
            ignored.clear();
        return false;
    case HttpFault::cut_body: send_most(socket, reply); return false;
    }
    return send_all(socket,
                    request.method == "HEAD" ? head_of(reply) : head_of(reply) + body_of(reply)) &&
           !same_text(request.header("Connection").value_or(""), "close", LetterCase::ignored);
}

}  // namespace

std::optional<std::string> HttpRequest::header(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        if (same_text(key, name, LetterCase::ignored)) return value;
    }
    return std::nullopt;
}

HttpServer::HttpServer(Handler handler) : handler_(std::move(handler)) {
    WSADATA data;
    WSAStartup(MAKEWORD(2, 2), &data);
    bind_port();
    start_accepting();
}

HttpServer::~HttpServer() {
    stop_accepting();
    closesocket(listener_);
    WSACleanup();
}

std::string HttpServer::url(std::string_view target) const {
    return "http://127.0.0.1:" + std::to_string(port_) + std::string(target);
}

void HttpServer::script(HttpReply reply) {
    const std::lock_guard lock(mutex_);
    script_.push_back(std::move(reply));
}

// A socket that is bound and does not listen refuses, and keeps the port from other programs.
void HttpServer::refuse_connections(bool refuse) {
    if (refuse != accepting_) return;
    if (!refuse) return start_accepting();
    stop_accepting();
    closesocket(listener_);
    bind_port();
}

std::vector<HttpRequest> HttpServer::requests() const {
    const std::lock_guard lock(mutex_);
    return log_;
}

void HttpServer::bind_port() {
    listener_ = not_inherited(socket(AF_INET, SOCK_STREAM, IPPROTO_TCP));
    set_option(listener_, SOL_SOCKET, SO_REUSEADDR, BOOL{TRUE});
    sockaddr_in address = loopback_address(port_);
    int size = sizeof address;
    if (bind(listener_, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        throw std::runtime_error("no loopback port: " + std::to_string(WSAGetLastError()));
    }
    port_ = ntohs(address.sin_port);
}

void HttpServer::start_accepting() {
    if (listen(listener_, SOMAXCONN) != 0) throw std::runtime_error("cannot listen");
    accepting_ = true;
    acceptor_ = std::jthread([this] { accept_connections(); });
}

void HttpServer::stop_accepting() {
    if (!accepting_.exchange(false)) return;
    // One last connection wakes the thread that waits in accept.
    const SOCKET caller = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    const sockaddr_in address = loopback_address(port_);
    connect(caller, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    acceptor_.join();
    closesocket(caller);
    {
        const std::lock_guard lock(mutex_);
        for (const Connection& connection : connections_) {
            if (!connection.open) continue;
            shutdown(connection.socket, both_directions);
            CancelIoEx(reinterpret_cast<HANDLE>(connection.socket), nullptr);
        }
    }
    connections_.clear();
}

void HttpServer::accept_connections() {
    while (accepting_) {
        const SOCKET socket = accept(listener_, nullptr, nullptr);
        if (socket == INVALID_SOCKET) continue;
        set_option(not_inherited(socket), IPPROTO_TCP, TCP_NODELAY, BOOL{TRUE});
        const std::lock_guard lock(mutex_);
        connections_.remove_if([](const Connection& connection) { return !connection.open; });
        Connection& connection = connections_.emplace_back(Connection{socket});
        connection.thread = std::jthread([this, &connection] { serve(connection); });
    }
}

void HttpServer::serve(Connection& connection) {
    std::string received;
    while (const auto request = receive_request(connection.socket, received)) {
        if (!send_reply(connection.socket, *request, answer(*request))) break;
    }
    const std::lock_guard lock(mutex_);
    closesocket(connection.socket);
    connection.open = false;
}

HttpReply HttpServer::answer(const HttpRequest& request) {
    {
        const std::lock_guard lock(mutex_);
        ++request_count_;
        if (keep_log_) log_.push_back(request);
        if (!script_.empty()) {
            HttpReply reply = std::move(script_.front());
            script_.pop_front();
            return reply;
        }
    }
    const std::lock_guard lock(handler_mutex_);
    return handler_ ? handler_(request) : HttpReply{.status = 404};
}

}  // namespace corvanta
