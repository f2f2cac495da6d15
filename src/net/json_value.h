// The tree behind a JsonDocument: its text form and its paths. Only that class includes this file.
//
// Strings and member names in the tree are UTF-8.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace corvanta {

using JsonValue = nlohmann::ordered_json;

std::string text_to_utf8(std::string_view text);
// As its reader sees it: a blank that code page 936 lacks is a plain one, and a character that
// shows nothing is gone.
std::string utf8_to_text(std::string_view utf8);

std::optional<JsonValue> parse_json_value(std::string_view utf8);
// In UTF-8.
std::string write_json_value(const JsonValue& value);

// Where a path leads: to a value, to a place that holds none, or nowhere.
struct JsonPlace {
    JsonValue* value = nullptr;
    JsonValue* parent = nullptr;  // none for the root
    std::string name;             // in the parent; the digits of an index

    bool broken() const { return !value && !parent; }
    bool holds_nothing() const { return !broken() && (!value || value->is_null()); }

    JsonPlace member(std::string member_name) const;
    // Does nothing where the parent cannot hold such a member.
    void assign(JsonValue new_value) const;
    void erase() const;
};

// The empty path leads to the root.
JsonPlace follow_json_path(JsonValue& root, std::string_view path);

}  // namespace corvanta
