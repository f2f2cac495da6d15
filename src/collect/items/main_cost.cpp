#include "collect/items/main_cost.h"

#include "collect/record_text.h"
#include "collect/sources.h"
#include "platform/number.h"

namespace corvanta {

DataRecord main_cost_record(const RecordReader& stock, const FieldChoice& fields,
                            std::string_view data_number) {
    const auto price = [&](std::string_view member) {
        return stock.figure(member).written([](double yuan) {
            return number_to_fixed_text(yuan, 2);
        }) + "元";
    };
    const auto percent = [](double share) { return rounded_text(share * 100, 2); };
    const std::initializer_list<std::string> parts = {
        "行业内:" + stock.figure("TotalScore").text + "分",
        "机构参与度为:" + stock.figure("JGCYD").written(percent) + "%",
        " 属于[" + stock.text("JGCYDType") + "]",
        "最近1日主力成本:" + price("ZLCB"),
        "最近20日成本" + price("ZLCB20R"),
        "最近60日成本" + price("ZLCB60R"),
    };
    const std::string code = stock.text("Code");
    return {market_digit(code), code, std::string(data_number), "", join_chosen(fields, parts)};
}

Result<Listing> collect_main_cost(RecordFeed& feed) {
    return collect_list(feed, fetch_cost_list(feed), [&](const RecordReader& stock) {
        return main_cost_record(stock, feed.fields, feed.data_number);
    });
}

}  // namespace corvanta
