// The rule that keeps the user's lines, tried for every collector: whichever request goes wrong in
// whichever way, each stock has afterwards its old lines or its right new ones, and the user is
// told when old ones were kept.

#include <map>

#include "collect/frame.h"
#include "data/dialogs.h"
#include "support/collection_fixture.h"
#include "trial.h"

namespace corvanta {
namespace {

// More than one page of every paged list, where a stock needs no request of its own.
constexpr int large_market = 140;
constexpr int small_market = 5;
constexpr const char* delisted = "000999";

using LinesByStock = std::map<std::string, Texts>;

bool serves_one_stock(Service service) {
    return service == Service::company_profile || service == Service::shareholder_research;
}

// It calls the frame, not the start button, so that a stage can run without those before it.
class ServiceTrial : public CollectionTest, public testing::WithParamInterface<std::size_t> {
protected:
    void open_with(std::vector<MadeUpStock> stocks, MarketOptions options = {}) {
        open(std::move(stocks), std::move(options));
        old_text = "0|" + std::string(delisted) + "|" + number() + "|old|0\r\n";
        for (const MadeUpStock& stock : market->stocks()) {
            old_text += "0|" + stock.code + "|" + number() + "|old|0\r\n";
            old_text += "0|" + stock.code + "|99|own|0\r\n";
            // So that both passes have a line to lose.
            if (collector.update == UpdateRule::fixed_numbers)
                old_text +=
                    "0|" + stock.code + "|" + std::to_string(collector.numbers.last) + "|old|0\r\n";
        }
        if (!item_info(collector.item).fields.empty()) {
            Result<ItemSettings> applied = apply_stored_settings(program->data, collector.item);
            ASSERT_TRUE(applied);
            settings = *applied;
        }
        program->data.ProgressItemChoice.combo_current_index(progress_entry(collector.item));
    }

    int market_size() const {
        const bool by_stock = std::ranges::any_of(
            collector.services, [](Service service) { return serves_one_stock(service); });
        return by_stock ? small_market : large_market;
    }

    // Gives whether the user was told of anything but a success.
    bool run() {
        folder.write(extern_file, old_text);
        folder.write(profit_gap_file, "");
        notices.clear();
        CollectionRun run{collection(), Services(IniFile(market->services_section()), 1)};
        run_collector(run, collector, settings);
        outcome = market->outcome();
        market->behave();
        return !run.problems.empty() || notices != Texts{std::string(collector.done_text)};
    }

    // The profit gap's lines have a file of their own, which each run finds empty.
    LinesByStock new_lines() const {
        return by_stock(writes_extern_file() ? extern_text() : folder.read(profit_gap_file), false);
    }

    LinesByStock old_lines() const { return by_stock(writes_extern_file() ? old_text : "", false); }

    // Whether every stock has its right lines, as a reader of the spoiled replies sees them.
    bool reads_right(const LinesByStock& right) const {
        const LinesByStock now = new_lines();
        return now.size() == right.size() && std::ranges::all_of(right, [&](const auto& stock) {
                   const auto found = now.find(stock.first);
                   return found != now.end() && outcome.reads_as(stock.second, found->second);
               });
    }

    void expect_the_rule_to_hold(bool told, const LinesByStock& right) const {
        EXPECT_TRUE(by_stock(extern_text(), true) == by_stock(old_text, true));
        EXPECT_TRUE(writes_extern_file() || extern_text() == old_text);
        LinesByStock now = new_lines(), old = old_lines(), wanted = right;
        for (const LinesByStock& some : {now, old, wanted}) {
            for (const auto& [code, lines] : some) {
                ASSERT_TRUE(outcome.reads_as(wanted[code], now[code]) ||
                            (told && now[code] == old[code]))
                    << "stock " << code << (told ? "" : ", and the user was told nothing");
            }
        }
    }

    const Collector& collector = all_collectors()[GetParam()];
    // What the item's run starts with.
    ItemSettings settings;
    // What the last run's spoiled replies left it to do.
    SpoilOutcome outcome;

private:
    static constexpr const wchar_t* profit_gap_file = L"利润断层.txt";

    bool writes_extern_file() const { return collector.update != UpdateRule::item_file_only; }

    // In the example files an item's own number is its row.
    std::string number() const {
        const bool fixed = collector.update == UpdateRule::fixed_numbers;
        return std::to_string(fixed ? collector.numbers.first : item_row(collector.item));
    }

    static LinesByStock by_stock(std::string_view text, bool users_own) {
        LinesByStock lines;
        for (const std::string& line : split_text(text, crlf)) {
            if (!line.empty() && line.ends_with("|99|own|0") == users_own)
                lines[split_text(line, "|").at(1)].push_back(line);
        }
        return lines;
    }
};

TEST_P(ServiceTrial, NoSpoiledRequestCostsALineOrPassesUntold) {
    open_with(made_up_market(market_size()));
    ASSERT_FALSE(run());
    market->keep_log(false);
    const LinesByStock right = new_lines();
    ASSERT_EQ(std::ssize(right), market_size());

    int runs = 0, told_runs = 0;
    const auto spoil = [&](Service service, Misbehaviour how, const FaultScope& scope) {
        SCOPED_TRACE(testing::Message()
                     << settings_key(service) << ", fault " << static_cast<int>(how) << " after "
                     << scope.after << (scope.times == 1 ? ", once" : ", from there on"));
        market->misbehave(service, how, scope);
        const bool told = run();
        expect_the_rule_to_hold(told, right);
        if (outcome.sound) {
            EXPECT_FALSE(told);
            EXPECT_TRUE(reads_right(right));
        }
        ++runs;
        told_runs += told;
    };
    for (const Service service : all_services) {
        const bool by_stock = serves_one_stock(service);
        // A reply about one stock has no list to spoil.
        const int last_way =
            static_cast<int>(by_stock ? Misbehaviour::retyped_members : last_misbehaviour);
        for (int after = 0; after < std::ssize(market->targets(service)); ++after) {
            // The first, the middle and the last stock of each pass.
            if (by_stock && after % small_market % (small_market / 2) != 0) continue;
            if (after == 0) spoil(service, Misbehaviour::refuse, {});
            for (int way = static_cast<int>(Misbehaviour::reset); way <= last_way; ++way) {
                if (!can_spoil(service, Misbehaviour{way})) continue;
                spoil(service, Misbehaviour{way}, {.after = after, .times = 1});
                spoil(service, Misbehaviour{way}, {.after = after});
            }
        }
    }
    print_figure("runs with a fault", runs);
    print_figure("of them told the user", told_runs);
}

TEST_P(ServiceTrial, UntidyRepliesPassWithoutAWord) {
    // A round number, so that every paged list ends with a full page.
    std::vector<MadeUpStock> stocks = made_up_market(market_size() == large_market ? 300 : 6);
    // Their top-ten holders stay: a stock without them has not been fetched, as the spoils try.
    for (const auto& [stock, others] :
         {std::pair{0, R"("xsjj":[],"zlcc":[],"gdrs":[])"},
          {1, R"("xsjj":null,"zlcc":[null],"gdrs":[{"gdrs":null}])"}}) {
        const std::string& research = stocks[stock].research;
        const std::size_t holders = find_text(research, R"("sdltgd":)");
        stocks[stock].research =
            research.substr(holders, find_text(research, R"(,"xsjj":)") - holders) + "," + others;
    }
    stocks[2].cost = R"("TotalScore":null,"JGCYD":null,"ZLCB":null)";
    stocks[2].forecast = R"("thisYearEps":null)";
    stocks[2].preview = R"("ndate":null,"forecastl":null,"increaset":null)";
    stocks[2].holder_count = R"("HolderNum":null,"NoticeDate":null)";
    stocks[3].business = "一\t二";
    stocks[3].name = "样\t例";
    open_with(stocks, {.repeat_last_page = false});
    for (const Service service : all_services)
        market->tamper(service, [](HttpReply& reply) { reply.chunked = true; });

    EXPECT_FALSE(run());
    EXPECT_EQ(new_lines().size(), stocks.size());
    for (const auto& [code, lines] : new_lines())
        EXPECT_FALSE(says(join_text(lines, ""), "|old|")) << code;
}

class CostListTrial : public ServiceTrial {};

TEST_P(CostListTrial, TwoServicesThatDifferByAStockHarmNoLine) {
    open_with(made_up_market(market_size()));
    ASSERT_FALSE(run());
    const LinesByStock right = new_lines();

    market->misbehave(Service::quote_list, Misbehaviour::total_too_low);
    expect_the_rule_to_hold(run(), right);
    for (int stock = 0; stock < market_size() - 1; ++stock)
        EXPECT_TRUE(new_lines()[code(stock)] == right.at(code(stock)));

    market->misbehave(Service::quote_list, Misbehaviour::total_too_high);
    expect_the_rule_to_hold(run(), right);
}

// The places in the table of the collectors that need all these services.
auto collectors_asking(std::vector<Service> services) {
    std::vector<std::size_t> places;
    for (std::size_t place = 0; place < all_collectors().size(); ++place) {
        if (std::ranges::includes(all_collectors()[place].services, services))
            places.push_back(place);
    }
    return testing::ValuesIn(places);
}

INSTANTIATE_TEST_SUITE_P(Collectors, ServiceTrial, collectors_asking({}));
INSTANTIATE_TEST_SUITE_P(Collectors, CostListTrial,
                         collectors_asking({Service::quote_list, Service::data_centre}));

}  // namespace
}  // namespace corvanta
