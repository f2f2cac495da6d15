#include "net/web_request.h"

#include <gtest/gtest.h>

#include "net/http_text.h"
#include "platform/message_pump.h"
#include "platform/text.h"
#include "support/http_server.h"

namespace corvanta {
namespace {

class WebRequestTest : public testing::Test {
protected:
    HttpRequest last_request() const { return server.requests().back(); }

    HttpServer server{[](const HttpRequest&) { return HttpReply{.body = "ok"}; }};
};

TEST_F(WebRequestTest, GetsTheBytesWithTheDefaultHeaders) {
    const std::string bytes("\xFF\0\xE4\xB8\xAD", 5);
    server.script({.body = bytes});
    const std::string url = server.url("//list?a=1&&b");
    const WebReply reply = web_request(url);
    EXPECT_EQ(reply.body, bytes);
    EXPECT_EQ(reply.status, 200);

    const HttpRequest request = last_request();
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.target, "//list?a=1&&b");
    EXPECT_EQ(request.header("Accept"), "*/*");
    EXPECT_EQ(request.header("Referer"), url);
    EXPECT_EQ(request.header("Accept-Language"), "zh-cn");
    EXPECT_EQ(request.header("User-Agent"), "Mozilla/4.0 (compatible; MSIE 9.0; Windows NT 6.1)");
    EXPECT_EQ(request.header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(request.header("Cookie"), std::nullopt);
}

TEST_F(WebRequestTest, KeepsTheCallersHeadersAndAddsTheRest) {
    const std::string own = "Accept: text/html\r\n\r\nno colon\r\nX-Time : 12:30";
    const WebReply reply = web_request(server.url(), {.request_headers = own});
    EXPECT_TRUE(reply.request_headers.starts_with(own + "\r\nReferer: "));
    EXPECT_EQ(last_request().header("Accept"), "text/html");
    EXPECT_EQ(last_request().header("X-Time"), "12:30");
    EXPECT_EQ(last_request().header("Accept-Language"), "zh-cn");
}

TEST_F(WebRequestTest, SendsEachMethodAndBody) {
    web_request(server.url(), {.method = HttpMethod::post, .post_text = "a=1"});
    EXPECT_EQ(last_request().method, "POST");
    EXPECT_EQ(last_request().body, "a=1");

    const std::string bytes("\0\xFF", 2);
    web_request(server.url(),
                {.method = HttpMethod::post, .post_text = "a=1", .post_bytes = bytes});
    EXPECT_EQ(last_request().body, bytes);

    EXPECT_EQ(web_request(server.url(), {.method = HttpMethod::head}).status, 200);
    EXPECT_EQ(last_request().method, "HEAD");
    web_request(server.url(), {.method = HttpMethod{7}});
    EXPECT_EQ(last_request().method, "GET");
}

TEST_F(WebRequestTest, CarriesCookiesFromOneRequestToTheNext) {
    server.script({.headers = {{"set-cookie", "a=1; path=/"},
                               {"Access-Control-Expose-Headers", "Set-Cookie"},
                               {"SET-COOKIE", "lang=zh"}}});
    const WebReply reply = web_request(server.url(), {.cookies = "x=9; a=0"});
    EXPECT_EQ(last_request().header("Cookie"), "x=9; a=0");
    EXPECT_TRUE(contains_text(reply.response_headers, "Set-Cookie: lang=zh"));
    EXPECT_EQ(reply.received_cookies, "a=1; lang=zh");
    EXPECT_EQ(reply.cookies, "x=9;a=1;lang=zh;");
}

TEST(Cookies, MergeInPlaceAndDropTheDeleted) {
    const std::array<const char*, 3> cases[] = {
        {"a=1;b=2", "b=3; c=4", "a=1;b=3;c=4;"},
        {"a=1;x=1", "a=deleted", "x=1;"},
        {"a = 1;　b = 2", " ", "a=1;b=2"},
        {"=5;a=1", "bare;A=b=c", "a=1;A=b=c;"},
    };
    for (const auto& [old_cookies, new_cookies, merged] : cases)
        EXPECT_EQ(merge_cookies(old_cookies, new_cookies), merged);
}

TEST(ReplyCharset, IsTheOneThatTheHeaderOrThePageNames) {
    const std::array<const char*, 3> cases[] = {
        {"Content-Type: application/json; charset=GBK", "", "gbk"},
        {"Content-Type: text/html; charset=\"utf-8\"", "<meta charset=\"gbk\">", "utf-8"},
        {"Content-Type: text/html", "\r\n<html><head><meta charset=gb2312>", "gb2312"},
        {"", "<html><head><META http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\">",
         "utf-8"},
        {"", "<html><head></head><body><meta charset=\"gbk\">", ""},
        {"", R"({"text":"<meta charset=gbk>"})", ""},
        // What servers name when they know nothing of their text.
        {"Content-Type: application/json;charset=ISO-8859-1", "", ""},
        {"Content-Type: text/html; charset=latin1", "<html><head><meta charset=gbk>", "gbk"},
        {"Content-Type: text/html; charset=windows-1252", "<html><head><meta charset=US-ASCII>",
         ""},
    };
    for (const auto& [headers, body, charset] : cases)
        EXPECT_EQ(declared_charset(headers, body), charset) << headers << body;
}

TEST(Redirects, LeadToTheSamePageOnlyWhereTheyKeepPathAndQuery) {
    const std::string url = "http://127.0.0.1:80//list?a=1&js=var%20x={y:^年^}";
    const std::array<const char*, 2> cases[] = {
        {"https://127.0.0.2:81//list?a=1&js=var%20x={y:^年^}",
         "https://127.0.0.2:81//list?a=1&js=var%20x={y:^年^}"},
        {"//other:8080//list?a=1&js=var x=%7By:%5E%E5%B9%B4%5E%7D",
         "http://other:8080//list?a=1&js=var x=%7By:%5E%E5%B9%B4%5E%7D"},
        {"//list?a=1&js=var%20x={y:^年^}", ""},
        {"/passport/login?from=list", ""},
        {"http://127.0.0.1:80//list?a=2&js=var%20x={y:^年^}", ""},
        {"list?a=1", ""},
        {"", ""},
        // As a browser reads them: against the URL, and without the fragment.
        {"list?a=1&js=var%20x={y:^年^}", "http://127.0.0.1:80//list?a=1&js=var%20x={y:^年^}"},
        {"./x/../list?a=1&js=var%20x={y:^年^}#top",
         "http://127.0.0.1:80//list?a=1&js=var%20x={y:^年^}"},
        {"?a=1&js=var%20x={y:^年^}", "http://127.0.0.1:80//list?a=1&js=var%20x={y:^年^}"},
        {"#top", "http://127.0.0.1:80//list?a=1&js=var%20x={y:^年^}"},
        {"http://other//list?a=1&js=var%20x={y:^年^}#/passport/login",
         "http://other//list?a=1&js=var%20x={y:^年^}"},
        {"../list?a=1&js=var%20x={y:^年^}", ""},
        {"list?a=1&js=var%20x={y:^年^}#", "http://127.0.0.1:80//list?a=1&js=var%20x={y:^年^}"},
        // Dot steps are taken in every form of the Location.
        {"http://127.0.0.1:80/x/..//list?a=1&js=var%20x={y:^年^}",
         "http://127.0.0.1:80//list?a=1&js=var%20x={y:^年^}"},
        {"//other/.//list?a=1&js=var%20x={y:^年^}", "http://other//list?a=1&js=var%20x={y:^年^}"},
        {"/./x/../list?a=1&js=var%20x={y:^年^}", ""},
    };
    for (const auto& [location, followed] : cases)
        EXPECT_EQ(same_page_elsewhere(url, location).value_or(""), followed) << location;
    EXPECT_EQ(same_page_elsewhere("http://a/x", "/x").value_or(""), "http://a/x");
    EXPECT_EQ(same_page_elsewhere("http://a/b/c/x?q", "../c/./x?q").value_or(""),
              "http://a/b/c/x?q");
    EXPECT_EQ(same_page_elsewhere("http://a", "x").value_or(""), "");
    EXPECT_EQ(same_page_elsewhere("http://a/api/list", "http://b/x/../api/./list").value_or(""),
              "http://b/api/list");
}

TEST_F(WebRequestTest, FollowsARedirectUnlessToldNotTo) {
    const HttpReply moved{.status = 302, .headers = {{"Location", server.url("/new")}}};
    server.script(moved);
    EXPECT_EQ(web_request(server.url("/old")).body, "ok");
    EXPECT_EQ(last_request().target, "/new");

    server.script(moved);
    EXPECT_EQ(web_request(server.url("/old"), {.no_redirects = true}).status, 302);
    EXPECT_EQ(last_request().target, "/old");
}

TEST_F(WebRequestTest, UsesTheCallersRequestObject) {
    const ComScope com;
    const ComObject object = *ComObject::create(L"WinHttp.WinHttpRequest.5.1");
    web_request(server.url(), {.timeout_seconds = own_timeouts, .request_object = object});
    EXPECT_EQ(object.get(L"ResponseText").as_text(), "ok");
}

TEST_F(WebRequestTest, AFailedRequestHasNoStatusAndNoBody) {
    const auto expect_failure = [](const std::string& url, bool not_connected) {
        const WebReply reply = web_request(url, {.cookies = "a = 1", .timeout_seconds = 1});
        EXPECT_EQ(reply.status, 0);
        EXPECT_EQ(reply.body, "");
        EXPECT_EQ(reply.response_headers, "");
        EXPECT_EQ(reply.cookies, "a=1");
        EXPECT_EQ(reply.not_connected, not_connected);
    };
    for (const HttpFault fault :
         {HttpFault::reset, HttpFault::hang, HttpFault::cut_body, HttpFault::stalled_body}) {
        SCOPED_TRACE(static_cast<int>(fault));
        HttpServer faulty([=](const HttpRequest&) {
            return HttpReply{.body = std::string(5000, 'x'), .fault = fault};
        });
        expect_failure(faulty.url(), false);
    }
    server.refuse_connections();
    expect_failure(server.url(), true);
    // Refused before a connection is tried.
    expect_failure("not an address", false);
}

TEST_F(WebRequestTest, EveryOneOfManyHungRequestsComesBack) {
    HttpServer silent([](const HttpRequest&) { return HttpReply{.fault = HttpFault::hang}; });
    {
        std::array<std::jthread, 16> callers;
        for (std::jthread& caller : callers) {
            caller = std::jthread([&] {
                for (int round = 0; round < 3; ++round)
                    EXPECT_EQ(web_request(silent.url(), {.timeout_seconds = 1}).status, 0);
            });
        }
    }
    EXPECT_EQ(web_request(server.url()).body, "ok");
}

TEST_F(WebRequestTest, AnErrorStatusComesWithItsBody) {
    server.script({.status = 500, .body = "sorry"});
    const WebReply reply = web_request(server.url());
    EXPECT_EQ(reply.status, 500);
    EXPECT_EQ(reply.body, "sorry");
    EXPECT_FALSE(reply.succeeded());
}

TEST_F(WebRequestTest, AQuitMessageEndsTheWaitAndStaysPending) {
    server.script({.fault = HttpFault::hang});
    PostQuitMessage(3);
    EXPECT_EQ(web_request(server.url(), {.timeout_seconds = own_timeouts}).status, 0);
    ASSERT_FALSE(process_messages());
    EXPECT_EQ(run_message_loop(), 3);
}

}  // namespace
}  // namespace corvanta
