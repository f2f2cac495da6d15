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

// What becomes of a stock that a list brings twice, with two different records.
enum class Repeats {
    fail_the_stock,  // for a list of one record a stock: one of the two is another stock's
    keep_the_first,
};

// Counts the pages of a list as they come.
class ListTally {
public:
    explicit ListTally(Repeats repeats = Repeats::fail_the_stock) : repeats_(repeats) {}

    // Leaves in the page only the stocks that it is the first to bring; the same record again
    // counts once. A page without any does not count: one past the end may repeat the last, and
    // must not make up a total that is short. Gives the stocks that the page has shown to have two
    // records, which stay out of every page from then on.
    StockCodes take(ListedStocks& page);

    int received() const { return received_; }
    bool has(const ListedStock& stock) const { return records_.contains(stock.code); }

    // Fails when the list falls short of the total. `ends_here` is the service's word that no stock
    // follows.
    Result<Listing> listing(int total, bool ends_here) const;

private:
    Repeats repeats_;
    std::map<std::string, std::string, std::less<>> records_;  // the first of each code, as text
    StockCodes repeated_;
    int received_ = 0;
};

// Why a stock that a list of one record a stock brings twice is not taken.
Failure repeated_stock();

// A stock's code may go into a URL and a line of a file only when this passes.
Result<> check_stock_code(std::string_view code);

}  // namespace corvanta
