#include "collect/items/float_holders.h"

#include "collect/record_text.h"
#include "collect/sources.h"
#include "platform/number.h"

namespace corvanta {
namespace {

// An eleventh holder would take the number of other data.
constexpr int most_holders = 10;
constexpr int passes = 2;
constexpr std::size_t sign_bytes = 3;

using PassRule = StockRecords (*)(const JsonDocument& research, const std::string& code);

struct Cells {
    std::string text;
    std::string value;
};

// `cells` is given a routine that reads a member of one holder.
StockRecords each_holder(const JsonDocument& research, const std::string& code, int first_number,
                         const auto& cells) {
    const std::string holders = "sdltgd[0].sdltgd";
    const int count = std::min(research.json_count(holders), most_holders);
    StockRecords records;
    for (int index = 0; index < count; ++index) {
        const std::string holder = holders + "[" + std::to_string(index) + "].";
        Cells made =
            cells([&](const char* member) { return research.json_get_text(holder + member); });
        records.push_back({market_digit(code), code, std::to_string(first_number + index),
                           std::move(made.text), std::move(made.value)});
    }
    return records;
}

StockRecords two_texts(const JsonDocument& research, const std::string& code, int first_number,
                       std::string_view first_path, std::string_view second_path) {
    const auto record = [&](int number, std::string_view path) {
        return DataRecord{market_digit(code), code, std::to_string(number),
                          research.json_get_text(path), no_value};
    };
    return {record(first_number, first_path), record(first_number + 1, second_path)};
}

std::string shares_in_wan(std::string_view shares) {
    return rounded_text(text_to_number(replace_multi(shares, {{",", ""}})) / 1e4, 2);
}

std::string change_text(const std::string& change, const std::string& ratio) {
    if (change == "不变" || change == "新进") return change;
    const double direction = text_to_number(change.substr(0, sign_bytes));
    if (direction == 0) return "";
    return (direction > 0 ? "增加 " : "减少 ") + shares_in_wan(change) + "万股 " + ratio;
}

Result<std::vector<std::string>> fetch_codes(RecordFeed& feed) {
    const Result<RecordPage> list = fetch_cost_list(feed);
    if (!list) return list.failure();
    if (list->size() != list->total) return count_mismatch(list->size(), list->total);
    return list->codes("Code");
}

Result<JsonDocument> fetch_research(RecordFeed& feed, const std::string& code) {
    if (const Result<> sound = check_stock_code(code); !sound) return sound.failure();
    std::string& prefix = feed.collection.market_prefix;
    const std::string market = market_digit(code);
    if (!market.empty()) prefix = market == "1" ? "sh" : "sz";
    return feed.fetch_json(Service::shareholder_research,
                           "/ShareholderResearch/ShareholderResearchAjax?code=" + prefix + code,
                           JsonType::object);
}

void run_pass(RecordFeed& feed, const std::vector<std::string>& codes, PassRule rule) {
    for (const std::string& code : codes) {
        const Result<JsonDocument> research = fetch_research(feed, code);
        const bool going = research ? feed.add_stock(rule(*research, code))
                                    : feed.fail_stock(code, research.failure());
        if (!going) return;
    }
}

Result<> run_stage(RecordFeed& feed, PassRule first_rule, PassRule second_rule) {
    const Result<std::vector<std::string>> codes = fetch_codes(feed);
    if (!codes) return codes.failure();
    const int total = passes * static_cast<int>(codes->size());
    feed.expect(total);
    run_pass(feed, *codes, first_rule);

    const Result<std::vector<std::string>> again = fetch_codes(feed);
    if (!again) return again.failure();
    // A stock that only one pass met would lose the other pass's lines.
    if (!std::ranges::is_permutation(*codes, *again))
        return Failure{"股票列表在采集中发生了变化。"};
    run_pass(feed, *again, second_rule);
    return feed.check_count(total);
}

}  // namespace

StockRecords float_holder_records(const JsonDocument& research, const std::string& code) {
    return each_holder(research, code, 201, [](const auto& text) {
        return Cells{text("gdmc"), shares_in_wan(text("cgs"))};
    });
}

StockRecords holder_change_records(const JsonDocument& research, const std::string& code) {
    return each_holder(research, code, 211, [](const auto& text) {
        return Cells{change_text(text("zj"), text("bdbl")), text("zltgbcgbl")};
    });
}

StockRecords unlock_date_records(const JsonDocument& research, const std::string& code) {
    StockRecords records = two_texts(research, code, 221, "xsjj[0].jjsj", "xsjj[0].jjsl");
    if (records.back().date.empty()) records.front().date = "该公司暂无限售解禁";
    return records;
}

StockRecords unlock_ratio_records(const JsonDocument& research, const std::string& code) {
    return two_texts(research, code, 223, "xsjj[0].jjgzltgbbl", "xsjj[0].gplx");
}

StockRecords institution_holding_records(const JsonDocument& research, const std::string& code) {
    return two_texts(research, code, 225, "zlcc[7].ccgs", "zlcc[7].ccjs");
}

StockRecords institution_ratio_records(const JsonDocument& research, const std::string& code) {
    return two_texts(research, code, 227, "zlcc[7].zltgbbl", "zlcc[7].zltgbl");
}

StockRecords holder_count_records(const JsonDocument& research, const std::string& code) {
    return two_texts(research, code, 229, "gdrs[0].gdrs", "gdrs[0].rjltg");
}

StockRecords holder_concentration_records(const JsonDocument& research, const std::string& code) {
    return two_texts(research, code, 231, "gdrs[0].gj", "gdrs[0].cmjzd");
}

Result<> collect_float_holders(RecordFeed& feed) {
    return run_stage(feed, float_holder_records, holder_change_records);
}

Result<> collect_unlock_dates(RecordFeed& feed) {
    return run_stage(feed, unlock_date_records, unlock_ratio_records);
}

Result<> collect_institution_holdings(RecordFeed& feed) {
    return run_stage(feed, institution_holding_records, institution_ratio_records);
}

Result<> collect_holder_counts(RecordFeed& feed) {
    return run_stage(feed, holder_count_records, holder_concentration_records);
}

}  // namespace corvanta
