#include "collect/items/float_holders.h"

#include "collect/record_text.h"
#include "collect/sources.h"
#include "platform/number.h"

namespace corvanta {
namespace {

// An eleventh holder would take the number of other data.
constexpr int most_holders = 10;
constexpr int passes = 2;
constexpr double wan = 1e4;
constexpr std::array research_members = {"sdltgd", "xsjj", "zlcc", "gdrs"};

using PassRule = StockRecords (*)(const RecordReader& research, const std::string& code);

struct Cells {
    std::string text;
    std::string value;
};

// One holder's members, read through the research's reader.
struct HolderReader {
    const RecordReader& research;
    std::string path;  // of the holder, with its "." after it

    std::string text(const char* member) const { return research.text(path + member); }
    Figure figure(const char* member) const { return research.figure(path + member); }
    std::string copied_figure(const char* member) const {
        return research.copied_figure(path + member);
    }
};

int second_pass_number(NumberRange numbers) {
    return (numbers.first + numbers.last + 1) / passes;
}

// `cells` is given a `HolderReader`.
StockRecords each_holder(const RecordReader& research, const std::string& code, int first_number,
                         const auto& cells) {
    const std::string holders = "sdltgd[0].sdltgd";
    const int count = std::min(research.count(holders), most_holders);
    StockRecords records;
    for (int index = 0; index < count; ++index) {
        Cells made = cells(HolderReader{research, holders + "[" + std::to_string(index) + "]."});
        records.push_back({market_digit(code), code, std::to_string(first_number + index),
                           std::move(made.text), std::move(made.value)});
    }
    return records;
}

// The texts of a stage whose stock gives two rows.
StockRecords two_rows(const std::string& code, int first_number, std::string first,
                      std::string second) {
    const auto record = [&](int number, std::string& text) {
        return DataRecord{market_digit(code), code, std::to_string(number), std::move(text),
                          no_value};
    };
    return {record(first_number, first), record(first_number + 1, second)};
}

std::string shares_in_wan(const Figure& shares) {
    return rounded_text(shares.value.value_or(0) / wan, 2);
}

// A change is a word or a figure.
std::string change_text(const HolderReader& holder) {
    const std::string change = holder.text("zj");
    if (change == "不变" || change == "新进") return change;
    const Figure shares = holder.figure("zj");
    if (shares.value.value_or(0) == 0) return "";
    return (*shares.value > 0 ? "增加 " : "减少 ") + shares_in_wan(shares) + "万股 " +
           holder.copied_figure("bdbl");
}

Result<ServiceReply> fetch_research(RecordFeed& feed, const std::string& code) {
    if (const Result<> sound = check_stock_code(code); !sound) return sound.failure();
    std::string& prefix = feed.collection.market_prefix;
    const std::string market = market_digit(code);
    if (!market.empty()) prefix = market == "1" ? "sh" : "sz";
    return feed.fetch_reply(Service::shareholder_research,
                            "/ShareholderResearch/ShareholderResearchAjax?code=" + prefix + code);
}

Result<JsonDocument> read_research(const Result<ServiceReply>& reply) {
    const Result<JsonDocument> research = read_json(reply, JsonType::object);
    const auto present = [&](const char* member) { return research->json_has(member); };
    // A service that throttles says so in an object of another kind.
    if (research && std::ranges::none_of(research_members, present))
        return foreign_reply(Service::shareholder_research);
    return research;
}

Result<Listing> run_pass(RecordFeed& feed, PassRule rule) {
    const Result<StockList> list = fetch_cost_list(feed);
    if (!list) return list.failure();
    if (!expect_list(feed, *list, passes)) return list->listing;
    for (const ListedStock& stock : list->stocks) {
        if (feed.interrupted()) break;
        // The replies are large, so each is read while the next is on its way.
        feed.defer([&feed, rule, code = stock.code, reply = fetch_research(feed, stock.code)] {
            const Result<JsonDocument> research = read_research(reply);
            if (!research) {
                feed.fail_stock(code, research.failure());
                return;
            }
            const RecordReader reader(*research);
            add_read_stock(feed, code, reader, Service::shareholder_research, rule(reader, code));
        });
    }
    feed.finish_deferred();
    return list->listing;
}

Result<Listing> collect_float_holder_changes(RecordFeed& feed) {
    return run_pass(feed, holder_change_records);
}

Result<Listing> collect_unlock_ratios(RecordFeed& feed) {
    return run_pass(feed, unlock_ratio_records);
}

Result<Listing> collect_institution_ratios(RecordFeed& feed) {
    return run_pass(feed, institution_ratio_records);
}

Result<Listing> collect_holder_concentration(RecordFeed& feed) {
    return run_pass(feed, holder_concentration_records);
}

}  // namespace

StockRecords float_holder_records(const RecordReader& research, const std::string& code) {
    return each_holder(research, code, top_holder_numbers.first, [](const HolderReader& holder) {
        return Cells{holder.text("gdmc"), shares_in_wan(holder.figure("cgs"))};
    });
}

StockRecords holder_change_records(const RecordReader& research, const std::string& code) {
    return each_holder(research, code, second_pass_number(top_holder_numbers),
                       [](const HolderReader& holder) {
                           return Cells{change_text(holder), holder.copied_figure("zltgbcgbl")};
                       });
}

StockRecords unlock_date_records(const RecordReader& research, const std::string& code) {
    StockRecords records =
        two_rows(code, unlock_numbers.first, research.copied_figure("xsjj[0].jjsj"),
                 research.copied_figure("xsjj[0].jjsl"));
    if (records.back().date.empty()) records.front().date = "该公司暂无限售解禁";
    return records;
}

StockRecords unlock_ratio_records(const RecordReader& research, const std::string& code) {
    return two_rows(code, second_pass_number(unlock_numbers),
                    research.copied_figure("xsjj[0].jjgzltgbbl"), research.text("xsjj[0].gplx"));
}

StockRecords institution_holding_records(const RecordReader& research, const std::string& code) {
    return two_rows(code, institution_numbers.first, research.copied_figure("zlcc[7].ccgs"),
                    research.copied_figure("zlcc[7].ccjs"));
}

StockRecords institution_ratio_records(const RecordReader& research, const std::string& code) {
    return two_rows(code, second_pass_number(institution_numbers),
                    research.copied_figure("zlcc[7].zltgbbl"),
                    research.copied_figure("zlcc[7].zltgbl"));
}

StockRecords holder_count_records(const RecordReader& research, const std::string& code) {
    return two_rows(code, holder_figure_numbers.first, research.copied_figure("gdrs[0].gdrs"),
                    research.copied_figure("gdrs[0].rjltg"));
}

StockRecords holder_concentration_records(const RecordReader& research, const std::string& code) {
    return two_rows(code, second_pass_number(holder_figure_numbers),
                    research.copied_figure("gdrs[0].gj"), research.text("gdrs[0].cmjzd"));
}

Result<Listing> collect_float_holders(RecordFeed& feed) {
    return then_pass(feed, run_pass(feed, float_holder_records), collect_float_holder_changes);
}

Result<Listing> collect_unlock_dates(RecordFeed& feed) {
    return then_pass(feed, run_pass(feed, unlock_date_records), collect_unlock_ratios);
}

Result<Listing> collect_institution_holdings(RecordFeed& feed) {
    return then_pass(feed, run_pass(feed, institution_holding_records), collect_institution_ratios);
}

Result<Listing> collect_holder_counts(RecordFeed& feed) {
    return then_pass(feed, run_pass(feed, holder_count_records), collect_holder_concentration);
}

}  // namespace corvanta
