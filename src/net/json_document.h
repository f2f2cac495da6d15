// One JSON value, read and changed by path.
//
// A path is member names joined by "." and indexes from 0 in brackets, bare or in single quotes:
// data[3].stockCode, ['0'].Code. It is data and is never run. Only `json_get_text`,
// `json_get_object` and `json_count` take one that begins with a bracket.
//
// A member that is absent is missing. A path that is malformed, or that leads on through something
// missing or null, is broken: a query then gives the empty text, 0 or false, and a change does
// nothing. A copy of a document shares its value until one of the two parses anew.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace corvanta {

enum class JsonType {
    other = -1,  // a boolean, or a broken path
    null = 0,    // or missing
    number = 2,
    object = 4,
    array = 5,
    string = 6,
};

// Whether a text is a string's characters or the JSON text of any value. As JSON, the empty text
// stands for an empty object.
enum class JsonForm { plain, json };

class JsonDocument {
public:
    // What `json_count` gives for a value that is null or missing.
    static constexpr int nothing_to_count = -2;

    // An empty object.
    JsonDocument();
    JsonDocument(const JsonDocument&) = default;
    JsonDocument& operator=(const JsonDocument&) = default;

    // Starts anew with an empty object of its own.
    void json_init();
    // False, and a null value, for "null" and for a text that is not JSON. A string may hold raw
    // control characters, and the escape of half a character reads as "?".
    bool json_parse(std::string_view text);
    // The same for the bytes of a UTF-8 reply, without the detour through code page 936. Bytes that
    // are not UTF-8 are not JSON either.
    bool json_parse_utf8(std::string_view bytes);

    std::string json_stringify() const;
    std::string json_stringify_at(std::string_view path) const;

    JsonType json_type(std::string_view path = "") const;
    // Whether there is a value other than null.
    bool json_has(std::string_view path) const;
    // The elements of an array or the members of an object.
    int json_count(std::string_view path = "") const;
    // For an array, its indexes.
    std::vector<std::string> json_member_names(std::string_view path = "") const;

    // In plain form null, arrays and objects have no text.
    std::string json_get_text(std::string_view path, JsonForm form = JsonForm::plain) const;
    double json_get_number(std::string_view path) const;
    // An independent copy.
    JsonDocument json_get_object(std::string_view path) const;

    std::string json_array_item_text(int index, std::string_view path = "",
                                     JsonForm form = JsonForm::plain) const;
    JsonDocument json_array_item_object(int index, std::string_view path = "") const;

    void json_set_text(std::string_view path, std::string_view text,
                       JsonForm form = JsonForm::plain);
    void json_set_number(std::string_view path, double number);
    // The expression is a JSON value or a path into this document; anything else changes nothing.
    void json_set_expr(std::string_view path, std::string_view expression);
    // An element of an array leaves a null behind.
    void json_delete(std::string_view path);

    // What is not an array becomes an empty one first.
    void json_array_push(std::string_view text, std::string_view path = "",
                         JsonForm form = JsonForm::plain);
    // These two work on the whole value. A negative index to remove counts from the end.
    void json_array_set_item(int index, std::string_view text, JsonForm form = JsonForm::plain);
    void json_array_remove(int index);

    // An empty array, or for `null` and `object` an empty object; other types change nothing.
    void json_create_root(JsonType type);
    void json_set_root(std::string_view text, JsonForm form = JsonForm::plain);
    void json_clear();

private:
    struct Root;

    std::shared_ptr<Root> root_;
};

}  // namespace corvanta
