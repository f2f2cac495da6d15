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

void ListTally::take(ListedStocks& page) {
    const int size = static_cast<int>(page.size());
    std::erase_if(page,
                  [&](const ListedStock& stock) { return !codes_.insert(stock.code).second; });
    if (!page.empty()) received_ += size;
}

Result<Listing> ListTally::listing(int total, bool ends_here) const {
    if (received_ < total) {
        return Failure{"收到 " + std::to_string(received_) + " 条记录，与总数 " +
                       std::to_string(total) + " 不符。"};
    }
    // A code that comes twice, or is damaged, stands in the place of a stock that is now unknown.
    const auto sound_codes = std::ranges::count_if(
        codes_, [](const auto& code) { return static_cast<bool>(check_stock_code(code)); });
    return Listing{codes_, ends_here && received_ == total && sound_codes == total};
}

Result<> check_stock_code(std::string_view code) {
    if (code.size() == code_size && is_digits(code)) return {};
    return Failure{"股票代码不是六位数字。"};
}

}  // namespace corvanta
