#include "net/json_document.h"

#include <gtest/gtest.h>

namespace corvanta {
namespace {

JsonDocument parsed(std::string_view text) {
    JsonDocument document;
    EXPECT_TRUE(document.json_parse(text)) << text;
    return document;
}

TEST(JsonDocument, AnswersEachQueryByPath) {
    const JsonDocument document = parsed(
        R"({"data":[{"名":"浦\u53d1"},2.50,null],"hits":0.1234567890123456,"big":1e21,"on":true})");
    struct Case {
        const char* path;
        const char* text;
        JsonType type;
        int count;
    };
    const Case cases[] = {
        {"", "", JsonType::object, 4},
        {"data", "", JsonType::array, 3},
        {"data[0].名", "浦发", JsonType::string, 0},
        {"data['1']", "2.5", JsonType::number, 0},
        {"hits", "0.1234567890123", JsonType::number, 0},
        {"big", "1e+21", JsonType::number, 0},
        {"on", "true", JsonType::other, 0},
        {"['data'][0]", "", JsonType::other, 1},
        {"data[2]", "", JsonType::null, -2},
        {"data[3]", "", JsonType::null, -2},
        {"missing", "", JsonType::null, -2},
        {"missing.inner", "", JsonType::other, 0},
        {"data[", "", JsonType::other, 0},
        {"hits;on=1", "", JsonType::other, 0},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.path);
        EXPECT_EQ(document.json_get_text(each.path), each.text);
        EXPECT_EQ(document.json_type(each.path), each.type);
        EXPECT_EQ(document.json_count(each.path), each.count);
    }
    EXPECT_EQ(document.json_get_number("hits"), 0.1234567890123456);
    EXPECT_TRUE(document.json_has("on"));
    EXPECT_FALSE(document.json_has("data[2]"));
    EXPECT_EQ(document.json_array_item_text(1, "data"), "2.5");
    EXPECT_EQ(document.json_array_item_text(0, "data", JsonForm::json), R"({"名":"浦发"})");
    EXPECT_EQ(document.json_stringify_at("data"), R"([{"名":"浦发"},2.5,null])");
}

TEST(JsonDocument, OneUntidyCharacterDoesNotSpoilAReply) {
    const std::pair<std::string, const char*> cases[] = {
        {"a\tb\r\n", "a\tb\r\n"},
        {R"(a\ud83db)", "a?b"},
        {R"(\uDE00\uD83D)", "??"},
        {R"(\ud83d\u4e2d\"\\ud83d)", R"(?中"\ud83d)"},
    };
    for (const auto& [raw, text] : cases)
        EXPECT_EQ(parsed("{\t\"k\":\"" + raw + "\"\n}").json_get_text("k"), text);
}

TEST(JsonDocument, GivesMemberNamesWholeAndInOrder) {
    const JsonDocument document = parsed(R"({"z":1,"a,b":[7,8],"it's":2,"parseJSON":3,"z":4})");
    EXPECT_EQ(document.json_member_names(),
              (std::vector<std::string>{"z", "a,b", "it's", "parseJSON"}));
    EXPECT_EQ(document.json_get_text("['it's']"), "2");
    EXPECT_EQ(document.json_get_text("z"), "4");
    EXPECT_EQ(document.json_get_object("['a,b']").json_member_names(),
              (std::vector<std::string>{"0", "1"}));
}

TEST(JsonDocument, RefusesWhatIsNotJsonAndHoldsNullAfterwards) {
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    const std::string texts[] = {"", "null", R"({"a":[1,)", "{a:1}", "1;x=2", "<html>", deep};
    for (const std::string& text : texts) {
        JsonDocument document;
        EXPECT_FALSE(document.json_parse(text)) << text.substr(0, 20);
        EXPECT_FALSE(document.json_parse_utf8(text));
        EXPECT_EQ(document.json_count(), -2);
        EXPECT_EQ(document.json_count("data"), 0);
    }
}

TEST(JsonDocument, ReadsCharactersThatLookLikeSyntaxButNoDamagedOnes) {
    // The second bytes of these two characters are a backslash and a bracket.
    EXPECT_EQ(parsed("{\"\x81\x5B\":\"\x81\x5C\"}").json_get_text("\x81\x5B"), "\x81\x5C");

    JsonDocument document;
    ASSERT_TRUE(document.json_parse_utf8("[\"\xE4\xB8\xAD\"]"));
    EXPECT_EQ(document.json_get_text("[0]"), "中");
    // Mended, a damaged character would pass for text.
    EXPECT_FALSE(document.json_parse_utf8("[\"\xE4\xB8\xAD\xFF\",5]"));
    EXPECT_FALSE(document.json_parse_utf8("[\"\xD6\xD0\"]"));
}

TEST(JsonDocument, BuildsAnObject) {
    JsonDocument document;
    document.json_set_text("s", "it's \"好\"\n");
    document.json_set_text("o", "", JsonForm::json);
    document.json_set_number("o.n", 1.0 / 3);
    document.json_set_expr("v", "[2.0,1e-7]");
    document.json_set_expr("o.copy", "v[0]");
    document.json_array_push("a", "list");
    document.json_array_push("5", "list", JsonForm::json);
    document.json_set_text("gone", "x");
    document.json_delete("gone");
    document.json_delete("list[0]");
    const std::string built =
        R"({"s":"it's \"好\"\n","o":{"n":0.3333333333333,"copy":2},"v":[2,1e-7],"list":[null,5]})";
    EXPECT_EQ(document.json_stringify(), built);

    document.json_set_expr("s", "1+1");
    document.json_set_expr("s", "missing");
    document.json_set_text("s", "{", JsonForm::json);
    document.json_set_text("missing.inner", "x");
    document.json_set_text("s.inner", "x");
    document.json_set_text("v[4000000000]", "x");
    document.json_set_text("", "x");
    document.json_create_root(JsonType::string);
    EXPECT_EQ(document.json_stringify(), built);
}

TEST(JsonDocument, BuildsAnArrayAsItsWholeValue) {
    JsonDocument document;
    document.json_create_root(JsonType::array);
    document.json_array_push("a");
    document.json_array_set_item(3, "{}", JsonForm::json);
    document.json_array_set_item(-1, "x");
    document.json_array_remove(-2);
    document.json_array_remove(9);
    EXPECT_EQ(document.json_stringify(), R"(["a",null,{}])");

    document.json_set_root("7");
    EXPECT_EQ(document.json_stringify(), R"("7")");
    document.json_clear();
    EXPECT_EQ(document.json_stringify(), "{}");
}

TEST(JsonDocument, ACopySharesTheValueAndASubDocumentDoesNot) {
    JsonDocument document = parsed(R"({"list":[{"n":1}]})");
    const JsonDocument copy = document;
    const JsonDocument item = document.json_array_item_object(0, "list");
    document.json_set_number("list[0].n", 2);
    ASSERT_TRUE(document.json_parse("[]"));
    EXPECT_EQ(copy.json_get_text("list[0].n"), "2");
    EXPECT_EQ(item.json_get_text("n"), "1");
}

}  // namespace
}  // namespace corvanta
