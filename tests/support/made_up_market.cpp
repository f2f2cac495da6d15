#include "support/made_up_market.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <random>

#include "platform/text.h"

namespace corvanta {
namespace {

constexpr int first_serial = 10001;
constexpr int holders_per_stock = 10;

constexpr std::array trades = {"纸鸢", "沙漏", "风铃", "罗盘", "灯笼", "算盘", "油伞", "陀螺"};
constexpr std::array themes = {"虚构能源", "样例制造", "模拟消费", "假想材料", "演示科技"};
constexpr std::array control_kinds = {"不控盘", "轻度控盘", "中度控盘", "完全控盘"};
constexpr std::array preview_kinds = {"预增", "略增", "续盈", "略减", "预减", "扭亏"};
constexpr std::array concentrations = {"非常集中", "较集中", "较分散", "非常分散"};
constexpr std::array institution_kinds = {"基金", "QFII", "社保",     "券商",
                                          "保险", "信托", "其他机构", "合计"};

struct Member {
    std::string_view name;
    std::string value;
};

std::string quoted(const std::string& text) {
    return '"' + text + '"';
}

std::string members(std::initializer_list<Member> list) {
    std::string text;
    for (const auto& [name, value] : list) {
        text.append(text.empty() ? "\"" : ",\"").append(name).append("\":").append(value);
    }
    return text;
}

std::string object(std::initializer_list<Member> list) {
    return '{' + members(list) + '}';
}

std::string array(const std::vector<std::string>& elements) {
    return '[' + join_text(elements, ",") + ']';
}

std::string with_thousands(long long number) {
    std::string text = std::to_string(number);
    for (int at = static_cast<int>(text.size()) - 3; at > (number < 0 ? 1 : 0); at -= 3) {
        text.insert(at, ",");
    }
    return text;
}

// Draws the figures of one stock from a generator of its own, so that they do not depend on the
// size of the market.
class StockInventor {
public:
    explicit StockInventor(int index) : index_(index), random_(index + 1) {}

    MadeUpStock invent() {
        const std::string serial = std::to_string(first_serial + index_);
        const std::string trade = one_of(trades);
        return {.code = first_digit() + serial,
                .name = "样例" + trade + serial,
                .business = "虚构" + trade + "的研发、生产和销售。",
                .concepts = {one_of(themes), trade + "概念"},
                .cost = cost(),
                .research = research(),
                .forecast = forecast(),
                .preview = preview(),
                .holder_count = holder_count()};
    }

private:
    char first_digit() const {
        switch (index_ % 100) {
        case 97: return '2';
        case 98: return '8';
        case 99: return '9';
        default: return "063"[index_ % 3];
        }
    }

    long long between(long long least, long long most) {
        return least + static_cast<long long>(random_() % (most - least + 1));
    }

    bool now_and_then() { return between(1, 12) == 1; }

    std::string one_of(const auto& choices) { return choices[between(0, choices.size() - 1)]; }

    std::string whole(long long least, long long most) {
        return std::to_string(between(least, most));
    }

    std::string decimal(long long least, long long most, int decimals = 2) {
        std::array<char, 40> text;
        const double value = between(least * 10000, most * 10000) / 10000.0;
        std::snprintf(text.data(), text.size(), "%.*f", decimals, value);
        return text.data();
    }

    std::string percent() { return decimal(0, 9) + "%"; }

    std::string april_day() { return quoted("2020-04-" + whole(10, 30) + "T00:00:00"); }

    std::string or_missing(const std::string& value, const std::string& missing) {
        return now_and_then() ? quoted(missing) : value;
    }

    std::string research_value(const std::string& text) { return or_missing(quoted(text), "--"); }

    std::string cost() {
        return members({{"TotalScore", whole(40, 95)},
                        {"JGCYD", or_missing(decimal(0, 1, 4), "-")},
                        {"JGCYDType", quoted(one_of(control_kinds))},
                        {"ZLCB", decimal(3, 80, 4)},
                        {"ZLCB20R", or_missing(decimal(3, 80, 4), "-")},
                        {"ZLCB60R", or_missing(decimal(3, 80, 4), "-")}});
    }

    std::string holder(int rank) {
        const long long kind = between(1, 4);
        const std::string change = kind == 1   ? "不变"
                                   : kind == 2 ? "新进"
                                               : with_thousands(between(-9'000'000, 9'000'000));
        return object({{"mc", quoted(std::to_string(rank))},
                       {"gdmc", quoted("虚构" + one_of(trades) + "投资" + whole(1, 99) + "号")},
                       {"cgs", quoted(with_thousands(between(400'000'000, 440'000'000) / rank))},
                       {"zltgbcgbl", quoted(percent())},
                       {"zj", quoted(change)},
                       {"bdbl", quoted(kind <= 2 ? "--" : percent())}});
    }

    std::string lock_up() {
        return object({{"jjsj", quoted("2021-0" + whole(1, 9) + "-" + whole(10, 28))},
                       {"jjsl", quoted(decimal(1, 9000) + "万")},
                       {"jjgzltgbbl", research_value(percent())},
                       {"gplx", quoted("定向增发机构配售股份")}});
    }

    std::string institution(const std::string& kind) {
        return object({{"jglx", quoted(kind)},
                       {"ccjs", research_value(whole(1, 300))},
                       {"ccgs", research_value(whole(100'000, 900'000'000))},
                       {"zltgbl", research_value(percent())},
                       {"zltgbbl", research_value(percent())}});
    }

    std::string holder_figures(const std::string& date) {
        return object({{"rq", quoted(date)},
                       {"gdrs", quoted(decimal(1, 60) + "万")},
                       {"rjltg", research_value(decimal(1, 9) + "万")},
                       {"cmjzd", research_value(one_of(concentrations))},
                       {"gj", quoted(decimal(3, 80))}});
    }

    std::string research() {
        std::vector<std::string> holders, institutions;
        for (int rank = 1; rank <= holders_per_stock; ++rank)
            holders.push_back(holder(rank));
        for (const char* kind : institution_kinds)
            institutions.push_back(institution(kind));
        const std::string latest =
            object({{"rq", quoted("2020-03-31")}, {"sdltgd", array(holders)}});
        const std::string older =
            object({{"rq", quoted("2019-12-31")}, {"sdltgd", array({holder(1)})}});
        return members(
            {{"gdrs", array({holder_figures("2020-03-31"), holder_figures("2019-12-31")})},
             {"sdltgd", array({latest, older})},
             {"xsjj", between(0, 2) == 0 ? "[]" : array({lock_up(), lock_up()})},
             {"zlcc", array(institutions)}});
    }

    std::string forecast() {
        return members({{"thisYearEps", quoted(decimal(-1, 4, 4))},
                        {"nextYearEps", or_missing(quoted(decimal(0, 5, 4)), "")},
                        {"afterYearEps", or_missing(quoted(decimal(0, 6, 4)), "")}});
    }

    std::string preview() {
        return members({{"ndate", april_day()},
                        {"forecastl", or_missing(quoted(whole(-50'000'000, 90'000'000)), "")},
                        {"forecastt", quoted(whole(90'000'000, 900'000'000))},
                        {"increasel", or_missing(quoted(whole(-80, 9)), "")},
                        {"increaset", or_missing(quoted(decimal(10, 300)), "-")},
                        {"yearearlier", decimal(-90'000'000, 900'000'000)},
                        {"forecasttype", quoted(one_of(preview_kinds))}});
    }

    std::string holder_count() {
        const long long before = between(8'000, 400'000);
        const long long change = between(-5'000, 5'000);
        return members({{"HolderNum", std::to_string(before + change)},
                        {"PreviousHolderNum", std::to_string(before)},
                        {"HolderNumChange", std::to_string(change)},
                        {"HolderNumChangeRate", std::to_string(100.0 * change / before)},
                        {"RangeChangeRate", or_missing(quoted(decimal(-30, 30)), "-")},
                        {"EndDate", quoted("2020-03-31T00:00:00")},
                        {"PreviousEndDate", or_missing(quoted("2019-12-31T00:00:00"), "")},
                        {"HolderAvgCapitalisation", decimal(30'000, 900'000, 4)},
                        {"HolderAvgStockQuantity", decimal(3'000, 90'000, 4)},
                        {"TotalCapitalisation", whole(1'000'000'000, 900'000'000'000)},
                        {"CapitalStock", whole(100'000'000, 9'000'000'000)},
                        {"NoticeDate", april_day()}});
    }

    int index_;
    std::mt19937_64 random_;
};

}  // namespace

std::vector<MadeUpStock> made_up_market(int size) {
    std::vector<MadeUpStock> stocks;
    for (int index = 0; index < size; ++index)
        stocks.push_back(StockInventor(index).invent());
    std::ranges::sort(stocks, {}, &MadeUpStock::code);
    return stocks;
}

}  // namespace corvanta
