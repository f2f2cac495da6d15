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
#include <span>

#include "support/http_server.h"
#include "support/market_replies.h"

namespace corvanta {

// Which requests of a service a fault strikes.
struct FaultScope {
    std::string only;  // those whose target holds this, such as a code or "pageNo=2"
    int after = 0;     // so many of them go through first
    int times = std::numeric_limits<int>::max();
    // A spoil of several cases picks one by the number of the request, which counts from here.
    int first_case = 0;
};

// What the spoiled replies leave the program to do, as the spoils themselves say it.
struct SpoilOutcome {
    // Every reply is one that must be taken without a word: its label fits its bytes or says
    // nothing of them, it leads to the same page, or its text only reads otherwise. A reply that is
    // not may still be taken, where the record or the list bears it.
    bool sound = true;
    // What a reader sees of the text that was put before texts, which then stands before them in
    // the lines.
    std::string seen;
    // Some figures are missing, and read "-" where the right lines have them.
    bool lacks_figures = false;
    // Some dates are 1 January of the year 1, which a service writes for none, and read 00010101
    // where the right lines have another.
    bool dates_of_none = false;
    // Some figures came in another form of the same value, which a figure that a rule copies
    // keeps.
    bool figures_reformed = false;

    // Whether lines written from the replies are the right ones as a reader of the replies sees
    // them.
    bool reads_as(std::string_view right, std::string_view line) const;
    bool reads_as(std::span<const std::string> right, std::span<const std::string> lines) const;
};

// Whether the way can change a reply of the service at all: only some replies have such texts.
bool can_spoil(Service service, Misbehaviour how);

// The forms that `Misbehaviour::other_date_forms` takes in turn, one to a record, so that a list of
// as many records has them all.
int other_date_form_count();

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
    // Ends every fault, and forgets what they did.
    void behave();
    // Of the replies that were spoiled since the last `behave`.
    SpoilOutcome outcome() const;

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
        Tamperer tamperer;  // in the place of a misbehaviour
        Misbehaviour how = Misbehaviour::none;
        int asked = 0;      // the requests in its scope so far
        int number = 0;     // of the request that it strikes, by which a spoil picks its case
        std::string moved;  // a target that it redirected to itself, which is next asked again

        bool strikes(Service service, const HttpRequest& request, std::string_view target);
    };

    HttpServer& server(Service service) const { return *servers_[static_cast<int>(service)]; }
    void add(Fault fault);
    HttpReply answer(Service service, const HttpRequest& request);

    Market market_;
    mutable std::mutex mutex_;
    std::vector<Fault> faults_;
    SpoilOutcome outcome_;
    std::vector<std::string> rejected_;
    std::vector<std::unique_ptr<HttpServer>> servers_;  // last, so that they stop first
};

}  // namespace corvanta
