#include "support/stand_in_market.h"

#include <algorithm>

#include "platform/text.h"

namespace corvanta {
namespace {

constexpr const char* block_page =
    "<!DOCTYPE html>\r\n<html><head><title>Access denied</title></head>\r\n"
    "<body><h1>Too many requests</h1><p class=\"hint\">Please wait, then try again.</p>"
    "<span>Reference 42</span></body></html>\r\n";

constexpr const char* error_text = R"({"success":false,"pages":0,"message":"Too many requests"})";

// The character set that the service does not use, named in the reply or not at all.
void change_charset(HttpReply& reply, Service service, bool declared) {
    const bool to_utf8 = !answers_in_utf8(service);
    reply.body = to_utf8 ? utf16_to_text(text_to_utf16(reply.body), CP_UTF8)
                         : utf16_to_text(text_to_utf16(reply.body, CP_UTF8));
    const std::string charset = to_utf8 ? "utf-8" : "gbk";
    const std::string_view meta = "<meta charset=\"gbk\">";
    reply.body =
        replace_text(reply.body, meta, declared ? "<meta charset=\"" + charset + "\">" : "");
    if (declared) reply.headers.emplace_back("Content-Type", "text/plain; charset=" + charset);
}

void spoil(HttpReply& reply, Service service, Misbehaviour how) {
    switch (how) {
    case Misbehaviour::reset: reply.fault = HttpFault::reset; break;
    case Misbehaviour::hang: reply.fault = HttpFault::hang; break;
    case Misbehaviour::server_error: reply.status = 500; break;
    case Misbehaviour::html_page: reply.body = block_page; break;
    case Misbehaviour::error_object: reply.body = error_text; break;
    case Misbehaviour::empty_body: reply.body.clear(); break;
    case Misbehaviour::cut_chunks: reply.chunked = true; [[fallthrough]];
    case Misbehaviour::cut_body: reply.fault = HttpFault::cut_body; break;
    case Misbehaviour::cut_text: reply.body.resize(reply.body.size() / 2); break;
    case Misbehaviour::other_charset: change_charset(reply, service, false); break;
    case Misbehaviour::other_charset_declared: change_charset(reply, service, true); break;
    case Misbehaviour::redirect_away:
        reply = {.status = 302, .headers = {{"Location", std::string(login_target)}}};
        break;
    default: break;
    }
}

}  // namespace

StandInMarket::StandInMarket(std::vector<MadeUpStock> stocks, MarketOptions options)
    : market_{std::move(stocks), std::move(options)} {
    std::ranges::stable_sort(market_.stocks, {}, &MadeUpStock::code);
    for (const Service service : all_services) {
        servers_.push_back(std::make_unique<HttpServer>(
            [this, service](const HttpRequest& request) { return answer(service, request); }));
    }
}

std::string StandInMarket::services_section() const {
    std::string section = "[services]\r\n";
    for (const Service service : all_services) {
        section += settings_key(service) + "=" + address(service) + "\r\n";
    }
    return section;
}

void StandInMarket::misbehave(Service service, Misbehaviour how, FaultScope scope) {
    if (how == Misbehaviour::refuse) return server(service).refuse_connections();
    add({.service = service,
         .scope = std::move(scope),
         .tamperer = [service, how](HttpReply& reply) { spoil(reply, service, how); },
         .how = how});
}

void StandInMarket::tamper(Service service, Tamperer tamperer, FaultScope scope) {
    add({.service = service, .scope = std::move(scope), .tamperer = std::move(tamperer)});
}

void StandInMarket::behave() {
    for (const auto& server : servers_)
        server->refuse_connections(false);
    const std::lock_guard lock(mutex_);
    faults_.clear();
}

std::vector<std::string> StandInMarket::targets(Service service) const {
    std::vector<std::string> targets;
    for (const HttpRequest& request : server(service).requests()) {
        targets.push_back(plain_target(request.target));
    }
    return targets;
}

std::vector<std::string> StandInMarket::rejected() const {
    const std::lock_guard lock(mutex_);
    return rejected_;
}

std::size_t StandInMarket::request_count() const {
    std::size_t count = 0;
    for (const auto& server : servers_)
        count += server->request_count();
    return count;
}

void StandInMarket::keep_log(bool keep) {
    for (const auto& server : servers_)
        server->keep_log(keep);
}

bool StandInMarket::Fault::strikes(Service asked, std::string_view target) {
    if (asked != service || target.find(scope.only) == not_found) return false;
    if (scope.after > 0) {
        --scope.after;
        return false;
    }
    if (scope.times == 0) return false;
    --scope.times;
    return true;
}

void StandInMarket::add(Fault fault) {
    const std::lock_guard lock(mutex_);
    faults_.push_back(std::move(fault));
}

HttpReply StandInMarket::answer(Service service, const HttpRequest& request) {
    const std::string target = plain_target(request.target);
    if (target == login_target) return {.body = login_page()};
    const std::lock_guard lock(mutex_);
    std::vector<const Fault*> striking;
    Misbehaviour how = Misbehaviour::none;
    for (Fault& fault : faults_) {
        if (!fault.strikes(service, target)) continue;
        striking.push_back(&fault);
        how = std::max(how, fault.how);
    }

    auto body = market_reply(market_, service, target, how);
    if (!body || request.method != "GET") {
        rejected_.push_back(settings_key(service) + ": " + request.method + " " + target);
        return {.status = 404};
    }
    HttpReply reply{.body = std::move(*body)};
    for (const Fault* fault : striking)
        fault->tamperer(reply);
    return reply;
}

}  // namespace corvanta
