// Runs in which a service fails.
#include "collect/collector.h"
#include "support/collection_fixture.h"
#include "support/swapped_import.h"

extern "C" decltype(&CLSIDFromProgID) __imp_CLSIDFromProgID;

namespace corvanta {
namespace {

StandInMarket::Tamperer replacing(std::string wanted, std::string replacement) {
    return [=](HttpReply& reply) { reply.body = replace_text(reply.body, wanted, replacement); };
}

class CollectionFailureTest : public CollectionTest {
protected:
    void expect_failure(Item item, int entry, std::string_view why) {
        const std::string message = collect(item, entry);
        EXPECT_TRUE(says(message, std::string(item_info(item).name) + "采集失败"));
        EXPECT_TRUE(says(message, why));
        EXPECT_EQ(notices, Texts{});
        EXPECT_EQ(status(item), "");
        EXPECT_TRUE(program->data.ItemList.listview_row_checked(item_row(item)));
        const ComboBox* box = source_box(collection(), item);
        EXPECT_TRUE(!box || box->element_visible());
        EXPECT_EQ(collection().StartButton.text_button_text(), "开 始");
        EXPECT_EQ(folder.names(),
                  (std::vector<std::wstring>{L"extern_user.txt", L"sc.ini", L"数据号.txt"}));
        EXPECT_EQ(extern_text(), old_text);
        market->behave();
    }
};

TEST_F(CollectionFailureTest, AFailedTotalListOrPageFailsTheItem) {
    open();
    struct Source {
        Item item;
        int entry;
        Service service;
        std::vector<int> needed_requests;  // from 0
    };
    const Source sources[] = {
        {Item::main_business, 2, Service::quote_list, {0, 1}},
        {Item::concepts, 3, Service::stock_search, {0, 1}},
        {Item::main_cost, any_entry, Service::data_centre, {0}},
        {Item::float_holders, any_entry, Service::data_centre, {0, 2}},
        {Item::profit_gap, any_entry, Service::data_centre, {0, 1, 2}},
        {Item::eps_forecast, any_entry, Service::analyst_forecast, {0, 1, 2}},
        {Item::holder_numbers, any_entry, Service::holder_count, {0, 1, 2}},
    };
    for (const auto& [item, entry, service, requests] : sources) {
        for (const int sound : requests) {
            for (const Misbehaviour how : {Misbehaviour::html_page, Misbehaviour::error_object}) {
                SCOPED_TRACE(testing::Message() << "row " << item_row(item) << ", request " << sound
                                                << ", fault " << static_cast<int>(how));
                market->misbehave(service, how, {.after = sound, .times = 1});
                expect_failure(item, entry, "原有数据未改动");
            }
        }
    }
}

TEST_F(CollectionFailureTest, EveryKindOfFailedRequestIsNamed) {
    open();
    collection().timing.request_timeout_seconds = 2;
    const std::pair<Misbehaviour, const char*> cases[] = {
        {Misbehaviour::refuse, "无法连接"},
        {Misbehaviour::reset, "没有完整应答"},
        {Misbehaviour::hang, "没有完整应答"},
        {Misbehaviour::cut_body, "没有完整应答"},
        {Misbehaviour::server_error, "返回状态 500"},
        {Misbehaviour::cut_text, "返回的内容无法识别"},
    };
    for (const auto& [how, why] : cases) {
        SCOPED_TRACE(static_cast<int>(how));
        market->misbehave(Service::analyst_forecast, how);
        expect_failure(Item::eps_forecast, any_entry, std::string("analyst_forecast ") + why);
    }
    // A name that no name server knows.
    replace_in_settings(market->address(Service::analyst_forecast), "http://stand-in.invalid");
    expect_failure(Item::eps_forecast, any_entry, "analyst_forecast 无法连接");
}

// The cost needs the quote list first, whose request must not go out either.
TEST_F(CollectionFailureTest, AnAddressThatIsNoneFailsBeforeAnyRequest) {
    open();
    const std::string address = market->address(Service::data_centre);
    const std::string port = address.substr(address.rfind(':') + 1);
    std::string written = address;
    const auto write = [&](const std::string& next) {
        replace_in_settings("data_centre=" + written, "data_centre=" + next);
        written = next;
    };
    const std::string scheme = "须以 http:// 或 https:// 开头";
    const std::string blank = "其中有空格";
    const std::string user_name = "不能含有用户名";
    const std::string port_fault = "端口须是 1 到 65535 的数字";
    const std::string host = "主机名无效";
    const std::pair<std::string, std::string> cases[] = {
        {"127.0.0.1:" + port, scheme},
        {"ftp://127.0.0.1:" + port, scheme},
        {"http://127.0.0.1 :" + port, blank},
        {"http://127.0.0.1:\t" + port, blank},
        {"http://127.0.0.1　:" + port, blank},
        {"http://user@127.0.0.1:" + port, user_name},
        {"https://user:secret@127.0.0.1:" + port + "/", user_name},
        {"http://127.0.0.1:99999", port_fault},
        {"http://127.0.0.1:0", port_fault},
        {"http://127.0.0.1:", port_fault},
        {"http://127.0.0.1:" + port + "x", port_fault},
        {"http://127.0.0.1：" + port, host},
        {"http://:" + port, host},
        {"http:///", host},
        {"http://127.0.0.1:" + port + "?a=1", "主机名后不能有“?”"},
        {"http://127.0.0.1#top", "主机名后不能有“#”"},
        {"http://127.0.0.1:" + port + "\\api", "主机名后不能有“\\”，请改用“/”"},
        // Its second byte is a backslash.
        {"http://乗.cn:" + port, host},
    };
    for (const auto& [wrong, why] : cases) {
        SCOPED_TRACE(wrong);
        write(wrong);
        expect_failure(Item::main_cost, any_entry,
                       "sc.ini 的 [services] 中 data_centre 的地址无效：" + why + "。");
    }
    EXPECT_EQ(market->request_count(), 0u);
    for (const std::string& sound :
         Texts{"HTTP://127.0.0.1:" + port + "/", address + "/", "http://127.0.0.1:0" + port}) {
        write(sound);
        EXPECT_EQ(collect(Item::main_cost, any_entry), "") << sound;
    }
}

TEST_F(CollectionFailureTest, AMissingScriptComponentSaysWhereToAddIt) {
    open();
    static const auto real_call = __imp_CLSIDFromProgID;
    const SwappedImport without_script(__imp_CLSIDFromProgID, [](LPCOLESTR name, LPCLSID id) {
        return std::wstring_view(name) == L"VBScript.RegExp" ? REGDB_E_CLASSNOTREG
                                                             : real_call(name, id);
    });
    expect_failure(Item::main_cost, any_entry, "VBScript 组件，可在 Windows 的“可选功能”中添加");
}

TEST_F(CollectionFailureTest, TheRunGoesOnAndOneMessageNamesEachFailedItem) {
    open();
    market->misbehave(Service::quote_list, Misbehaviour::server_error);
    const Texts message =
        split_text(collect({Item::main_cost, Item::float_holders, Item::holder_numbers}), crlf);
    ASSERT_EQ(message.size(), 2u);
    EXPECT_TRUE(says(message[0], "主控成本采集失败"));
    EXPECT_TRUE(says(message[1], "流通股东采集失败"));
    EXPECT_EQ(checked_items(), "00110000");
    EXPECT_EQ(ages(3) + ages(8), "ooonnn");
}

// The last page holds one record, so that a repeat of it would just make up the total.
TEST_F(CollectionFailureTest, ACountThatMissesTheTotalFailsTheItem) {
    open(101);
    const std::tuple<Item, int, Service> sources[] = {
        {Item::concepts, 2, Service::quote_list},
        {Item::main_business, 3, Service::stock_search},
        {Item::main_cost, any_entry, Service::quote_list},
        {Item::float_holders, any_entry, Service::quote_list},
        {Item::eps_forecast, any_entry, Service::analyst_forecast},
        {Item::earnings_preview, any_entry, Service::data_centre},
        {Item::holder_numbers, any_entry, Service::holder_count},
    };
    for (const auto& [item, entry, service] : sources) {
        SCOPED_TRACE(item_row(item));
        market->misbehave(service, Misbehaviour::total_too_high);
        expect_failure(item, entry, "收到 101 条记录");
    }
}

TEST_F(CollectionFailureTest, AnEmptyLastPageFailsTheItem) {
    open(51);
    const FaultScope last_page{.after = 1, .times = 1};
    market->misbehave(Service::data_centre, Misbehaviour::empty_page, last_page);
    expect_failure(Item::earnings_preview, any_entry, "最后一页");
    market->misbehave(Service::holder_count, Misbehaviour::error_object, last_page);
    expect_failure(Item::holder_numbers, any_entry, "无法识别");
}

struct Fault {
    Service service;
    Misbehaviour how;
    FaultScope scope = {};
};

// A list that may lack stocks, and how many of them keep their old lines.
struct DoubtfulList {
    const char* name;
    Item item;
    int entry;
    int number;
    std::vector<Fault> faults;
    int missed;
};

void PrintTo(const DoubtfulList& list, std::ostream* out) {
    *out << list.name;
}

class DoubtfulListTest : public CollectionTest, public testing::WithParamInterface<DoubtfulList> {};

TEST_P(DoubtfulListTest, OnlyAWholeListTakesTheLinesOfStocksThatItLacks) {
    constexpr int stocks = 104;
    open(stocks);
    const auto& [name, item, entry, number, faults, missed] = GetParam();
    folder.write(L"extern_user.txt", old_text + "0|000999|" + std::to_string(number) + "|old|0");
    for (const auto& [service, how, scope] : faults)
        market->misbehave(service, how, scope);
    EXPECT_TRUE(says(collect(item, entry), "其余股票的原有数据已保留"));
    EXPECT_EQ(ages(number), std::string(missed + 1, 'o') + std::string(stocks - missed, 'n'));

    market->behave();
    EXPECT_EQ(collect(item, entry), "");
    EXPECT_EQ(ages(number), std::string(stocks, 'n'));
}

using enum Misbehaviour;
using enum Service;
constexpr FaultScope second{.after = 1, .times = 1};

// In the cases of one pass among several, only that pass misses a stock.
INSTANTIATE_TEST_SUITE_P(
    Lists, DoubtfulListTest,
    testing::ValuesIn(std::vector<DoubtfulList>{
        // A page across the end of a list brings another stock.
        {"QuotesAcrossTheEnd", Item::concepts, 2, 2, {{quote_list, total_too_low}}, 1},
        {"CostsAcrossTheEnd", Item::main_cost, any_entry, 3, {{quote_list, total_too_low}}, 1},
        {"OnePassAcrossTheEnd",
         Item::float_holders,
         any_entry,
         211,
         {{quote_list, total_too_low, second}},
         1},
        {"CountsAcrossTheEnd",
         Item::holder_numbers,
         any_entry,
         8,
         {{holder_count, total_too_low}},
         4},
        // A code is damaged, or comes twice.
        {"RepeatedCost", Item::main_cost, any_entry, 3, {{data_centre, doubled_record}}, 1},
        {"LostCost", Item::main_cost, any_entry, 3, {{data_centre, lost_code}}, 1},
        {"LostForecast",
         Item::eps_forecast,
         any_entry,
         233,
         {{analyst_forecast, lost_code, {.after = 7, .times = 1}}},
         1},
        {"OverlappingForecast",
         Item::eps_forecast,
         any_entry,
         233,
         {{analyst_forecast, overlapping_page, second}},
         1},
        {"ShortPreviewPage",
         Item::earnings_preview,
         any_entry,
         7,
         {{data_centre, short_page, second}},
         1},
        // A page behind a total that is too low fails, or is a throttled one.
        {"FailedCostPage", Item::main_cost, any_entry, 3, {{data_centre, error_object, second}}, 0},
        {"SearchOfWholePages", Item::concepts, 3, 2, {{stock_search, total_of_whole_pages}}, 0},
        {"ForecastOfWholePages",
         Item::eps_forecast,
         any_entry,
         233,
         {{analyst_forecast, total_of_whole_pages}},
         0},
        {"ThrottledSearchPage",
         Item::concepts,
         3,
         2,
         {{stock_search, total_of_whole_pages},
          {stock_search, error_object, {.only = "PageIndex=2&"}}},
         4},
    }),
    [](const testing::TestParamInfo<DoubtfulList>& info) { return info.param.name; });

TEST_F(CollectionFailureTest, PagingEndsOnAnEmptyPage) {
    open(made_up_market(3), {.repeat_last_page = false});
    market->misbehave(Service::stock_search, Misbehaviour::total_too_high);
    expect_failure(Item::concepts, 3, "收到 3 条记录，与总数 4 不符");
    EXPECT_EQ(market->targets(Service::stock_search).size(), 3u);
}

// The search may end its list with a reply of its own kind whose list is null, but no other value
// stands for the end.
TEST_F(CollectionFailureTest, TheSearchEndsOnlyOnAnEndPageOfItsOwnKind) {
    constexpr int stocks = 100;  // a whole page, after which comes the end page
    open(stocks);
    const std::pair<const char*, bool> ends[] = {
        {R"(,"Data":null)", true},  {"", true},
        {R"(,"Data":"")", false},   {R"(,"Data":{})", false},
        {R"(,"Data":0)", false},    {R"(,"Data":"null")", false},
        {R"(,"Data":false)", false}};
    for (const auto& [data, whole] : ends) {
        SCOPED_TRACE(data);
        market->tamper(Service::stock_search,
                       [data](HttpReply& reply) {
                           reply.body =
                               R"({"TotalCount":100)" + std::string(data) + R"(,"Status":0})";
                       },
                       {.only = "PageIndex=2&"});
        folder.write(L"extern_user.txt", old_text + "0|000999|2|old|0");
        const std::string message = collect(Item::concepts, 3);
        market->behave();
        EXPECT_EQ(says(message, "其余股票的原有数据已保留"), !whole);
        EXPECT_EQ(ages(2), std::string(whole ? 0 : 1, 'o') + std::string(stocks, 'n'));
    }
}

TEST_F(CollectionFailureTest, ATotalThatIsNotDigitsNeverReachesAUrl) {
    open();
    market->tamper(Service::quote_list, [](HttpReply& reply) { reply.body = "total:3&x=1}"; });
    expect_failure(Item::main_cost, any_entry, "无法识别");
    market->tamper(Service::holder_count, replacing("\"pages\":1", "\"pages\":\"1&x=1\""));
    expect_failure(Item::holder_numbers, any_entry, "无法识别");
    EXPECT_EQ(market->request_count(), 2u);
}

TEST_F(CollectionFailureTest, AnItemFailsWhenNoStockCanBeHad) {
    open();
    market->misbehave(Service::shareholder_research, Misbehaviour::html_page);
    expect_failure(Item::float_holders, any_entry, "3 只股票未能获取");
    market->misbehave(Service::company_profile, Misbehaviour::server_error);
    expect_failure(Item::concepts, 2, "3 只股票未能获取");
    market->misbehave(Service::company_profile, Misbehaviour::html_page);
    expect_failure(Item::main_business, 2, "company_profile 返回的内容无法识别");
}

TEST_F(CollectionFailureTest, APlausibleReplyWithoutTheStocksDataIsAFailedStock) {
    open();
    using enum Misbehaviour;
    const std::tuple<Item, int, int, Service, Misbehaviour> cases[] = {
        {Item::float_holders, any_entry, 201, Service::shareholder_research, error_object},
        {Item::main_business, 2, 1, Service::company_profile, html_page},
        {Item::concepts, 2, 2, Service::company_profile, cut_chunks},
    };
    for (const auto& [item, entry, number, service, how] : cases) {
        market->behave();
        market->misbehave(service, how, {.only = code(1)});
        EXPECT_TRUE(says(collect(item, entry), "1 只股票未能获取")) << number;
        EXPECT_EQ(ages(number), "onn") << number;
    }
}

// A reply of its own kind that says nothing of the stock brings no record, as a page without text.
TEST_F(CollectionFailureTest, AnEmptyTextOrHolderListIsAStockNotFetched) {
    open();
    const MadeUpStock& stock = market->stocks()[1];
    const std::string business = R"("MAINBUSIN":")" + stock.business + "\"";
    const std::string boards = R"("BK":")" + join_text(stock.concepts, " ") + "\"";
    const std::string no_tags = R"(<html><body><ul><li><a tag=" ">一</a></li></ul></body></html>)";
    const struct {
        Item item;
        int entry;
        std::array<int, 2> numbers;
        Service service;
        std::string wanted;  // in the sound reply; the whole of it when empty
        std::string replacement;
    } cases[] = {
        {Item::main_business, 3, {1, 1}, Service::stock_search, business, R"("MAINBUSIN":"")"},
        {Item::main_business, 3, {1, 1}, Service::stock_search, business, R"("MAINBUSIN":null)"},
        {Item::main_business, 3, {1, 1}, Service::stock_search, business, R"("MAINBUSIN":" \t　")"},
        {Item::concepts, 3, {2, 2}, Service::stock_search, boards, R"("BK":"")"},
        {Item::concepts, 3, {2, 2}, Service::stock_search, boards, R"("BK":"  ")"},
        {Item::concepts, 2, {2, 2}, Service::company_profile, "", no_tags},
        {Item::float_holders,
         any_entry,
         {201, 211},
         Service::shareholder_research,
         "",
         R"({"sdltgd":[]})"},
        {Item::float_holders,
         any_entry,
         {201, 211},
         Service::shareholder_research,
         "",
         R"({"sdltgd":[{"rq":"2020-03-31","sdltgd":[]}],"gdrs":[]})"},
    };
    for (const auto& [item, entry, numbers, service, wanted, replacement] : cases) {
        SCOPED_TRACE(replacement);
        market->behave();
        if (wanted.empty()) {
            market->tamper(service, [=](HttpReply& reply) { reply.body = replacement; },
                           {.only = stock.code});
        } else {
            market->tamper(service, replacing(wanted, replacement));
        }
        EXPECT_TRUE(says(collect(item, entry), "1 只股票未能获取"));
        EXPECT_EQ(ages(numbers[0]) + ages(numbers[1]), "onnonn");
    }
}

TEST_F(CollectionFailureTest, AFailedStockKeepsItsOldLinesWhicheverPassFailed) {
    open();
    const Service research = Service::shareholder_research;
    market->misbehave(research, Misbehaviour::server_error, {.only = code(0), .times = 1});
    market->misbehave(research, Misbehaviour::cut_text, {.only = code(1), .after = 1});
    EXPECT_TRUE(says(collect({Item::float_holders}), "流通股东：2 只股票未能获取"));
    EXPECT_EQ(labels(), "[6/6]已完成：100%");
    EXPECT_EQ(ages(201) + ages(211) + ages(202), "oonoonn");
    EXPECT_EQ(extern_lines(202).at(0).at(1), code(2));

    market->misbehave(Service::company_profile, Misbehaviour::reset, {.only = code(1)});
    EXPECT_TRUE(says(collect(Item::main_business, 2), "1 只股票未能获取"));
    EXPECT_EQ(ages(1), "onn");
    EXPECT_FALSE(says(folder.read(L"主营业务.txt"), code(1)));
}

TEST_F(CollectionFailureTest, ACodeThatIsNotSixDigitsIsAFailedStock) {
    std::vector<MadeUpStock> stocks = made_up_market(3);
    stocks[0].code = "../a?b";
    open(stocks);
    const std::array<int, 3> runs[] = {{1, 2, 1}, {3, any_entry, 3}, {4, any_entry, 201}};
    for (const auto& [row, entry, number] : runs) {
        EXPECT_TRUE(says(collect(Item{row}, entry), "1 只股票未能获取，股票代码不是六位数字"));
        EXPECT_EQ(ages(number), "onn");
    }
    EXPECT_EQ(market->targets(Service::company_profile).size(), 2u);
    EXPECT_EQ(market->targets(Service::shareholder_research).size(), 4u);
}

TEST_F(CollectionFailureTest, AHolderListInCodePage936IsReadWhateverItsNames) {
    std::vector<MadeUpStock> stocks = made_up_market(2);
    stocks[0].name = "样例誠";  // ends in the byte of a backslash
    open(stocks);
    EXPECT_EQ(collect({Item::holder_numbers}), "");
    EXPECT_EQ(ages(8), "nn");
}

}  // namespace
}  // namespace corvanta
