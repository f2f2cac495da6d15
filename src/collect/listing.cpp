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
    StockCodes repeated;
    bool brought_new = false;
    std::erase_if(page, [&](const ListedStock& stock) {
        const auto [first, added] = records_.try_emplace(stock.code, identity(stock));
        brought_new = brought_new || added;
        if (!added && first->second != identity(stock) && repeated_.insert(stock.code).second) {
            repeated.insert(stock.code);
        }
        return !added;
    });
    std::erase_if(page, [&](const ListedStock& stock) { return repeated_.contains(stock.code); });
    if (brought_new) received_ += size;
    return repeated;
}

Result<Listing> ListTally::listing(int total, bool ends_here) const {
    if (received_ < total) {
        return Failure{"收到 " + std::to_string(received_) + " 条记录，与总数 " +
                       std::to_string(total) + " 不符。"};
    }
    // A code that comes twice, or is damaged, stands in the place of a stock that is now unknown.
    StockCodes codes;
    for (const auto& [code, record] : records_)
        codes.insert(code);
    const auto sound_codes = std::ranges::count_if(
        codes, [](const auto& code) { return static_cast<bool>(check_stock_code(code)); });
    return Listing{std::move(codes), ends_here && received_ == total && sound_codes == total};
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
