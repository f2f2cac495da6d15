// The seven web services on loopback, each on a port of its own, serving a made-up market.
//
//     StandInMarket market(made_up_market(120));
//     folder.write(L"sc.ini", market.services_section());
//     market.misbehave(Service::shareholder_research, Misbehaviour::server_error,
//                      {.only = market.stocks()[3].code});
#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <mutex>

#include "support/http_server.h"
#include "support/market_replies.h"

namespace corvanta {

// Which requests of a service a fault strikes.
struct FaultScope {
    std::string only;  // those whose target holds this, such as a code or "pageNo=2"
    int after = 0;     // so many of them go through first
    int times = std::numeric_limits<int>::max();
};

// Whether a reply that is spoiled so must still be taken: its label fits its bytes or says nothing
// of them, or it leads to the same page.
bool leaves_reply_sound(Service service, Misbehaviour how);

class StandInMarket {
public:
    // Runs on a thread of the service and must not call the stand-in.
    using Tamperer = std::function<void(HttpReply&)>;

    explicit StandInMarket(std::vector<MadeUpStock> stocks, MarketOptions options = {});

    const std::vector<MadeUpStock>& stocks() const { return market_.stocks; }

    std::string address(Service service) const { return server(service).url(); }
    // The section of sc.ini that leads the program here. It names no token.
    std::string services_section() const;

    void misbehave(Service service, Misbehaviour how, FaultScope scope = {});
    // Lets the routine change the sound reply.
    void tamper(Service service, Tamperer tamperer, FaultScope scope = {});
    // Ends every fault.
    void behave();

    // The targets asked of a service, in order and with their escapes undone.
    std::vector<std::string> targets(Service service) const;
    // The requests that no service would have understood. They got status 404.
    std::vector<std::string> rejected() const;
    std::size_t request_count() const;
    // Stops the growth of `targets`, for very many requests.
    void keep_log(bool keep);

private:
    struct Fault {
        Service service;
        FaultScope scope;
        std::function<void(HttpReply&, const HttpRequest&)> tamperer;
        Misbehaviour how = Misbehaviour::none;
        std::string moved;  // a target that it redirected to itself, which is next asked again

        bool strikes(Service asked, std::string_view target);
    };

    HttpServer& server(Service service) const { return *servers_[static_cast<int>(service)]; }
    void add(Fault fault);
    HttpReply answer(Service service, const HttpRequest& request);

    Market market_;
    mutable std::mutex mutex_;
    std::vector<Fault> faults_;
    std::vector<std::string> rejected_;
    std::vector<std::unique_ptr<HttpServer>> servers_;  // last, so that they stop first
};

}  // namespace corvanta
