// Each service fails in each way under an item that needs it.

#include <algorithm>

#include "platform/text.h"
#include "support/program_user.h"
#include "trial.h"

namespace corvanta {
namespace {

using Lines = std::vector<std::string>;

// More than one page of every paged list.
constexpr int market_size = 130;

struct Use {
    const char* name;
    WebService service;
    int row;
    int data_number;
    std::optional<TextSource> source;
};

void PrintTo(const Use& use, std::ostream* out) {
    *out << use.name;
}

const Use list_uses[] = {
    {"QuoteListForBusiness", WebService::quote_list, 1, 1, TextSource::company_pages},
    {"QuoteListForCosts", WebService::quote_list, 3, 3},
    {"StockSearch", WebService::stock_search, 2, 2, TextSource::stock_search},
    {"DataCentreForCosts", WebService::data_centre, 3, 3},
    {"DataCentreForHolders", WebService::data_centre, 4, 201},
    {"DataCentreForPreviews", WebService::data_centre, 7, 7},
    {"AnalystForecast", WebService::analyst_forecast, 6, 233},
    {"HolderCount", WebService::holder_count, 8, 8},
};

const Use stock_uses[] = {
    {"CompanyPages", WebService::company_profile, 1, 1, TextSource::company_pages},
    {"ConceptPages", WebService::company_profile, 2, 2, TextSource::company_pages},
    {"ShareholderResearch", WebService::shareholder_research, 4, 201},
};

Lines sorted_lines(std::string_view text) {
    Lines lines = split_text(text, crlf);
    std::erase(lines, "");
    std::ranges::sort(lines);
    return lines;
}

class ServiceTrial : public testing::TestWithParam<Use> {
protected:
    void SetUp() override {
        copy_examples(folder, market);
        for (const MadeUpStock& stock : market.stocks()) {
            old_file += old_line(stock.code) + "\r\n0|" + stock.code + "|99|自己的|1\r\n";
        }
        ASSERT_EQ(run().message_boxes, 0);
        sound_lines = sorted_lines(folder.read(extern_file));
        const Lines targets = market.targets(use.service);
        sound_requests = targets.size();
        for (int request = 0; request < std::ssize(targets); ++request) {
            if (!contains_text(targets[request], "=" + std::to_string(market_size + 1) + "&"))
                needed_requests.push_back(request);
        }
        ASSERT_TRUE(sound_lines != sorted_lines(old_file));
    }

    void TearDown() override { print_figure("runs with a fault", runs - 1); }

    std::string old_line(const std::string& code) const {
        return "0|" + code + "|" + std::to_string(use.data_number) + "|旧的|1";
    }

    RunSeen run() {
        ++runs;
        folder.write(extern_file, old_file);
        ProgramUser user(folder);
        user.toggle_auto_update();
        user.toggle_row(use.row);
        if (use.source) user.choose_source(use.row, *use.source);
        const RunSeen seen = user.collect();
        market.behave();
        EXPECT_TRUE(seen.ended);
        EXPECT_EQ(user.leave(), 0u);
        return seen;
    }

    void expect_the_item_to_fail(Misbehaviour how, int after = 0) {
        SCOPED_TRACE(testing::Message() << "fault " << static_cast<int>(how) << " after " << after);
        market.misbehave(use.service, how, {.after = after});
        const RunSeen seen = run();
        EXPECT_EQ(seen.notices, 0);
        EXPECT_EQ(seen.message_boxes, 1);
        EXPECT_TRUE(folder.read(extern_file) == old_file);
    }

    void expect_one_stock_to_fail(Misbehaviour how) {
        const std::string& code = dice.one_of(market.stocks()).code;
        const int pass = dice.below(sound_requests / market_size);
        SCOPED_TRACE(testing::Message() << "fault " << static_cast<int>(how) << " for " << code);
        market.misbehave(use.service, how, {.only = code, .after = pass, .times = 1});
        EXPECT_EQ(run().message_boxes, 1);

        Lines expected = sound_lines;
        std::erase_if(expected, [&](const std::string& line) {
            const Lines fields = split_text(line, "|");
            return fields[1] == code && fields[2] != "99";
        });
        expected.push_back(old_line(code));
        std::ranges::sort(expected);
        EXPECT_TRUE(sorted_lines(folder.read(extern_file)) == expected);
    }

    const Use& use = GetParam();
    StandInMarket market{made_up_market(market_size)};
    ScratchFolder folder;
    std::string old_file;
    Lines sound_lines;
    std::size_t sound_requests = 0;
    // All but those for the page behind the end of a list, which may fail.
    std::vector<int> needed_requests;
    int runs = 0;
    Dice dice;
};

class ListTrial : public ServiceTrial {};
class StockTrial : public ServiceTrial {};

TEST_P(ListTrial, AFaultFailsTheItem) {
    using enum Misbehaviour;
    expect_the_item_to_fail(refuse);
    for (const Misbehaviour how : {reset, hang, server_error, html_page, cut_body, cut_text}) {
        expect_the_item_to_fail(how, dice.one_of(needed_requests));
    }
    expect_the_item_to_fail(total_too_high);
    expect_the_item_to_fail(total_too_low);
}

TEST_P(StockTrial, AFaultFailsItsStockOrTheItem) {
    using enum Misbehaviour;
    for (const Misbehaviour how : {refuse, reset, server_error, html_page, cut_body}) {
        expect_the_item_to_fail(how);
    }
    for (const Misbehaviour how : {reset, hang, server_error, cut_body}) {
        expect_one_stock_to_fail(how);
    }
    // One foreign page cannot be told from the page of a company that has no text.
    if (use.service == WebService::company_profile) return;
    for (const Misbehaviour how : {html_page, cut_text})
        expect_one_stock_to_fail(how);
}

INSTANTIATE_TEST_SUITE_P(Services, ListTrial, testing::ValuesIn(list_uses),
                         testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(Services, StockTrial, testing::ValuesIn(stock_uses),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace corvanta
