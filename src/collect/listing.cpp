#include "collect/listing.h"

#include <algorithm>

#include "platform/text.h"

namespace corvanta {
namespace {

constexpr std::size_t code_size = 6;

}  // namespace

Listing common_listing(const Listing& first, const Listing& second) {
    Listing common{first.stocks, first.whole && second.whole && first.stocks == second.stocks};
    std::erase_if(common.stocks, [&](const auto& code) { return !second.stocks.contains(code); });
    return common;
}

StockCodes ListTally::take(ListedStocks& page) {
    const int size = static_cast<int>(page.size());
    ListedStocks firsts;
    StockCodes repeated;
    for (ListedStock& stock : page) {
        std::string stock_identity = identity(stock);
        const auto [first, added] = identities_.try_emplace(stock.code, stock_identity);
        if (added) {
            codes_.insert(stock.code);
            sound_codes_ += static_cast<bool>(check_stock_code(stock.code));
            firsts.push_back(std::move(stock));
        } else if (first->second != stock_identity && repeated_.insert(stock.code).second) {
            repeated.insert(stock.code);
        }
    }
    if (!firsts.empty()) received_ += size;
    std::erase_if(firsts, [&](const ListedStock& stock) { return repeated.contains(stock.code); });
    page = std::move(firsts);
    return repeated;
}

// A code that comes twice, or is damaged, stands in the place of a stock that is now unknown.
Result<Listing> ListTally::listing(int total, bool ends_here) const {
    if (received_ < total) {
        return Failure{"收到 " + std::to_string(received_) + " 条记录，与总数 " +
                       std::to_string(total) + " 不符。"};
    }
    return Listing{codes_, ends_here && received_ == total && sound_codes_ == total};
}

std::string ListTally::identity(const ListedStock& stock) const {
    if (!name_member_.empty()) return stock.record.json_get_text(name_member_);
    return stock.market + "|" + stock.record.json_stringify();
}

Failure repeated_stock() {
    return {"列表中的同一只股票有两条不同的记录。"};
}

Result<> check_stock_code(std::string_view code) {
    if (code.size() == code_size && is_digits(code)) return {};
    return Failure{"股票代码不是六位数字。"};
}

}  // namespace corvanta
