#include <gtest/gtest.h>

#include "end_to_end/small_market.h"
#include "platform/text.h"
#include "support/program_user.h"
#include "support/test_window.h"

namespace corvanta {
namespace {

using Lines = std::vector<std::string>;
// By file name, in the order in which a run writes them.
using ItemFiles = std::vector<std::pair<std::wstring, Lines>>;

constexpr const wchar_t* extern_file = L"extern_user.txt";
constexpr const wchar_t* profit_gap_file = L"利润断层.txt";

// Numbers next to the program's own, and its numbers in other fields. The last line has no end.
const std::string users_lines =
    "1|610003|11|自己的笔记|1\r\n"
    "0|010001|200|1|201\r\n"
    "0|010001|4|億|3|\n"
    "1|610003|5|不是利润断层|0\r\n"
    "0|310002|236|233|7";

const std::string outdated_lines =
    "0|010001|1|旧的主营业务|0.000\r\n"
    "1|610009|3|已退市\r\n"
    "0|010001|210|旧的第十名|1\r\n"
    "1|610003|235|9|9\r\n";

const Lines main_cost = {
    "0|010001|3|行业内:85分,机构参与度为:45.67%, 属于[高度控盘],"
    "最近1日主力成本:12.30元,最近20日成本11.46元,最近60日成本10.00元",
    "0|310002|3|行业内:60.5分,机构参与度为:-%, 属于[不控盘],"
    "最近1日主力成本:0.13元,最近20日成本-元,最近60日成本1234.50元",
    "1|610003|3|行业内:70分,机构参与度为:20%, 属于[轻度控盘],"
    "最近1日主力成本:5.00元,最近20日成本6.00元,最近60日成本7.00元",
    "|810004|3|行业内:50分,机构参与度为:100%, 属于[完全控盘],"
    "最近1日主力成本:1.00元,最近20日成本2.00元,最近60日成本3.00元",
};

const Lines top_holders = {
    "0|010001|201|虚构甲|12345.68",
    "0|010001|202|虚构乙|0.5",
    "0|010001|203|虚构丙|4",
    "0|310002|201|億｜誠 \"丁\"|0",
    "|810004|201|虚构戊|1",
    "0|010001|211|增加 123.46万股 5.5%|6.77%",
    "0|010001|212|减少 -2万股 -80%|0.01%",
    "0|010001|213|不变|--",
    "0|310002|211|新进|2%",
    "|810004|211||100%",
};

const Lines lock_ups = {
    "0|010001|221|2021-01-15|0.000",
    "0|010001|222|35.78万|0.000",
    "0|310002|221|该公司暂无限售解禁|0.000",
    "0|310002|222||0.000",
    "1|610003|221|该公司暂无限售解禁|0.000",
    "1|610003|222||0.000",
    "|810004|221|该公司暂无限售解禁|0.000",
    "|810004|222||0.000",
    "0|010001|223|1.2%|0.000",
    "0|010001|224|首发限售|0.000",
    "0|310002|223|--|0.000",
    "0|310002|224|--|0.000",
    "1|610003|223||0.000",
    "1|610003|224||0.000",
    "|810004|223||0.000",
    "|810004|224||0.000",
};

const Lines institutions = {
    "0|010001|225|88000000|0.000", "0|010001|226|42|0.000", "0|310002|225||0.000",
    "0|310002|226||0.000",         "1|610003|225||0.000",   "1|610003|226||0.000",
    "|810004|225||0.000",          "|810004|226||0.000",    "0|010001|227|12.5%|0.000",
    "0|010001|228|10.25%|0.000",   "0|310002|227||0.000",   "0|310002|228||0.000",
    "1|610003|227||0.000",         "1|610003|228||0.000",   "|810004|227||0.000",
    "|810004|228||0.000",
};

const Lines holder_figures = {
    "0|010001|229|3.21万|0.000", "0|010001|230|5432|0.000", "0|310002|229|--|0.000",
    "0|310002|230|--|0.000",     "1|610003|229||0.000",     "1|610003|230||0.000",
    "|810004|229||0.000",        "|810004|230||0.000",      "0|010001|231|12.80|0.000",
    "0|010001|232|较集中|0.000", "0|310002|231|3.05|0.000", "0|310002|232|--|0.000",
    "1|610003|231||0.000",       "1|610003|232||0.000",     "|810004|231||0.000",
    "|810004|232||0.000",
};

// Announced on a Saturday, a Sunday and a Friday.
const Lines profit_gaps = {
    "0|010001||20200420|20",
    "0|310002||20200420|-10",
    "1|610003||20200417|40",
};

const Lines forecasts = {
    "0|010001|233|1.2346|1.235", "0|310002|233|-0.0125|-0.013",
    "|810004|233|1|1",           "0|010001|234|2.0005|2",
    "0|310002|234|-|0",          "|810004|234|2|2",
    "0|010001|235|0.5|0.5",      "0|310002|235|-|0",
    "|810004|235|3|3",
};

// The lines of the items whose source or settings differ between the two runs.
struct VaryingLines {
    Lines business, concepts, previews, holder_numbers;
    int message_boxes = 0;
};

const VaryingLines first_run = {
    .business = {"0|010001|1|纸鸢的 研发 和销售|0.000", "0|310002|1|沙漏｜億万刻度|0.000",
                 "1|610003|1|风铃|0.000", "0|810004|1|罗盘|0.000"},
    .concepts = {"0|010001|2|虚构能源,纸鸢概念,|0.000", "0|310002|2|样例億,样例誠,|0.000",
                 "0|810004|2|罗盘概念,|0.000"},
    .previews = {"0|010001|7|1.23亿～2.5亿,5～20%,-9877万,预增",
                 "0|310002|7|-123万～1万,-20～-10%,1234,略减", "1|610003|7|-～10万,40～-%,0,续盈"},
    .holder_numbers =
        {"0|010001|8|12345,12745,-400,-3.14,8.50,20200331,20191231,12.35,1,9876.54,20",
         "1|610003|8|800,-,-,-,,20200331,,-,0.01,0.02,0"},
    .message_boxes = 1,  // the concept page of 610003 has no text
};

const VaryingLines second_run = {
    .business = {"0|010001|1|纸鸢的研发 和销售", "0|310002|1|沙漏｜億万刻度", "1|610003|1|风铃",
                 "|810004|1|罗盘"},
    .concepts = {"0|010001|2|虚构能源,纸鸢概念", "0|310002|2|样例億,样例誠", "|810004|2|罗盘概念"},
    .previews = {"0|010001|7|20200418|5～20%,预增", "0|310002|7|20200419|-20～-10%,略减",
                 "1|610003|7|20200417|40～-%,续盈"},
    .holder_numbers = {"0|010001|8|20200415|12345,20", "1|610003|8|20200430|800,0"},
    .message_boxes = 1,  // nor has the search any board of 610003
};

ItemFiles item_files(const VaryingLines& run) {
    return {{L"主营业务.txt", run.business},
            {L"概念题材.txt", run.concepts},
            {L"主控成本.txt", main_cost},
            {L"流通股东(指标).txt", top_holders},
            {L"流通股东(限售解禁).txt", lock_ups},
            {L"流通股东(机构持股).txt", institutions},
            {L"流通股东(股东户数).txt", holder_figures},
            {profit_gap_file, profit_gaps},
            {L"盈利预测.txt", forecasts},
            {L"业绩预告.txt", run.previews},
            {L"股东户数.txt", run.holder_numbers}};
}

// GoogleTest shows a difference line by line, and Chinese only when it is UTF-8.
std::string readable(std::string_view text) {
    return utf16_to_text(text_to_utf16(text), CP_UTF8);
}

class MainJob : public testing::Test {
protected:
    MainJob() {
        copy_examples(folder, market);
        folder.write(extern_file, outdated_lines + users_lines);
    }

    void expect_a_whole_run(ProgramUser& user, const VaryingLines& lines) {
        const ItemFiles files = item_files(lines);
        for (const auto& [name, unused] : files)
            DeleteFileW((folder / name).c_str());

        const RunSeen seen = user.collect();
        ASSERT_TRUE(seen.ended);
        EXPECT_EQ(seen.message_boxes, lines.message_boxes);
        EXPECT_GT(seen.notices, 0);
        EXPECT_EQ(market.rejected(), Lines{});

        // The user's last line has no line end until the first update gives it one.
        std::string all_lines = users_lines + "\r\n";
        for (const auto& [name, item_lines] : files) {
            const std::string text = join_text(item_lines, crlf) + "\r\n";
            EXPECT_EQ(readable(folder.read(name)), readable(text));
            if (name != profit_gap_file) all_lines += text;
        }
        EXPECT_EQ(readable(folder.read(extern_file)), readable(all_lines));
    }

    void set(const wchar_t* item, const wchar_t* key, const wchar_t* value) {
        ASSERT_TRUE(WritePrivateProfileStringW(item, key, value, (folder / L"sc.ini").c_str()));
    }

    StandInMarket market{small_market()};
    ScratchFolder folder;
};

TEST_F(MainJob, CollectsEveryItemTwiceAndKeepsTheUsersOwnLines) {
    ProgramUser user(folder);
    user.toggle_auto_update();
    user.toggle_select_all();
    user.choose_source(1, TextSource::company_pages);
    user.choose_source(2, TextSource::company_pages);
    ASSERT_NO_FATAL_FAILURE(expect_a_whole_run(user, first_run));
    EXPECT_EQ(market.targets(Service::stock_search), Lines{});

    set(L"业绩预告", L"YJYG", L"2,4");
    set(L"业绩预告", L"日期", L"真");
    set(L"股东户数", L"GDHS", L"1,11");
    set(L"股东户数", L"日期", L"真");
    // The run has unchecked the rows and left this box checked.
    user.toggle_select_all();
    user.toggle_select_all();
    user.choose_source(1, TextSource::stock_search);
    user.choose_source(2, TextSource::stock_search);
    expect_a_whole_run(user, second_run);

    EXPECT_EQ(user.leave(), 0u);
}

TEST_F(MainJob, TheProcessEndsCleanlyOverARequestThatIsLeftBehind) {
    market.tamper(Service::holder_count,
                  [](HttpReply& reply) { reply.fault = HttpFault::stalled_body; });
    ProgramUser user(folder);
    user.toggle_auto_update();
    user.toggle_row(8);
    user.press_start();
    ASSERT_TRUE(pump_until([&] { return market.request_count() > 0; }));
    EXPECT_EQ(user.leave(), 0u);
    EXPECT_EQ(folder.read(extern_file), outdated_lines + users_lines);
}

}  // namespace
}  // namespace corvanta
