/*
 * Pins the exact text, numbering and dates of the records that the collecting rules make from a
 * service's JSON, along with the helpers that read market digits, progress, quote lists and pages.
 * Most tests build a document from a string of members, wrap it in a RecordReader, pass that to a
 * rule and compare the record, often as one line joined by bars. A second result travels beside
 * the record: foreign() on the same reader tells that a value came in a form that cannot be read.
 * It has to be asked after the rule has run, and on a new reader for each check.
 */
#include <gtest/gtest.h>

#include "collect/items/concepts.h"
#include "collect/items/earnings_preview.h"
#include "collect/items/eps_forecast.h"
#include "collect/items/float_holders.h"
#include "collect/items/holder_numbers.h"
#include "collect/items/main_business.h"
#include "collect/items/main_cost.h"
#include "collect/items/profit_gap.h"
#include "collect/record_text.h"
#include "collect/sources.h"

namespace corvanta {
namespace {

using Pair = std::array<std::string, 2>;
using Triple = std::array<std::string, 3>;

// Takes the members without their outer braces, so an empty string gives an empty object. A failed
// parse marks the test as failed and prints the members, but the document is still returned and
// the test goes on.
JsonDocument object(const std::string& members) {
    JsonDocument document;
    EXPECT_TRUE(document.json_parse("{" + members + "}")) << members;
    return document;
}

// The JSON of a record that holds the value at the path, such as "zlcc[7].ccgs", and nothing else.
std::string json_at(std::string_view path, const std::string& value) {
    // Ends the recursion: once the path is used up, the value goes in as it was given, so a string
    // has to bring its own quotes.
    if (path.empty()) return value;
    const bool element = path.starts_with('[');
    // Takes one step off the path: an element runs to its "]", a name to the next "." or "[", or
    // to the end of the path when neither follows. "zlcc[7].ccgs" is taken apart as "zlcc", "[7]"
    // and "ccgs".
    const std::size_t end =
        element ? path.find(']') + 1 : std::min(path.find_first_of(".["), path.size());
    std::string_view rest = path.substr(end);
    if (rest.starts_with('.')) rest.remove_prefix(1);
    if (!element)
        return "{\"" + std::string(path.substr(0, end)) + "\":" + json_at(rest, value) + "}";
    std::string earlier;
    // Empty objects fill the places before the wanted element, so that "[7]" puts seven of them in
    // front and the value lands at index 7. The conversion stops at the "]", so the rest of the
    // path does no harm to the number.
    for (int index = std::stoi(std::string(path.substr(1))); index > 0; --index)
        earlier += "{},";
    return "[" + earlier + json_at(rest, value) + "]";
}

// Puts the five fields of a record into one string for comparison. An empty field leaves two bars
// side by side, so "0|000001||20200417|" has neither a data number nor a text.
std::string line(const DataRecord& record) {
    return record.market + "|" + record.code + "|" + record.data_number + "|" + record.date + "|" +
           record.text;
}

// Ends each record with a line break, so that the number and order of the records are compared
// too, and no records give an empty string.
std::string lines(const StockRecords& records) {
    std::string text;
    for (const DataRecord& record : records)
        text += line(record) + "\n";
    return text;
}

TEST(Rules, MarketDigit) {
    // The two digits part ways for 200002, which has the market digit 0 but no digit for the
    // search. 830006 has neither, and both functions answer with an empty string.
    const Triple cases[] = {{"600000", "1", "1"}, {"900901", "1", "1"}, {"000001", "0", "0"},
                            {"300502", "0", "0"}, {"200002", "0", ""},  {"830006", "", ""}};
    for (const auto& [code, digit, search_digit] : cases) {
        EXPECT_EQ(market_digit(code), digit) << code;
        EXPECT_EQ(search_market_digit(code), search_digit) << code;
    }
}

TEST(Rules, ProgressIsRaisedBelowTen) {
    // Shares of ten percent and above are rounded: 2 of 7 is 28.57 and gives 29. Below ten the
    // result is lifted, so that 1 of 400, a quarter of a percent, shows 1, and 36 of 400, exactly
    // 9, shows 10. A total of 0 gives 0 and must not be divided by.
    const std::array<int, 3> cases[] = {{1, 7, 14},    {2, 7, 29},    {7, 7, 100},   {1, 400, 1},
                                        {36, 400, 10}, {38, 400, 10}, {40, 400, 10}, {0, 0, 0}};
    for (const auto& [done, total, percent] : cases)
        EXPECT_EQ(progress_percent(done, total), percent) << done << "/" << total;
}

TEST(Rules, QuoteListGivesOnlyWholeRecords) {
    // Opens the quote of a record but leaves it open, so that each caller decides whether the
    // record is closed. The start holds a comma of its own, which comes on top of the count.
    const auto record = [](const std::string& start, int commas) {
        std::string text = "\"" + start;
        for (int field = 0; field < commas; ++field)
            text += ",1.5";
        return text;
    };
    // Two whole records, one with the fewest fields that this test accepts and one with more. The
    // text ends after a comma, so that a third record can be added behind it.
    const std::string sound =
        "([" + record("1,600000", 24) + "\"," + record("2,000001", 30) + "\",";
    const auto stocks_of = [](const std::string& reply) {
        std::vector<Pair> stocks;
        for (const ListedStock& stock : read_quote_list(reply))
            stocks.push_back({stock.market, stock.code});
        return stocks;
    };
    // The leading number of a record is turned into a market digit: 1 stays "1" for 600000, while
    // 2 becomes "0" for 000001.
    const std::vector<Pair> both = {{"1", "600000"}, {"0", "000001"}};
    EXPECT_EQ(stocks_of(sound + "])"), both);
    // One field fewer than the shortest whole record, 23 added commas against 24, and the record
    // is left out although it is closed properly. The two before it are still returned.
    EXPECT_EQ(stocks_of(sound + record("2,000002", 23) + "\"])"), both);
    // Lazy groups would not get through this in a lifetime.
    EXPECT_EQ(stocks_of(sound + record("2,000002", 500)), both);
}

TEST(Rules, ARecordIsForeignWhereAMemberHasAnotherShape) {
    const JsonDocument record =
        object(R"("s":"1.5","n":2,"z":null,"e":[],"o":{"v":1},"l":[1],"b":true,)"
               R"("list":[{"v":"x"}],"dict":{"0":{"v":"y"}},"gone":null,"text":"abc")");
    // Null, an empty list, a missing member and an index past the end all read as an empty text
    // and are not foreign: the service just has no value there. A filled list, an object, a
    // boolean, or a path that goes through the wrong kind of value is foreign. "dict[0].v" shows
    // that an index does not match an object's key "0".
    const std::tuple<const char*, std::string, bool> values[] = {
        {"s", "1.5", false},       {"n", "2", false},        {"z", "", false},
        {"missing", "", false},    {"e", "", false},         {"gone[0].v", "", false},
        {"list[0].v", "x", false}, {"list[3].v", "", false}, {"o", "", true},
        {"l", "", true},           {"b", "", true},          {"dict[0].v", "", true},
        {"text.v", "", true},      {"list.v", "", true},
    };
    for (const auto& [path, text, foreign] : values) {
        // A new reader for each path, because foreign() tells about what this reader has read, and
        // a mark left by an earlier path would spoil the later checks.
        const RecordReader reader(record);
        EXPECT_EQ(reader.text(path), text) << path;
        EXPECT_EQ(reader.foreign(), foreign) << path;
    }
    // For a count, null and an empty list are both zero elements. An object or a string also
    // counts as 0, but is marked foreign, so that a list that changed its shape is not taken for
    // one that is empty.
    const std::tuple<const char*, int, bool> lists[] = {
        {"list", 1, false}, {"e", 0, false}, {"z", 0, false}, {"dict", 0, true}, {"s", 0, true}};
    for (const auto& [path, count, foreign] : lists) {
        const RecordReader reader(record);
        EXPECT_EQ(reader.count(path), count) << path;
        EXPECT_EQ(reader.foreign(), foreign) << path;
    }
    EXPECT_EQ(RecordReader(record).figure("s").value, 1.5);
}

TEST(Rules, MainBusiness) {
    // The first case loses its leading blank and keeps the inner one. In the second the breaks up
    // to "d" and the blank are gone, while the break before "e" stays. A code without a market
    // digit still gets a record, with an empty market. For 300502 a fixed text takes the place of
    // whatever the service sent.
    const Pair cases[] = {
        {R"("SECURITYCODE":"600001","MAINBUSIN":" 甲 乙")", "1|600001|7||甲 乙"},
        {R"("SECURITYCODE":"000002","MAINBUSIN":"a\r\nb c\r\n\r\n\r\nd\r\ne")",
         "0|000002|7||abcd\r\ne"},
        {R"("SECURITYCODE":"830003","MAINBUSIN":"甲")", "|830003|7||甲"},
        {R"("SECURITYCODE":"300502","MAINBUSIN":"别的")",
         "0|300502|7||专注于光通信领域传输和接入技术的高新技术企业,专业从事 光模块的研发及制造。"},
    };
    for (const auto& [members, expected] : cases)
        EXPECT_EQ(line(main_business_record(RecordReader(object(members)), "7").value()), expected);
    // A search that knows no business brings no record, and the stock keeps its old line.
    for (const char* none : {R"("")", "null", R"(" \t　")"}) {
        const JsonDocument stock =
            object(R"("SECURITYCODE":"600001","MAINBUSIN":)" + std::string(none));
        EXPECT_EQ(main_business_record(RecordReader(stock), "7"), std::nullopt) << none;
    }
    // A missing member counts like a blank one: there is no record at all, rather than a record
    // with an empty text.
    EXPECT_EQ(main_business_record(RecordReader(object(R"("SECURITYCODE":"600001")")), "7"),
              std::nullopt);

    // Five spans without attributes, one of them in capitals and one empty, and a span with a
    // class among them. The wanted text stands in the span that comes next, so a change in what
    // counts as a span would pick a neighbour.
    const std::string five =
        "<span>1</span><span class=x>-</span><span>2</span><span>3</span>"
        "<SPAN>4</SPAN><span></span>";
    // The span with 7 behind the wanted one must not be taken or added to the text.
    EXPECT_EQ(main_business_page_text(five + "<span>造纸</span><span>7</span>"), "造纸");
    EXPECT_EQ(main_business_page_text(five), "");
    // What a reader of the page sees.
    EXPECT_EQ(main_business_page_text(five + "<span> 白酒<b>生产</b>&amp;销售&nbsp;　</span>"),
              "白酒生产&销售");
}

TEST(Rules, Concepts) {
    // Each blank becomes a comma, and two blanks in a row give two, so the empty name between them
    // is kept: "乙  丙" becomes "乙,,丙".
    EXPECT_EQ(line(concepts_record(
                       RecordReader(object(R"("SECURITYCODE":"600001","BK":"甲 乙  丙")")), "2")
                       .value()),
              "1|600001|2||甲,乙,,丙");
    for (const char* none : {R"("")", "null", R"("  ")"}) {
        const JsonDocument stock = object(R"("SECURITYCODE":"600001","BK":)" + std::string(none));
        EXPECT_EQ(concepts_record(RecordReader(stock), "2"), std::nullopt) << none;
    }
    // The names come from the tag attribute and not from the text of the link. Here each name is
    // followed by a comma, the last one too, unlike the text made from a record's own member.
    EXPECT_EQ(
        concepts_page_text(R"(<li><a tag="融资融券">一</a></li><li><a tag="深股通">二</a></li>)"),
        "融资融券,深股通,");
    EXPECT_EQ(concepts_page_text("<html></html>"), "");
    // A name is what a reader sees, and a tag without one names nothing.
    EXPECT_EQ(
        concepts_page_text(R"(<li><a tag="锂电池&amp;储能">一</a></li><li><a tag=" ">二</a></li>)"
                           R"(<li><a tag="">三</a></li>)"),
        "锂电池&储能,");
    // As in any attribute, a name without its ";" before a letter, a digit or "=" is as written.
    EXPECT_EQ(
        concepts_page_text(R"(<li><a tag="白酒&para=1">一</a></li><li><a tag="R&ampD">二</a></li>)"
                           R"(<li><a tag="白酒&nbsp生产">三</a></li>)"),
        "白酒&para=1,R&ampD,白酒 生产,");
}

// How the services write a figure that they do not know.
constexpr std::array<const char*, 4> no_figures = {R"("-")", R"("--")", "null", R"("")"};

TEST(Rules, MainCost) {
    // JGCYD is a share and is multiplied by 100, so 0.4567 is written as 45.67%. The costs get two
    // decimals whether they come as numbers or as strings: 12.3 becomes 12.30, "11.456" becomes
    // 11.46 and "10" becomes 10.00.
    const JsonDocument stock = object(R"("Code":"600000","TotalScore":85,"JGCYD":0.4567,
        "JGCYDType":"高度控盘","ZLCB":12.3,"ZLCB20R":"11.456","ZLCB60R":"10")");
    const std::pair<FieldChoice, std::string> cases[] = {
        {{1, 2, 3, 4, 5, 6},
         "行业内:85分,机构参与度为:45.67%, 属于[高度控盘],最近1日主力成本:12.30元,"
         "最近20日成本11.46元,最近60日成本10.00元"},
        {{4}, "最近1日主力成本:12.30元"},
        {{3}, " 属于[高度控盘]"},
        {{}, ""},
    };
    // The fields chosen are joined by commas and nothing is put in for those left out. The blank
    // before 属于 belongs to field 3 itself, and stays when that field stands alone. No fields give
    // an empty text, but still a record.
    for (const auto& [fields, text] : cases)
        EXPECT_EQ(line(main_cost_record(RecordReader(stock), fields, "3")), "1|600000|3||" + text);

    // The score is copied as it stands, the others are worked.
    const std::string unknown =
        "机构参与度为:-%,最近1日主力成本:-元,最近20日成本-元,最近60日成本-元";
    for (const std::string none : no_figures) {
        const JsonDocument bare = object(R"("Code":"600000","JGCYD":)" + none + R"(,"ZLCB":)" +
                                         none + R"(,"ZLCB20R":)" + none + R"(,"ZLCB60R":)" + none);
        EXPECT_EQ(main_cost_record(RecordReader(bare), {2, 4, 5, 6}, "3").text, unknown) << none;
    }
    // Members that are missing give the same text as members that hold a dash, null or an empty
    // string.
    EXPECT_EQ(main_cost_record(RecordReader(object(R"("Code":"600000")")), {2, 4, 5, 6}, "3").text,
              unknown);
}

TEST(Rules, TopHolders) {
    // The holders lie in a list inside the first element of a list of the same name. The second
    // element holds one more holder, which must not turn up in either result.
    const JsonDocument research = object(R"("sdltgd":[{"sdltgd":[
        {"gdmc":"甲","cgs":"123,456,789","zj":"1,234,567","bdbl":"5.5%","zltgbcgbl":"6.77%"},
        {"gdmc":"乙","cgs":"5,000","zj":"-20,000","bdbl":"-8%","zltgbcgbl":"--"},
        {"gdmc":"丙","cgs":"--","zj":"新进"}, {"zj":"不变"}, {"zj":"0"}]}, {"sdltgd":[{}]}])");
    // Holdings are written in units of 10,000: 123,456,789 becomes 12345.68 and 5,000 becomes 0.5.
    // An unknown or missing holding is written as 0, and a missing name leaves its field empty, so
    // that each holder keeps its place and number.
    EXPECT_EQ(lines(float_holder_records(RecordReader(research), "200001")),
              "0|200001|201|甲|12345.68\n0|200001|202|乙|0.5\n0|200001|203|丙|0\n"
              "0|200001|204||0\n0|200001|205||0\n");
    // A change that is a number is written with a word for its direction, its amount in 万 and its
    // ratio, and a negative amount keeps its sign behind 减少. A change that is a word, such as 新进,
    // is copied. A 0 leaves the field empty, but the row stays.
    EXPECT_EQ(lines(holder_change_records(RecordReader(research), "200001")),
              "0|200001|211|增加 123.46万股 5.5%|6.77%\n0|200001|212|减少 -2万股 -8%|--\n"
              "0|200001|213|新进|\n0|200001|214|不变|\n0|200001|215||\n");
    // Without the list there are no records and no failure.
    EXPECT_EQ(lines(float_holder_records(RecordReader(object("")), "200001")), "");
}

// A holding and a change have the value of the figure, in whatever form it comes.
TEST(Rules, HoldingsAndChangesAreReadByTheirValue) {
    // Full-width digits, signs and commas, leading blanks and a bare JSON number must all come to
    // the same value. The last two cases are the edges: -0.4 rounds to 0 and loses its minus, yet
    // is still called a decrease by its sign, while a plain 0 leaves the change empty even though
    // a ratio is given.
    const Triple cases[] = {
        {R"("１，２３４，５６７")", "123.46", "增加 123.46万股 5%"},
        {R"("1，234，567")", "123.46", "增加 123.46万股 5%"},
        {R"("＋１２３４５６７")", "123.46", "增加 123.46万股 5%"},
        {R"("+1,234,567")", "123.46", "增加 123.46万股 5%"},
        {R"("－２０，０００")", "-2", "减少 -2万股 5%"},
        {R"("  -20000")", "-2", "减少 -2万股 5%"},
        {R"("　-20000")", "-2", "减少 -2万股 5%"},
        {R"("\u00a0-20,000")", "-2", "减少 -2万股 5%"},
        {"-20000", "-2", "减少 -2万股 5%"},
        {R"("-0.4")", "0", "减少 0万股 5%"},
        {R"("0")", "0", ""},
    };
    for (const auto& [figure, holding, change] : cases) {
        const JsonDocument research = object(R"("sdltgd":[{"sdltgd":[{"cgs":)" + figure +
                                             R"(,"zj":)" + figure + R"(,"bdbl":"5%"}]}])");
        EXPECT_EQ(float_holder_records(RecordReader(research), "600000").front().text, holding)
            << figure;
        // The date field carries the text of the change here, and the holding above is in the text
        // field.
        EXPECT_EQ(holder_change_records(RecordReader(research), "600000").front().date, change)
            << figure;
    }
    // The ratio of a change is copied with its unit.
    const JsonDocument hidden_ratio =
        object(R"("sdltgd":[{"sdltgd":[{"zj":"100","bdbl":"\ue80c%"}]}])");
    const RecordReader reader(hidden_ratio);
    // The records are dropped, since only the mark that the reading leaves on the reader matters.
    holder_change_records(reader, "600000");
    EXPECT_TRUE(reader.foreign());
}

// A blank that code page 936 lacks is a blank, and a character that shows nothing is gone, whether
// it comes raw or as an escape.
TEST(Rules, ATextReadsAsItsReaderSeesIt) {
    JsonDocument research;
    // Mixes escapes with raw UTF-8 bytes, which is why it uses the parser for UTF-8 and doubled
    // backslashes. The no-break space and the en space each become a plain blank, and the one at
    // the end is kept. The zero-width space, the direction mark, the soft hyphen and the byte
    // order mark vanish.
    ASSERT_TRUE(research.json_parse_utf8(
        "{\"sdltgd\":[{\"sdltgd\":[{\"gdmc\":\"\\u4e2d\xC2\xA0\\u592e\xE2\x80\x8B\\u200f\\u00ad"
        "\\u7ed3\\u7b97\xEF\xBB\xBF\\u2002\",\"cgs\":\"5,000\"}]}]}"));
    EXPECT_EQ(lines(float_holder_records(RecordReader(research), "600000")),
              "1|600000|201|中 央结算 |0.5\n");
}

TEST(Rules, HoldersBeyondTheTenthAreLeftOut) {
    // Twelve holders, each empty, are enough, as a row is made for a holder without members too.
    // The limit keeps the numbers apart: holdings run from 201 to 210 and changes from 211 to 220,
    // so an eleventh holding would take the number of the first change.
    const JsonDocument twelve =
        object(R"("sdltgd":[{"sdltgd":[{},{},{},{},{},{},{},{},{},{},{},{}]}])");
    EXPECT_EQ(float_holder_records(RecordReader(twelve), "600000").back().data_number, "210");
    EXPECT_EQ(holder_change_records(RecordReader(twelve), "600000").back().data_number, "220");
}

TEST(Rules, TwoRowStages) {
    // The entries with 9 and 1 are decoys. The unlock and holder count rules read the first
    // element of their lists and the institution rules read the eighth, so a wrong index would
    // show up in the result.
    const JsonDocument full = object(R"(
        "xsjj":[{"jjsj":"2021-01-15","jjsl":"35.78万","jjgzltgbbl":"1.2%","gplx":"首发"},{"jjsl":"9"}],
        "zlcc":[{"ccgs":"1"},{},{},{},{},{},{},{"ccgs":"88","ccjs":"42","zltgbbl":"5%","zltgbl":"4%"}],
        "gdrs":[{"gdrs":"3.21万","rjltg":"5432","gj":"12.80","cmjzd":"较集中"},{"gdrs":"9"}])");
    // Has a date without an amount, for which the rule writes that no unlock is due instead of the
    // date. Its list of institutions ends before the eighth element, which leaves the values empty
    // but still gives both rows.
    const JsonDocument bare =
        object(R"("xsjj":[{"jjsj":"2021-01-15","jjsl":""}],"zlcc":[{"ccgs":"1"}])");
    // The rules share one signature, so the table can hold a pointer to each. The documents are
    // held by reference and not copied.
    const std::tuple<decltype(&unlock_date_records), const JsonDocument&, const char*, const char*>
        cases[] = {
            {unlock_date_records, full, "221|2021-01-15", "222|35.78万"},
            {unlock_date_records, bare, "221|该公司暂无限售解禁", "222|"},
            {unlock_ratio_records, full, "223|1.2%", "224|首发"},
            {institution_holding_records, full, "225|88", "226|42"},
            {institution_holding_records, bare, "225|", "226|"},
            {institution_ratio_records, full, "227|5%", "228|4%"},
            {holder_count_records, full, "229|3.21万", "230|5432"},
            {holder_concentration_records, full, "231|12.80", "232|较集中"},
        };
    for (const auto& [rule, research, first, second] : cases) {
        // Both rows have the value in the date field and a fixed 0.000 in the text field. The
        // first part is made a std::string so that the pointers behind it are joined as text.
        EXPECT_EQ(lines(rule(RecordReader(research), "600000")),
                  std::string("1|600000|") + first + "|0.000\n1|600000|" + second + "|0.000\n");
    }
}

TEST(Rules, EpsForecast) {
    // The same figure is written twice with different rounding: 1.23456 gives 1.2346 in the date
    // field and 1.235 in the text. Ending zeros are dropped, so 2.00049 gives 2.0005 and then 2.
    // Each year has its own data number, 233 to 235.
    const JsonDocument record = object(
        R"("stockCode":"900001","thisYearEps":"1.23456","nextYearEps":2.00049,"afterYearEps":0)");
    const RecordReader stock(record);
    EXPECT_EQ(line(eps_forecast_record(stock, ForecastYear::this_year)),
              "1|900001|233|1.2346|1.235");
    EXPECT_EQ(line(eps_forecast_record(stock, ForecastYear::next_year)), "1|900001|234|2.0005|2");
    EXPECT_EQ(line(eps_forecast_record(stock, ForecastYear::after_next)), "1|900001|235|0|0");
    // TDX reads the last field as a number.
    for (const std::string none : no_figures) {
        // An unknown figure shows as a dash in the date field but as 0 in the last one. A real 0
        // differs from it only in the date field.
        const JsonDocument bare = object(R"("stockCode":"900001","nextYearEps":)" + none);
        EXPECT_EQ(line(eps_forecast_record(RecordReader(bare), ForecastYear::next_year)),
                  "1|900001|234|-|0")
            << none;
    }
}

TEST(Rules, ProfitGapMovesOffWeekends) {
    // A Friday stays, and a Saturday or Sunday moves on to the Monday. 2020-02-29 was a Saturday,
    // so its move also crosses the end of a month, to 20200302.
    const Pair cases[] = {{"2020-04-17T00:00:00", "20200417"}, {"2020-04-18T00:00:00", "20200420"},
                          {"2020-04-19T00:00:00", "20200420"}, {"2020-02-29T00:00:00", "20200302"},
                          {"2020-04-18", "20200420"},          {"2020/4/19 09:30", "20200420"}};
    for (const auto& [notice, day] : cases) {
        EXPECT_EQ(line(profit_gap_record(
                      RecordReader(object(R"("scode":"000001","ndate":")" + notice + "\"")))),
                  "0|000001||" + day + "|");
    }
}

// Every date that a rule writes, from the member that it reads, as a Wednesday comes in each form.
TEST(Rules, DatesAreReadInEveryFormThatServicesWriteAndInNoOther) {
    using DateOf = std::string (*)(const RecordReader&);
    // Pairs each member with the one place where its date comes out: the date field of a record,
    // or the text when only field 6 or 7 is chosen. The lambdas capture nothing, so they convert
    // to plain function pointers.
    const std::pair<const char*, DateOf> dates[] = {
        {"ndate", [](const RecordReader& preview) { return profit_gap_record(preview).date; }},
        {"ndate",
         [](const RecordReader& preview) {
             return earnings_preview_record(preview, {}, "7").date;
         }},
        {"NoticeDate",
         [](const RecordReader& stock) { return holder_numbers_record(stock, {}, "8").date; }},
        {"EndDate",
         [](const RecordReader& stock) { return holder_numbers_record(stock, {6}, "8").text; }},
        {"PreviousEndDate",
         [](const RecordReader& stock) { return holder_numbers_record(stock, {7}, "8").text; }},
    };
    // A time with an offset is moved to UTC+8 before its day is taken: 00:20 at +08:30 is 23:50 of
    // the day before, hence 20200414, and 10:40 at -05:30 is 00:10 of the next day. A time without
    // an offset keeps its day. Blank and unknown dates give an empty string and are not foreign.
    // The weekday matters because the profit gap rule would move a weekend.
    const Pair forms[] = {{R"("2020-04-15T00:00:00")", "20200415"},
                          {R"("2020-4-15T00:00:00")", "20200415"},
                          {R"("2020-04-15")", "20200415"},
                          {R"("2020-04-15 00:00:00")", "20200415"},
                          {R"("2020/04/15")", "20200415"},
                          {R"("2020/4/15")", "20200415"},
                          {R"("20200415")", "20200415"},
                          {"20200415", "20200415"},
                          {R"("２０２０－０４－１５")", "20200415"},
                          {R"("２０２０/４/１５")", "20200415"},
                          {R"("2020-04-14T16:00:00.000Z")", "20200415"},
                          {R"("2020-04-15T00:00:00+08:00")", "20200415"},
                          {R"("2020-04-15T00:20:00+08:30")", "20200414"},
                          {R"("2020-04-14T10:40:00-05:30")", "20200415"},
                          {R"("2020-04-15T00:00:00.0000000")", "20200415"},
                          {R"("0001-01-01T00:00:00")", "00010101"},
                          {R"("")", ""},
                          {R"("--")", ""},
                          {R"("暂无")", ""},
                          {"null", ""}};
    // Each of these has to be marked rather than guessed at, among them a day that does not exist,
    // 31 April, a time that breaks off after "T" or after the point, and years such as 0020 and
    // 0099, although 0001-01-01 is accepted above.
    const char* foreign_forms[] = {
        "1586908800000", R"("/Date(1586908800000)/")", R"("15/04/2020")",
        R"("2020-04-31T00:00:00")", R"("2020-04-15T")", R"("2020.04.15")", R"("20200415 00:00:00")",
        R"("２０２０年４月１５日")", R"("二〇二〇年四月十五日")", R"("2020-04-15T00:00:00.")",
        R"("0000-01-01")", R"("0020-04-15T00:00:00")", R"("0099-12-31")",
        // Written in a font of the service's own, or in digits that
        // code page 936 lacks.
        R"("2020-04-15\ue5e5")", R"("\ue7a3\uea5d\ue80c\ue7a3-\ue7a3\ue80c-\ue7a3\ue793")",
        R"("&#xE7A3;&#xEA5D;")", R"("\u0662\u0660\u0662\u0660-\u0660\u0664-\u0661\u0665")"};
    for (const auto& [member, date_of] : dates) {
        for (const auto& [form, date] : forms) {
            const JsonDocument record = object("\"" + std::string(member) + "\":" + form);
            const RecordReader reader(record);
            EXPECT_EQ(date_of(reader), date) << member << " " << form;
            EXPECT_FALSE(reader.foreign()) << member << " " << form;
        }
        for (const char* form : foreign_forms) {
            const JsonDocument record = object("\"" + std::string(member) + "\":" + form);
            const RecordReader reader(record);
            // What date comes back for such a form is left open; only the mark is checked.
            date_of(reader);
            EXPECT_TRUE(reader.foreign()) << member << " " << form;
        }
    }
}

// As one preview of 600862 came, with its figures shown through the page's own font.
constexpr const char* hidden_preview =
    R"("scode":"600862","ndate":"2019-01-18T00:00:00","forecasttype":"预增",)"
    R"("forecastl":"&#xF3C3;&#xE80C;&#xE793;&#xE793;&#xE793;&#xE80C;&#xF05A;&#xE80C;&#xE80C;",)"
    R"("forecastt":"&#xF3C3;&#xE80C;&#xE793;&#xE793;&#xE793;&#xE80C;&#xF05A;&#xE80C;&#xE80C;",)"
    R"("increasel":"&#xE7A3;&#xEA5D;&#xE80C;","increaset":"&#xE7A3;&#xEA5D;&#xE80C;",)"
    R"("yearearlier":"&#xE793;&#xF3C3;&#xF05A;&#xE375;&#xEA5D;&#xE375;&#xE80C;&#xE80C;")";

// A rule that reads the research on a stock.
template <auto rule>
void on_research(const RecordReader& research) {
    // Fixes the code and drops the records, which gives rules that return lists the same plain
    // signature as the lambdas in the table below.
    rule(research, "600000");
}

// A figure that only a font of the service's own shows is none that the program can read, whether
// it comes as references or as the characters, and whatever stands beside it.
TEST(Rules, AFigureHiddenBehindAFontFailsItsStock) {
    using Rule = void (*)(const RecordReader&);
    // Names the members whose figures each rule reads, as paths for json_at. The rules that take a
    // choice of fields are given an empty one, so a hidden figure has to be noticed even where its
    // field is not written. The first two entries are also used by position at the end of the test
    // and have to stay the two rules for previews.
    const std::pair<Rule, std::vector<std::string>> rules[] = {
        {[](const RecordReader& preview) { earnings_preview_record(preview, {}, "7"); },
         {"forecastl", "forecastt", "increasel", "increaset", "yearearlier"}},
        {[](const RecordReader& preview) { profit_gap_record(preview); },
         {"increasel", "increaset"}},
        {[](const RecordReader& stock) { main_cost_record(stock, {}, "3"); },
         {"TotalScore", "JGCYD", "ZLCB", "ZLCB20R", "ZLCB60R"}},
        {[](const RecordReader& stock) { eps_forecast_record(stock, ForecastYear::next_year); },
         {"nextYearEps"}},
        {[](const RecordReader& stock) { holder_numbers_record(stock, {}, "8"); },
         {"HolderNum", "PreviousHolderNum", "HolderNumChange", "HolderNumChangeRate",
          "RangeChangeRate", "HolderAvgCapitalisation", "HolderAvgStockQuantity",
          "TotalCapitalisation", "CapitalStock"}},
        {on_research<float_holder_records>, {"sdltgd[0].sdltgd[0].cgs"}},
        {on_research<holder_change_records>,
         {"sdltgd[0].sdltgd[0].zj", "sdltgd[0].sdltgd[0].zltgbcgbl"}},
        // The research's figures that are copied with their units.
        {on_research<unlock_date_records>, {"xsjj[0].jjsj", "xsjj[0].jjsl"}},
        {on_research<unlock_ratio_records>, {"xsjj[0].jjgzltgbbl"}},
        {on_research<institution_holding_records>, {"zlcc[7].ccgs", "zlcc[7].ccjs"}},
        {on_research<institution_ratio_records>, {"zlcc[7].zltgbbl", "zlcc[7].zltgbl"}},
        {on_research<holder_count_records>, {"gdrs[0].gdrs", "gdrs[0].rjltg"}},
        {on_research<holder_concentration_records>, {"gdrs[0].gj"}},
    };
    // Code page 936 puts characters of a font's own, U+E5C6 to U+E5E5, beside the full-width forms.
    const char* hidden[] = {R"("&#xE7A3;&#xEA5D;&#xE80C;")",
                            R"("\ue7a3\uea5d\ue80c")",
                            R"("-&#xE7A3;")",
                            R"("12&#xE80C;")",
                            R"("&#xE7A3;.5")",
                            R"("&#xE80C;&#xE793;.12%")",
                            R"("\ue80c\ue793万")",
                            R"("&#xF3C3;")",
                            R"("1.112\ue5e5")",
                            R"("1.2\ue5ce")",
                            R"("\ue5c612")"};
    // The counterpart to the hidden forms: ordinary and full-width figures, and the ways of saying
    // that a figure is unknown. None of them may mark the record, or a stock that merely lacks a
    // figure would fail.
    const char* figures[] = {R"("12")",   "-3.5",    R"("－１２．５")", R"("1,234")",
                             R"("--")",   "null",    R"("")",           R"(" ")",
                             R"("－－")", R"("－")", R"("+12,345")"};
    for (const auto& [rule, members] : rules) {
        for (const std::string& member : members) {
            // Holds one member and nothing else, so that a mark can only come from the member
            // under test.
            const auto record = [&](const std::string& value) {
                JsonDocument document;
                EXPECT_TRUE(document.json_parse(json_at(member, value))) << member << value;
                return document;
            };
            for (const char* value : hidden) {
                const JsonDocument document = record(value);
                const RecordReader reader(document);
                rule(reader);
                EXPECT_TRUE(reader.foreign()) << member << " " << value;
            }
            for (const char* value : figures) {
                const JsonDocument document = record(value);
                const RecordReader reader(document);
                rule(reader);
                EXPECT_FALSE(reader.foreign()) << member << " " << value;
            }
        }
    }
    // Runs the preview that holds several hidden figures at once through the two rules that read
    // previews.
    for (const Rule rule : {rules[0].first, rules[1].first}) {
        const JsonDocument document = object(hidden_preview);
        const RecordReader preview(document);
        rule(preview);
        EXPECT_TRUE(preview.foreign());
    }
}

// A text that reads as a number that no double holds is a figure of another form.
TEST(Rules, AFigureThatNoDoubleHoldsFailsItsStock) {
    const std::string beyond_a_double(400, '9');
    // The long number is passed as a C string because all elements of the braced list need one
    // type; the string it points to lives above the loop. Four hundred nines are beyond the
    // largest double, about 1.8e308, without any exponent.
    for (const std::string figure : {"1e999", "-1e999", beyond_a_double.c_str()}) {
        // One record serves all three rules: each finds the figure under the member that it reads.
        const JsonDocument record = object(R"("nextYearEps":")" + figure + R"(","HolderNum":")" +
                                           figure + R"(","forecastl":")" + figure + "\"");
        for (const auto& rule : std::initializer_list<void (*)(const RecordReader&)>{
                 [](const RecordReader& stock) {
                     eps_forecast_record(stock, ForecastYear::next_year);
                 },
                 [](const RecordReader& stock) { holder_numbers_record(stock, {1}, "8"); },
                 [](const RecordReader& preview) { earnings_preview_record(preview, {1}, "7"); }}) {
            const RecordReader reader(record);
            rule(reader);
            EXPECT_TRUE(reader.foreign()) << figure;
        }
    }
}

TEST(Rules, ProfitGapTakesTheGreaterNumber) {
    // The numbers are compared by value, but the winner is copied as it was written: "1,200" beats
    // "900" and keeps its comma, and "+5" keeps its sign. A blank or a dash loses even to a
    // negative number, so it does not count as 0. For equal values, 35.0 and 35, the second is
    // taken.
    const Triple cases[] = {{"5", "20", "20"},
                            {"-20", "-10", "-10"},
                            {"100", "50.5", "100"},
                            {"", "-30", "-30"},
                            {"-40", "-", "-40"},
                            {"35.0", "35", "35"},
                            {"900", "1,200", "1,200"},
                            {"50", "1,000.5", "1,000.5"},
                            {"１，２００", "900", "１，２００"},
                            {"+5", "-10", "+5"}};
    for (const auto& [lower, upper, greater] : cases) {
        const JsonDocument preview =
            object(R"("increasel":")" + lower + R"(","increaset":")" + upper + "\"");
        EXPECT_EQ(profit_gap_record(RecordReader(preview)).text, greater);
    }
}

// In 万 or 亿 by the digits of the value's whole part, whatever form the figure comes in.
TEST(Rules, AmountsCountTheDigitsOfTheirWholePart) {
    // Nine digits or more are written in 亿 with up to two decimals, five to eight in whole 万, and
    // fewer are copied as they came. So 98765 is 9.88万 and becomes 10万, while "１２３４" keeps its
    // full-width digits. The sign, commas, decimals and leading zeros do not count: "0001234" has
    // the value 1234 and is copied.
    const Pair cases[] = {{"123456789", "1.23亿"},
                          {"250000000", "2.5亿"},
                          {"56789000", "5679万"},
                          {"-98765432.1", "-9877万"},
                          {"98765", "10万"},
                          {"12345.6789", "1万"},
                          {"-1234.56789", "-1234.56789"},
                          {"９８７６５", "10万"},
                          {"－１２３４５６７．８", "-123万"},
                          {"１２３４５６７８９", "1.23亿"},
                          {"１２３４", "１２３４"},
                          {"12,345,678", "1235万"},
                          {"1,234,567,890", "12.35亿"},
                          {"123,456", "12万"},
                          {"１２，３４５，６７８", "1235万"},
                          {"1,234,567", "123万"},
                          {"+12345678", "1235万"},
                          {R"(\u00a012345678)", "1235万"},
                          {"1.5e8", "1.5亿"},
                          {"0001234", "0001234"},
                          {"", "-"},
                          {"-", "-"},
                          {"--", "-"},
                          {"－", "-"}};
    for (const auto& [amount, text] : cases) {
        const JsonDocument preview =
            object(R"("forecastl":")" + amount + R"(","yearearlier":")" + amount + "\"");
        // The amount appears twice, as the lower end of the forecast and as the figure of the year
        // before. The upper end is not given, which is why a dash follows the "～".
        EXPECT_EQ(earnings_preview_record(RecordReader(preview), {1, 3}, "7").text,
                  text + "～-," + text)
            << amount;
    }
}

TEST(Rules, EarningsPreview) {
    // The notice date is a Saturday and stays 20200418 here; only the profit gap rule moves it to
    // Monday. The forecast and the change are ranges of two members each, so a blank lower end
    // gives "-～2.5亿" and not a missing field.
    const JsonDocument preview = object(R"("scode":"300001","ndate":"2020-04-18T00:00:00",
        "forecastl":"","forecastt":"250000000","increasel":"50","increaset":"80",
        "yearearlier":-98765432.1,"forecasttype":"预增")");
    const std::pair<FieldChoice, std::string> cases[] = {
        {{1, 2, 3, 4}, "-～2.5亿,50～80%,-9877万,预增"}, {{2, 4}, "50～80%,预增"}, {{}, ""}};
    for (const auto& [fields, text] : cases)
        EXPECT_EQ(line(earnings_preview_record(RecordReader(preview), fields, "7")),
                  "0|300001|7|20200418|" + text);

    // The type is a word, and stays as it comes.
    for (const std::string none : no_figures) {
        // The type is empty in this record, so the expected text ends with the comma before it,
        // while each unknown figure becomes a dash.
        std::string members = R"("scode":"300001","forecasttype":"")";
        for (const char* figure :
             {"forecastl", "forecastt", "increasel", "increaset", "yearearlier"})
            members += R"(,")" + std::string(figure) + R"(":)" + none;
        EXPECT_EQ(earnings_preview_record(RecordReader(object(members)), {1, 2, 3, 4}, "7").text,
                  "-～-,-～-%,-,")
            << none;
    }
}

TEST(Rules, HolderNumbers) {
    // Averages are divided by 10,000 and totals by 100,000,000: 123456.78 becomes 12.35,
    // 987654321000 becomes 9876.54 and 2000000000 becomes 20. The change rate is rounded to -3.14,
    // while "8.50" keeps its ending zero.
    const JsonDocument stock = object(R"("SecurityCode":"900901","NoticeDate":"2020-04-15T00:00:00",
        "HolderNum":12345,"PreviousHolderNum":"12745","HolderNumChange":-400,
        "HolderNumChangeRate":-3.14159,"RangeChangeRate":"8.50","EndDate":"2020-03-31T00:00:00",
        "PreviousEndDate":"","HolderAvgCapitalisation":123456.78,"HolderAvgStockQuantity":"-",
        "TotalCapitalisation":987654321000,"CapitalStock":2000000000)");
    const std::pair<FieldChoice, std::string> cases[] = {
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
         "12345,12745,-400,-3.14,8.50,20200331,,12.35,-,9876.54,20"},
        {{1, 11}, "12345,20"},
        {{7, 10}, ",9876.54"},
    };
    // A chosen field that is empty keeps its place: fields 7 and 10 give ",9876.54", since the
    // previous end date is blank. The date field comes from NoticeDate whichever fields are
    // chosen.
    for (const auto& [fields, text] : cases) {
        EXPECT_EQ(line(holder_numbers_record(RecordReader(stock), fields, "8")),
                  "1|900901|8|20200415|" + text);
    }

    for (const std::string none : no_figures) {
        // Only the rate of change and the four amounts that are divided are checked here; for
        // these an unknown value becomes a dash and not 0.
        std::string members = R"("SecurityCode":"900901")";
        for (const char* figure : {"HolderNumChangeRate", "HolderAvgCapitalisation",
                                   "HolderAvgStockQuantity", "TotalCapitalisation", "CapitalStock"})
            members += R"(,")" + std::string(figure) + R"(":)" + none;
        EXPECT_EQ(holder_numbers_record(RecordReader(object(members)), {4, 8, 9, 10, 11}, "8").text,
                  "-,-,-,-,-")
            << none;
    }
}

}  // namespace
}  // namespace corvanta
