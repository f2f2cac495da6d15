// What a source says of the list of stocks that it has walked. From this the frame decides whose
// old lines may go.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "net/json_document.h"
#include "platform/result.h"

namespace corvanta {

using StockCodes = std::set<std::string, std::less<>>;

struct Listing {
    StockCodes stocks;
    // Known to lack no stock, so that one which is not among them has really left the list.
    bool whole = false;
};

// Of two passes that each bring a part of every stock's lines: a stock counts only when both met
// it.
Listing common_listing(const Listing& first, const Listing& second);

struct ListedStock {
    std::string code;
    std::string market;   // only the quote list names it
    JsonDocument record;  // of the other lists
};

using ListedStocks = std::vector<ListedStock>;

// Counts the pages of a list as they come.
class ListTally {
public:
    // In a list of one record a stock, two records under one code mean that one of them is another
    // stock's. Where a stock may rightly come again with a revised record, the two are of one stock
    // when they agree in the member that names the stock, and the first is kept.
    explicit ListTally(std::string_view name_member = {}) : name_member_(name_member) {}

    // Leaves in the page only the stocks that it is the first to bring; the same record again
    // counts once. A page without any does not count: one past the end may repeat the last, and
    // must not make up a total that is short. Gives the stocks that the page has shown to come
    // with another stock's record, which stay out of every page from then on.
    StockCodes take(ListedStocks& page);

    int received() const { return received_; }
    bool has(const ListedStock& stock) const { return codes_.contains(stock.code); }

    // Fails when the list falls short of the total. `ends_here` is the service's word that no stock
    // follows.
    Result<Listing> listing(int total, bool ends_here) const;

private:
    // What two records of one stock share.
    std::string identity(const ListedStock& stock) const;

    std::string name_member_;
    std::map<std::string, std::string, std::less<>> identities_;  // of each code's first record
    StockCodes codes_;
    StockCodes repeated_;
    int sound_codes_ = 0;
    int received_ = 0;
};

// Why a stock that a list brings with another stock's record is not taken.
Failure repeated_stock();

// A stock's code may go into a URL and a line of a file only when this passes.
Result<> check_stock_code(std::string_view code);

}  // namespace corvanta
