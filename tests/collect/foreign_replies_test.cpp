// Runs in which a service answers with status 200 and something that only looks right.
#include "collect/collector.h"
#include "net/text_helpers.h"
#include "support/collection_fixture.h"

namespace corvanta {
namespace {

using enum Misbehaviour;
using enum Service;

struct Source {
    Item item;
    int entry;
    int number;  // a data number that the item writes
    Service service;
};

class ForeignReplyTest : public CollectionTest {
protected:
    // The lines that a run of the sound services writes under the number.
    std::vector<Texts> right_lines(const Source& source) {
        folder.write(L"extern_user.txt", old_text);
        EXPECT_EQ(collect(source.item, source.entry), "");
        return extern_lines(source.number);
    }

    // Gives the closing message, and keeps what the spoil expects of it.
    std::string spoiled_run(const Source& source, Misbehaviour how, FaultScope scope = {}) {
        folder.write(L"extern_user.txt", old_text);
        market->misbehave(source.service, how, std::move(scope));
        std::string message = collect(source.item, source.entry);
        outcome = market->outcome();
        market->behave();
        return message;
    }

    // Whether the lines under the source's number are the right ones as a reader of the spoiled
    // replies sees them.
    testing::AssertionResult reads_right(const Source& source,
                                         const std::vector<Texts>& right) const {
        const auto lines = [](const std::vector<Texts>& split) {
            Texts joined;
            for (const Texts& fields : split)
                joined.push_back(join_text(fields, "|"));
            return joined;
        };
        const Texts written = lines(extern_lines(source.number));
        if (outcome.reads_as(lines(right), written)) return testing::AssertionSuccess();
        const auto in_utf8 = [](const Texts& shown) {
            return utf16_to_text(text_to_utf16(join_text(shown, "\n")), CP_UTF8);
        };
        return testing::AssertionFailure() << in_utf8(written) << "\nin the place of\n"
                                           << in_utf8(lines(right));
    }

    std::string item_file(Item item) const {
        return folder.read(std::wstring(text_to_utf16(item_info(item).name)) + L".txt");
    }

    SpoilOutcome outcome;
};

// One source of each service, and of each way of reading a reply.
constexpr Source sources[] = {
    {Item::main_business, 2, 1, quote_list},
    {Item::main_business, 2, 1, company_profile},
    {Item::concepts, 3, 2, stock_search},
    {Item::earnings_preview, any_entry, 7, data_centre},
    {Item::float_holders, any_entry, 201, shareholder_research},
    {Item::eps_forecast, any_entry, 233, analyst_forecast},
    {Item::holder_numbers, any_entry, 8, holder_count},
};

TEST_F(ForeignReplyTest, AReplyIsReadInTheCharacterSetThatItNames) {
    open();
    for (const Source& source : sources) {
        SCOPED_TRACE(settings_key(source.service));
        const std::vector<Texts> right = right_lines(source);
        EXPECT_EQ(spoiled_run(source, other_charset_declared), "");
        EXPECT_EQ(extern_lines(source.number), right);
    }
}

// Only the shareholder counts are known to come in either.
TEST_F(ForeignReplyTest, ABodyInTheOtherCharacterSetIsNotTakenForText) {
    open();
    for (const Source& source : sources) {
        SCOPED_TRACE(settings_key(source.service));
        const std::vector<Texts> right = right_lines(source);
        const std::string message = spoiled_run(source, other_charset);
        if (outcome.sound) {
            EXPECT_EQ(message, "");
            EXPECT_EQ(extern_lines(source.number), right);
            continue;
        }
        EXPECT_TRUE(says(message, answers_in_utf8(source.service) ? "不是 UTF-8" : "不是 GBK"));
        EXPECT_EQ(ages(source.number), "ooo");
    }
}

// A label is believed only as far as the bytes bear it out, and one that cannot hold Chinese says
// nothing of them.
TEST_F(ForeignReplyTest, ALabelThatTheBytesDoNotBearOutFailsTheRequest) {
    open();
    for (const Source& source : sources) {
        const std::vector<Texts> right = right_lines(source);
        for (const Misbehaviour how : {utf8_labelled_gbk, utf8_in_gbk_page, gbk_labelled_utf8,
                                       ascii_labelled_latin1, utf8_labelled_latin1}) {
            SCOPED_TRACE(testing::Message()
                         << settings_key(source.service) << " " << static_cast<int>(how));
            const std::string message = spoiled_run(source, how);
            if (outcome.sound) {
                EXPECT_EQ(message, "");
                EXPECT_EQ(extern_lines(source.number), right);
                continue;
            }
            EXPECT_TRUE(says(message, how == gbk_labelled_utf8 ? "不是 UTF-8" : "不是 GBK"));
            EXPECT_EQ(ages(source.number), "ooo");
        }
    }
}

TEST_F(ForeignReplyTest, ARedirectToTheSamePageIsFollowedAsABrowserFollowsIt) {
    open();
    for (const Source& source : sources) {
        const std::vector<Texts> right = right_lines(source);
        for (const Misbehaviour how : {relative_location, location_with_fragment, dotted_location,
                                       cookie_redirect, cross_host_cookie}) {
            SCOPED_TRACE(testing::Message()
                         << settings_key(source.service) << " " << static_cast<int>(how));
            EXPECT_EQ(spoiled_run(source, how), "");
            EXPECT_EQ(extern_lines(source.number), right);
        }
    }
}

// A login is another page, and a page that moves to itself without end is never reached.
TEST_F(ForeignReplyTest, ARedirectToAnotherPageOrWithoutEndFailsTheRequest) {
    open();
    for (const Source& source : sources) {
        for (const Misbehaviour how : {redirect_away, endless_redirect}) {
            SCOPED_TRACE(testing::Message()
                         << settings_key(source.service) << " " << static_cast<int>(how));
            const bool by_stock =
                source.service == company_profile || source.service == shareholder_research;
            const FaultScope scope =
                by_stock ? FaultScope{.only = code(1)} : FaultScope{.after = 1};
            EXPECT_TRUE(says(spoiled_run(source, how, scope),
                             how == redirect_away ? "转到了别的网页" : "转向的次数过多"));
            EXPECT_FALSE(says(extern_text() + item_file(source.item), "忘记密码"));
            EXPECT_EQ(ages(source.number), by_stock ? "onn" : "ooo");
        }
    }
}

TEST_F(ForeignReplyTest, ARedirectToTheSameTargetElsewhereIsFollowed) {
    open();
    const Source source = sources[3];
    const std::vector<Texts> right = right_lines(source);
    HttpServer moved([&](const HttpRequest& request) {
        return HttpReply{
            .status = 301,
            .headers = {{"Location", market->address(source.service) + request.target}}};
    });
    replace_in_settings(market->address(source.service), moved.url());
    folder.write(L"extern_user.txt", old_text);
    EXPECT_EQ(collect(source.item, source.entry), "");
    EXPECT_EQ(extern_lines(source.number), right);
    EXPECT_FALSE(moved.requests().empty());
}

// A text or a figure is written as a reader of the page or the reply sees it.
TEST_F(ForeignReplyTest, ATextOrAFigureReadsAsItsReaderSeesIt) {
    open();
    const std::pair<Source, Misbehaviour> readings[] = {
        {{Item::main_business, 2, 1, company_profile}, page_markup},
        {{Item::concepts, 2, 2, company_profile}, page_markup},
        {{Item::main_business, 2, 1, company_profile}, hidden_markup},
        {{Item::concepts, 2, 2, company_profile}, hidden_markup},
        {{Item::main_business, 2, 1, company_profile}, references_without_semicolon},
        {{Item::concepts, 2, 2, company_profile}, references_without_semicolon},
        {{Item::main_business, 2, 1, company_profile}, windows_1252_references},
        {{Item::concepts, 2, 2, company_profile}, windows_1252_references},
        {{Item::main_business, 2, 1, company_profile}, control_characters},
        {{Item::concepts, 2, 2, company_profile}, control_characters},
        {{Item::main_business, 3, 1, stock_search}, control_characters},
        {{Item::concepts, 3, 2, stock_search}, control_characters},
        {{Item::float_holders, any_entry, 201, shareholder_research}, control_characters},
        // The pages come in UTF-8 and in GB18030 in turn.
        {{Item::main_business, 2, 1, company_profile}, unseen_characters},
        {{Item::concepts, 2, 2, company_profile}, unseen_characters},
        {{Item::main_business, 3, 1, stock_search}, unseen_characters},
        {{Item::concepts, 3, 2, stock_search}, unseen_characters},
        {{Item::float_holders, any_entry, 201, shareholder_research}, unseen_characters},
        {{Item::main_business, 2, 1, company_profile}, beyond_first_plane},
        {{Item::concepts, 2, 2, company_profile}, beyond_first_plane},
        {{Item::main_business, 3, 1, stock_search}, beyond_first_plane},
        {{Item::concepts, 3, 2, stock_search}, beyond_first_plane},
        {{Item::float_holders, any_entry, 201, shareholder_research}, beyond_first_plane},
        {{Item::earnings_preview, any_entry, 7, data_centre}, missing_amounts},
        // A figure that a rule copies keeps its form, and one that it works has its value.
        {{Item::main_cost, any_entry, 3, data_centre}, reformed_figures},
        {{Item::earnings_preview, any_entry, 7, data_centre}, reformed_figures},
        {{Item::float_holders, any_entry, 201, shareholder_research}, reformed_figures},
        {{Item::float_holders, holder_stage_entry(2), 225, shareholder_research}, reformed_figures},
        {{Item::eps_forecast, any_entry, 233, analyst_forecast}, reformed_figures},
        {{Item::holder_numbers, any_entry, 8, holder_count}, reformed_figures},
    };
    for (const auto& [source, how] : readings) {
        SCOPED_TRACE(testing::Message()
                     << settings_key(source.service) << " " << static_cast<int>(how));
        const std::vector<Texts> right = right_lines(source);
        EXPECT_EQ(spoiled_run(source, how), "");
        EXPECT_TRUE(reads_right(source, right));
        // It is seen, too.
        for (const std::string& shown :
             outcome.lacks_figures ? Texts{"|-～", ",-,"} : Texts{outcome.seen})
            EXPECT_TRUE(says(extern_text(), shown));
    }
}

TEST_F(ForeignReplyTest, AnEmptyTextOrNoTopTenHoldersFailsTheStock) {
    open();
    // The page has each form of an empty text, one to a stock.
    for (const Source& source : {sources[2], Source{Item::main_business, 3, 1, stock_search}}) {
        SCOPED_TRACE(source.number);
        EXPECT_TRUE(says(spoiled_run(source, empty_texts, {.after = 1}), "未能获取"));
        EXPECT_EQ(ages(source.number), "ooo");
    }
    // Both passes keep the stock's lines.
    const Source holders = sources[4];
    for (int stock = 0; stock < 3; ++stock) {
        SCOPED_TRACE(stock);
        EXPECT_TRUE(says(spoiled_run(holders, empty_texts, {.after = stock, .times = 1}),
                         "1 只股票未能获取"));
        for (const int number : {201, 211}) {
            EXPECT_EQ(ages(number), "onn");
            EXPECT_EQ(extern_lines(number).front().at(1), code(stock));
        }
    }
}

// The same page may move from host to host, but not without end.
TEST_F(ForeignReplyTest, OnlySoManyRedirectsAreFollowed) {
    open();
    const Source source = sources[3];
    const std::vector<Texts> right = right_lines(source);
    for (const int redirects : {5, 6, 1000}) {
        SCOPED_TRACE(redirects);
        std::atomic<int> requests = 0;
        std::string self;
        HttpServer moving([&](const HttpRequest& request) {
            const bool again = ++requests < redirects;
            return HttpReply{
                .status = 302,
                .headers = {{"Location",
                             (again ? self : market->address(source.service)) + request.target}}};
        });
        self = moving.url();
        replace_in_settings(market->address(source.service), moving.url());
        folder.write(L"extern_user.txt", old_text);
        const std::string message = collect(source.item, source.entry);
        replace_in_settings(moving.url(), market->address(source.service));
        if (redirects == 5) {
            EXPECT_EQ(message, "");
            EXPECT_EQ(extern_lines(source.number), right);
            continue;
        }
        EXPECT_TRUE(says(message, "转向的次数过多"));
        EXPECT_EQ(ages(source.number), "ooo");
        EXPECT_EQ(requests, 6);
    }
}

// With the dates written, as the user may choose, and a stock for each form, so that one page has
// them all.
TEST_F(ForeignReplyTest, ADateIsReadInEveryFormThatProgramsWriteAndAnyOtherFailsItsStock) {
    open(other_date_form_count() + 1);
    replace_in_settings("日期=假", "日期=真");
    for (const Source& source : {sources[3], sources[6]}) {
        SCOPED_TRACE(settings_key(source.service));
        const std::vector<Texts> right = right_lines(source);
        ASSERT_TRUE(says(right.front().at(3), "2020"));
        EXPECT_EQ(spoiled_run(source, other_date_forms), "");
        EXPECT_TRUE(reads_right(source, right));
        EXPECT_TRUE(says(spoiled_run(source, foreign_dates), "1 只股票未能获取"));
        EXPECT_EQ(ages(source.number).substr(0, 3), "onn");
    }
}

TEST_F(ForeignReplyTest, AMemberOfAnotherTypeFailsItsStock) {
    open();
    const Source records[] = {
        {Item::main_business, 3, 1, stock_search},
        {Item::main_cost, any_entry, 3, data_centre},
        {Item::earnings_preview, any_entry, 7, data_centre},
        {Item::float_holders, any_entry, 201, shareholder_research},
        {Item::eps_forecast, any_entry, 233, analyst_forecast},
        {Item::holder_numbers, any_entry, 8, holder_count},
    };
    for (const Source& source : records) {
        SCOPED_TRACE(testing::Message() << settings_key(source.service) << " " << source.number);
        const FaultScope first_stock{.only = source.service == shareholder_research ? code(0) : ""};
        EXPECT_TRUE(says(spoiled_run(source, retyped_members, first_stock), "1 只股票未能获取"));
        EXPECT_EQ(ages(source.number).substr(0, 3), "onn");
    }
}

// What only the service's font shows fails the stock wherever it stands, in a figure that a rule
// works or copies or in a date, whether its characters come as references, escapes or raw. Every
// record hides one figure or date, one member and one way after the other, so that a list of as
// many stocks hides each member in each way. The research hides in each reply one of each group
// of members that a pass of a stage reads, and a run spoils one pass: a pass that fails every stock
// ends the stage.
TEST_F(ForeignReplyTest, WhatOnlyTheFontShowsFailsTheStockWhereverItStands) {
    constexpr int stocks = 48;
    std::vector<MadeUpStock> made_up = made_up_market(stocks);
    // So that every stock has what the stage of lock-ups reads.
    for (MadeUpStock& stock : made_up) {
        stock.research = replace_text(
            stock.research, R"("xsjj":[])",
            R"("xsjj":[{"jjsj":"2021-03-15","jjsl":"12.5万","jjgzltgbbl":"1.25%","gplx":"定向增发"}])");
    }
    open(std::move(made_up));
    const std::pair<Source, int> sources[] = {
        {{Item::main_cost, any_entry, 3, data_centre}, 0},
        {{Item::earnings_preview, any_entry, 7, data_centre}, 0},
        {{Item::eps_forecast, any_entry, 233, analyst_forecast}, 0},
        {{Item::holder_numbers, any_entry, 8, holder_count}, 0},
        {{Item::float_holders, holder_stage_entry(0), 201, shareholder_research}, 0},
        {{Item::float_holders, holder_stage_entry(0), 211, shareholder_research}, stocks},
        {{Item::float_holders, holder_stage_entry(1), 221, shareholder_research}, 0},
        {{Item::float_holders, holder_stage_entry(1), 223, shareholder_research}, stocks},
        {{Item::float_holders, holder_stage_entry(2), 225, shareholder_research}, 0},
        {{Item::float_holders, holder_stage_entry(2), 227, shareholder_research}, stocks},
        {{Item::float_holders, holder_stage_entry(3), 229, shareholder_research}, 0},
        {{Item::float_holders, holder_stage_entry(3), 231, shareholder_research}, stocks},
    };
    for (const auto& [source, pass_start] : sources) {
        SCOPED_TRACE(testing::Message() << settings_key(source.service) << " " << source.number);
        EXPECT_TRUE(says(spoiled_run(source, hidden_figures, {.after = pass_start}),
                         std::to_string(stocks) + " 只股票未能获取"));
        EXPECT_FALSE(says(ages(source.number), "n"));
    }
}

TEST_F(ForeignReplyTest, AnotherStocksRecordUnderACodeFailsThatStock) {
    open();
    const Source lists[] = {
        {Item::concepts, 3, 2, stock_search},
        {Item::main_cost, any_entry, 3, data_centre},
        {Item::float_holders, any_entry, 201, data_centre},
        {Item::eps_forecast, any_entry, 233, analyst_forecast},
        {Item::earnings_preview, any_entry, 7, data_centre},
        {Item::holder_numbers, any_entry, 8, holder_count},
    };
    for (const Source& source : lists) {
        for (const Misbehaviour how : {foreign_record_before, foreign_record_after}) {
            SCOPED_TRACE(testing::Message()
                         << settings_key(source.service) << " " << static_cast<int>(how));
            EXPECT_TRUE(says(spoiled_run(source, how), "1 只股票未能获取"));
            EXPECT_EQ(ages(source.number).substr(0, 3), "onn");
            EXPECT_EQ(extern_lines(source.number).back().at(1), code(2));
        }
    }
}

// A revised preview comes again under the stock's own name.
TEST_F(ForeignReplyTest, ARevisedPreviewKeepsTheFirstOfTheTwo) {
    open();
    const std::string start = "{\"scode\":\"" + code(0) + "\"";
    for (const bool revision_first : {false, true}) {
        market->tamper(data_centre, [&](HttpReply& reply) {
            const std::size_t at = reply.body.find(start);
            if (at == not_found) return;
            const std::size_t end = reply.body.find('}', at) + 1;
            const std::string record = reply.body.substr(at, end - at);
            const std::string revised =
                replace_text(record, "\"forecasttype\":\"", "\"forecasttype\":\"R");
            reply.body.insert(revision_first ? at : end,
                              revision_first ? revised + "," : "," + revised);
        });
        folder.write(L"extern_user.txt", old_text);
        EXPECT_FALSE(says(collect(Item::earnings_preview, any_entry), "未能获取"));
        market->behave();
        EXPECT_EQ(ages(7), "nnn");
        EXPECT_EQ(says(extern_text(), ",R"), revision_first);
    }
}

// A reply by itself.
TEST(ServiceReplyText, IsTakenOnlyInACharacterSetThatTheBytesBearOut) {
    HttpServer server;
    std::string section = "[services]\r\n";
    for (const Service service : all_services)
        section += settings_key(service) + "=" + server.url() + "\r\n";
    const Services services(IniFile(section), 5);
    // Two characters: the lead byte of one alone would fail every reading but UTF-8's.
    const std::string utf8 = "\xE4\xB8\xAD\xE6\x96\x87";  // 中文
    struct Case {
        Service service;
        std::string charset;
        std::string body;
        std::string wanted;  // the text, or the complaint
    };
    const Case cases[] = {
        {data_centre, "x-unknown", R"({"a":1})", R"({"a":1})"},
        {data_centre, "x-unknown", "中", "无法识别的字符集"},
        {data_centre, "ISO-8859-1", utf8, "中文"},
        {data_centre, "", "中", "不是 UTF-8"},
        {data_centre, "gbk", utf8, "不是 GBK"},
        {company_profile, "latin1", "中", "中"},
        {company_profile, "windows-1252", utf8, "不是 GBK"},
        {company_profile, "", "中\xD6", "不是 GBK"},
        {stock_search, "gb2312", "中|", "中|"},
        {stock_search, "gbk", "\xD6|\xD6\r\n", "不是 GBK"},
        {stock_search, "gbk", "\xD6\x7F", "不是 GBK"},
        {stock_search, "", utf8, "不是 GBK"},
        {company_profile, "GB18030", "中\x84\x31\xA4\x39", "中?"},
        // A no-break space is a blank to a reader, and a zero-width space or a mark nothing.
        {company_profile, "utf-8", "\xE4\xB8\xAD\xC2\xA0\xE6\x96\x87\xE2\x80\x8B", "中 文"},
        {company_profile, "gb18030", "中\x81\x30\x84\x32文\x84\x31\x95\x33", "中 文"},
        {stock_search, "utf-8", "\xE4\xB8\xAD\xE2\x80\x8F\xE6\x96\x87\xE2\x81\xA0", "中文"},
        {company_profile, "gb18030", "中\x81\x30", "不是 GB18030"},
        {company_profile, "gb18030", utf8, "不是 GB18030"},
        {holder_count, "", "中", "中"},
        {holder_count, "", utf8, "中文"},
        {holder_count, "", "中\xD6", "不是 GBK"},
        {holder_count, "utf-8", "中", "不是 UTF-8"},
        // 药 in code page 936 is UTF-8 too, but reads as Cyrillic.
        {company_profile, "", "&#x4E2D;&#20013;药", "&#x4E2D;&#20013;药"},
        {stock_search, "gbk", "药", "药"},
        {company_profile, "gb18030", "药", "药"},
        {holder_count, "", "药", "药"},
    };
    for (const auto& [service, charset, body, wanted] : cases) {
        SCOPED_TRACE(settings_key(service) + " " + charset + " " + body);
        HttpReply reply{.body = body};
        if (!charset.empty())
            reply.headers.emplace_back("Content-Type", "application/json; charset=" + charset);
        server.script(reply);
        const Result<ServiceReply> got = services.get(service, "/x", [] { return true; });
        const Result<std::string> text =
            got ? reply_text(*got) : Result<std::string>(got.failure());
        if (text) {
            EXPECT_EQ(*text, wanted);
        } else {
            EXPECT_TRUE(says(text.failure().reason, wanted));
        }
    }
}

// A service that hands out a session sends the request back to itself with a cookie, as a browser
// would take it, and a browser keeps the cookie to the host that set it.
TEST(ServiceRedirects, CarryTheCookiesThatTheySetToTheirHostAndEndInWordsWhenTheyLoop) {
    HttpServer server([](const HttpRequest& request) {
        const std::string cookies = request.header("Cookie").value_or("");
        const std::string host = request.header("Host").value_or("");
        if (host.starts_with("localhost"))
            return HttpReply{.body = says(cookies, "sid") ? "leaked" : "[]"};
        if (request.target.starts_with("/far")) {
            return HttpReply{
                .status = 302,
                .headers = {{"Set-Cookie", "sid=42; Path=/"},
                            {"Location",
                             "http://localhost:" + text_after_last(host, ":") + request.target}}};
        }
        if (says(cookies, "a=1") && says(cookies, "b=2")) return HttpReply{.body = "[]"};
        const char* next = says(cookies, "a=1") ? "b=2; Path=/" : "a=1; Path=/";
        return HttpReply{.status = 302,
                         .headers = {{"Set-Cookie", next}, {"Location", request.target}}};
    });
    HttpServer loop([](const HttpRequest& request) {
        return HttpReply{.status = 302, .headers = {{"Location", request.target}}};
    });
    const Services services(IniFile("[services]\r\ndata_centre=" + server.url() +
                                    "\r\nholder_count=" + loop.url() + "\r\n"),
                            5);
    for (const char* target : {"/x?a=1", "/far?a=1"}) {
        SCOPED_TRACE(target);
        const std::size_t asked = server.request_count();
        const Result<ServiceReply> reply = services.get(data_centre, target, [] { return true; });
        ASSERT_TRUE(reply) << reply.reason();
        EXPECT_EQ(reply->body, "[]");
        EXPECT_EQ(server.request_count() - asked, says(target, "far") ? 2u : 3u);
    }

    const Result<ServiceReply> looped = services.get(holder_count, "/x?a=1", [] { return true; });
    ASSERT_FALSE(looped);
    EXPECT_TRUE(says(looped.reason(), "holder_count 转向的次数过多")) << looped.reason();
}

// The cookie's host is the same under another port and in other letters. Each server sends a
// request without the cookie on to the other form of the address, so that a cookie left behind
// costs a request more.
TEST(ServiceRedirects, CarryACookieToItsHostUnderAnyPortAndInAnyLetterCase) {
    std::string first_address, second_address;
    const auto handler = [&](const HttpRequest& request) {
        if (says(request.header("Cookie").value_or(""), "sid=1")) return HttpReply{.body = "[]"};
        const std::string host = request.header("Host").value_or("");
        const bool first = host == text_after_last(first_address, "/");
        return HttpReply{
            .status = 302,
            .headers = {{"Set-Cookie", "sid=1; Path=/"},
                        {"Location", (first ? second_address : first_address) + request.target}}};
    };
    HttpServer server(handler), other(handler);
    const std::string port = text_after_last(server.url(), ":");
    const std::pair<std::string, std::string> addresses[] = {
        {server.url(), other.url()},
        {"http://localhost:" + port, "http://LOCALHOST:" + port},
    };
    for (const auto& [first, second] : addresses) {
        SCOPED_TRACE(second);
        first_address = first;
        second_address = second;
        const Services services(IniFile("[services]\r\ndata_centre=" + first + "\r\n"), 5);
        const std::size_t asked = server.request_count() + other.request_count();
        const Result<ServiceReply> reply = services.get(data_centre, "/x?a=1", [] { return true; });
        ASSERT_TRUE(reply) << reply.reason();
        EXPECT_EQ(reply->body, "[]");
        EXPECT_EQ(server.request_count() + other.request_count() - asked, 2u);
    }
}

}  // namespace
}  // namespace corvanta
