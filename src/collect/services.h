// The seven web services: their addresses and tokens in sc.ini, and one request to one of them.
//
// A failure names the service by its key. It never holds a URL, which may hold a token.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "platform/ini.h"

namespace corvanta {

enum class Service {
    quote_list,
    stock_search,
    company_profile,
    data_centre,
    shareholder_research,
    analyst_forecast,
    holder_count,
};

// A body as it came, and the code page in which it is written.
struct ServiceReply {
    Service service;
    std::string body;
    unsigned code_page;
    bool declared;  // by the reply, not known of its service
};

class Services {
public:
    Services(const IniFile& settings, int timeout_seconds);

    const std::string& quote_list_token() const { return quote_list_token_; }
    const std::string& data_centre_token() const { return data_centre_token_; }

    Result<> check_configured(Service service) const;
    // A reply with a 2xx status, in the character set that it names or else in its service's; a
    // body of ASCII alone is its service's whatever it names. A redirect is followed only to the
    // same target, on this host or another, with the cookies that it sets. The target is a path
    // with its query, and
    // `while_waiting` is as `web_request` takes it.
    Result<ServiceReply> get(Service service, std::string_view target,
                             std::function<bool()> while_waiting) const;

private:
    std::array<std::string, 7> addresses_;
    std::string quote_list_token_;
    std::string data_centre_token_;
    int timeout_seconds_;
};

// In code page 936. It fails where the bytes cannot be in the reply's code page, and where UTF-8
// that reads as Chinese is to be read as code page 936 or GB18030.
Result<std::string> reply_text(const ServiceReply& reply);

// For a body that is not of its service's kind.
Failure foreign_reply(Service service);
// For a reply of its service's kind that has nothing to say of the stock.
Failure empty_reply(Service service);

}  // namespace corvanta
