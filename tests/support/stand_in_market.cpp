#include "support/stand_in_market.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "platform/text.h"

namespace corvanta {
namespace {

constexpr const char* block_page =
    "<!DOCTYPE html>\r\n<html><head><title>Access denied</title></head>\r\n"
    "<body><h1>Too many requests</h1><p class=\"hint\">Please wait, then try again.</p>"
    "<span>Reference 42</span></body></html>\r\n";

constexpr const char* error_text = R"({"success":false,"pages":0,"message":"Too many requests"})";

enum class BodyForm { other, utf8, gbk, ascii };

// Where Chinese can stand as escapes: the quote list is read in pieces, and a page is HTML.
bool has_json_body(Service service) {
    return service != Service::quote_list && service != Service::company_profile;
}

std::string json_escaped(std::wstring_view text) {
    std::string ascii;
    for (const wchar_t unit : text) {
        if (unit < 0x80) {
            ascii += static_cast<char>(unit);
            continue;
        }
        char escape[7];
        std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(unit));
        ascii += escape;
    }
    return ascii;
}

std::string in_form(const std::string& body, Service service, BodyForm form) {
    const std::wstring text =
        text_to_utf16(body, answers_in_utf8(service) ? CP_UTF8 : chinese_code_page);
    if (form == BodyForm::other) form = answers_in_utf8(service) ? BodyForm::gbk : BodyForm::utf8;
    if (form == BodyForm::ascii && !has_json_body(service)) return body;
    switch (form) {
    case BodyForm::utf8: return utf16_to_text(text, CP_UTF8);
    case BodyForm::ascii: return json_escaped(text);
    default: return utf16_to_text(text);
    }
}

// The body in that form, under those labels. No header label gives no Content-Type, and no page
// label takes the <meta> out of a page.
void relabel(HttpReply& reply, Service service, BodyForm form, std::string_view header_label,
             std::optional<std::string_view> page_label) {
    reply.body = in_form(reply.body, service, form);
    if (page_label) {
        const std::string meta =
            page_label->empty()
                ? ""
                : "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=" +
                      std::string(*page_label) + "\">";
        reply.body = replace_text(reply.body, "<meta charset=\"gbk\">", meta);
    }
    if (!header_label.empty())
        reply.headers.emplace_back("Content-Type",
                                   "text/plain; charset=" + std::string(header_label));
}

// The other character set by its name.
std::string other_label(Service service) {
    return answers_in_utf8(service) ? "gbk" : "utf-8";
}

// The last step of the path, and the query.
std::string relative_target(std::string_view target) {
    const std::size_t path_end = std::min(target.find('?'), target.size());
    return std::string(target.substr(target.rfind('/', path_end) + 1));
}

void spoil(HttpReply& reply, Service service, Misbehaviour how, const HttpRequest& request) {
    using enum BodyForm;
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
    case Misbehaviour::other_charset: relabel(reply, service, other, "", ""); break;
    case Misbehaviour::other_charset_declared:
        relabel(reply, service, other, other_label(service), other_label(service));
        break;
    case Misbehaviour::utf8_labelled_gbk: relabel(reply, service, utf8, "gbk", {}); break;
    case Misbehaviour::utf8_in_gbk_page: relabel(reply, service, utf8, "", "gb2312"); break;
    case Misbehaviour::gbk_labelled_utf8: relabel(reply, service, gbk, "utf-8", "utf-8"); break;
    case Misbehaviour::ascii_labelled_latin1:
        relabel(reply, service, ascii, "ISO-8859-1", {});
        break;
    case Misbehaviour::utf8_labelled_latin1: relabel(reply, service, utf8, "ISO-8859-1", ""); break;
    case Misbehaviour::relative_location:
        reply = {.status = 302, .headers = {{"Location", relative_target(request.target)}}};
        break;
    case Misbehaviour::location_with_fragment:
        reply = {.status = 301,
                 .headers = {{"Location", "http://" + request.header("Host").value_or("") +
                                              request.target + "#top"}}};
        break;
    case Misbehaviour::redirect_away:
        reply = {.status = 302, .headers = {{"Location", std::string(login_target)}}};
        break;
    default: break;
    }
}

bool moves_in_place(Misbehaviour how) {
    return how == Misbehaviour::relative_location || how == Misbehaviour::location_with_fragment;
}

}  // namespace

bool leaves_reply_sound(Service service, Misbehaviour how) {
    using enum Misbehaviour;
    // Only these two insist on GBK; the shareholder counts come in either.
    const bool takes_utf8 = service != Service::stock_search && service != Service::company_profile;
    switch (how) {
    case other_charset: return service == Service::holder_count;
    case utf8_in_gbk_page:
    case utf8_labelled_latin1: return takes_utf8;
    case other_charset_declared:
    case ascii_labelled_latin1:
    case relative_location:
    case location_with_fragment: return true;
    default: return false;
    }
}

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
         .tamperer = [service, how](
                         HttpReply& reply,
                         const HttpRequest& request) { spoil(reply, service, how, request); },
         .how = how});
}

void StandInMarket::tamper(Service service, Tamperer tamperer, FaultScope scope) {
    add({.service = service,
         .scope = std::move(scope),
         .tamperer = [tamperer](HttpReply& reply, const HttpRequest&) { tamperer(reply); }});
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
    // The request that follows its redirect is a sound one.
    if (std::exchange(moved, {}) == target) return false;
    if (scope.after > 0) {
        --scope.after;
        return false;
    }
    if (scope.times == 0) return false;
    --scope.times;
    if (moves_in_place(how)) moved = target;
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
        fault->tamperer(reply, request);
    return reply;
}

}  // namespace corvanta
