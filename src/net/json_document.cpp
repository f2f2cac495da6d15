/*
 * Turns each path into a JsonPlace within one tree, then reads, overwrites or removes what stands
 * there. Text is converted to UTF-8 on its way into the tree and back on its way out. Copies of a
 * document hold the same Root, so a change made through one shows in the others until json_init
 * gives one of them a new Root. Places hold raw pointers into the tree, so a path is looked up
 * anew for each operation and its place is not kept past a change.
 */
#include "net/json_document.h"

#include "net/json_value.h"
#include "platform/number.h"

namespace corvanta {

// The operations differ in how a path may begin.
struct JsonDocument::Root {
    JsonValue value = JsonValue::object();

    JsonPlace anywhere(std::string_view path) { return follow_json_path(value, path); }

    // The empty path gives a broken place, so json_get_text("") is the empty text and not that of
    // the root.
    JsonPlace inside(std::string_view path) { return path.empty() ? JsonPlace() : anywhere(path); }

    JsonPlace whole_or_member(std::string_view path) {
        // A leading bracket is refused, but the empty path still reaches the root, which lets
        // callers default to the whole value.
        return path.starts_with('[') ? JsonPlace() : anywhere(path);
    }

    JsonPlace member(std::string_view path) {
        // With the empty path refused as well, nothing that goes through here can replace or erase
        // the root.
        return path.empty() ? JsonPlace() : whole_or_member(path);
    }

    JsonPlace item(int index, std::string_view path) {
        // The index is used as a name, without the path syntax: 3 finds element 3 of an array, but
        // the member "3" of an object. A negative one matches no array element and cannot be
        // stored in an array.
        return whole_or_member(path).member(std::to_string(index));
    }
};

namespace {

std::string text_at(const JsonPlace& place, JsonForm form) {
    // Covers a missing member and a broken path alike. A null gets past this and is "null" in JSON
    // form, but empty in plain form.
    if (!place.value) return {};
    const JsonValue& value = *place.value;
    if (form == JsonForm::json || value.is_boolean()) return utf8_to_text(write_json_value(value));
    if (value.is_number()) return number_to_text(value.get<double>());
    return value.is_string() ? utf8_to_text(value.get_ref<const std::string&>()) : std::string();
}

JsonValue copy_at(const JsonPlace& place) {
    return place.value ? *place.value : JsonValue();
}

void store_text(const JsonPlace& place, std::string_view text, JsonForm form) {
    if (form == JsonForm::plain) return place.assign(text_to_utf8(text));
    // Parsed in full before the tree is touched, so text that is not JSON leaves the old value in
    // place.
    std::optional<JsonValue> value = parse_json_value(text.empty() ? "{}" : text_to_utf8(text));
    if (value) place.assign(std::move(*value));
}

}  // namespace

JsonDocument::JsonDocument() {
    json_init();
}

void JsonDocument::json_init() {
    // A new Root rather than an emptied one, so copies that share the old one keep their value.
    root_ = std::make_shared<Root>();
}

bool JsonDocument::json_parse(std::string_view text) {
    json_init();
    // The new Root comes first, so even a failed parse ends the sharing and leaves null, not the
    // earlier content.
    root_->value = parse_json_value(text_to_utf8(text)).value_or(nullptr);
    return !root_->value.is_null();
}

bool JsonDocument::json_parse_utf8(std::string_view bytes) {
    json_init();
    root_->value = parse_json_value(bytes).value_or(nullptr);
    return !root_->value.is_null();
}

std::string JsonDocument::json_stringify() const {
    return text_at(root_->anywhere(""), JsonForm::json);
}

std::string JsonDocument::json_stringify_at(std::string_view path) const {
    return text_at(root_->member(path), JsonForm::json);
}

JsonType JsonDocument::json_type(std::string_view path) const {
    const JsonPlace place = root_->whole_or_member(path);
    // These two checks come first because together they rule out a place without a value, which
    // the lines below dereference.
    if (place.broken()) return JsonType::other;
    if (place.holds_nothing()) return JsonType::null;
    if (place.value->is_number()) return JsonType::number;
    if (place.value->is_object()) return JsonType::object;
    if (place.value->is_array()) return JsonType::array;
    return place.value->is_string() ? JsonType::string : JsonType::other;
}

bool JsonDocument::json_has(std::string_view path) const {
    const JsonValue* value = root_->member(path).value;
    return value && !value->is_null();
}

int JsonDocument::json_count(std::string_view path) const {
    const JsonPlace place = root_->anywhere(path);
    // A broken path is not caught here and falls through to 0, as do strings, numbers and
    // booleans.
    if (place.holds_nothing()) return nothing_to_count;
    return place.value && place.value->is_structured() ? static_cast<int>(place.value->size()) : 0;
}

std::vector<std::string> JsonDocument::json_member_names(std::string_view path) const {
    std::vector<std::string> names;
    const JsonValue* value = root_->whole_or_member(path).value;
    if (!value || !value->is_structured()) return names;
    for (const auto& member : value->items())
        names.push_back(utf8_to_text(member.key()));
    return names;
}

std::string JsonDocument::json_get_text(std::string_view path, JsonForm form) const {
    return text_at(root_->inside(path), form);
}

double JsonDocument::json_get_number(std::string_view path) const {
    const JsonPlace place = root_->member(path);
    if (place.value && place.value->is_number()) return place.value->get<double>();
    return text_to_number(text_at(place, JsonForm::plain));
}

JsonDocument JsonDocument::json_get_object(std::string_view path) const {
    // The copy is born with its own Root, and the subtree is cloned into it. Where the path finds
    // nothing it holds null, not an empty object.
    JsonDocument copy;
    copy.root_->value = copy_at(root_->inside(path));
    return copy;
}

std::string JsonDocument::json_array_item_text(int index, std::string_view path,
                                               JsonForm form) const {
    return text_at(root_->item(index, path), form);
}

JsonDocument JsonDocument::json_array_item_object(int index, std::string_view path) const {
    JsonDocument copy;
    copy.root_->value = copy_at(root_->item(index, path));
    return copy;
}

void JsonDocument::json_set_text(std::string_view path, std::string_view text, JsonForm form) {
    store_text(root_->member(path), text, form);
}

void JsonDocument::json_set_number(std::string_view path, double number) {
    // Goes by way of JSON text, so a number whose text is not JSON changes nothing.
    store_text(root_->member(path), number_to_text(number), JsonForm::json);
}

void JsonDocument::json_set_expr(std::string_view path, std::string_view expression) {
    // JSON is tried before a path: 12 is the number and [0] an array holding 0, while ['a'] is not
    // JSON and so is followed as a path.
    if (std::optional<JsonValue> value = parse_json_value(text_to_utf8(expression))) {
        root_->member(path).assign(std::move(*value));
    } else if (const JsonValue* source = root_->inside(expression).value) {
        // The source is copied before the target is written, so it may lie inside it: with a =
        // {"b":1}, setting a from a.b leaves a = 1.
        root_->member(path).assign(*source);
    }
}

void JsonDocument::json_delete(std::string_view path) {
    root_->member(path).erase();
}

void JsonDocument::json_array_push(std::string_view text, std::string_view path, JsonForm form) {
    if (json_type(path) != JsonType::array) root_->whole_or_member(path).assign(JsonValue::array());
    // The path is followed again, since the line above may have replaced the value. The count is
    // the index just past the end: with two elements, item 2 is missing and assigning there
    // appends.
    store_text(root_->item(json_count(path), path), text, form);
}

void JsonDocument::json_array_set_item(int index, std::string_view text, JsonForm form) {
    store_text(root_->item(index, ""), text, form);
}

void JsonDocument::json_array_remove(int index) {
    if (!root_->value.is_array()) return;
    const int count = json_count();
    // With three elements, -1 becomes 2, and -5 is held at 0 and so removes the first.
    if (index < 0) index = std::max(count + index, 0);
    // Later elements move down by one, whereas json_delete leaves a null in the gap.
    if (index < count) root_->value.erase(index);
}

void JsonDocument::json_create_root(JsonType type) {
    if (type == JsonType::array) root_->value = JsonValue::array();
    if (type == JsonType::object || type == JsonType::null) json_clear();
}

void JsonDocument::json_set_root(std::string_view text, JsonForm form) {
    store_text(root_->anywhere(""), text, form);
}

void JsonDocument::json_clear() {
    // The Root stays, so copies that share it become empty too, unlike after json_init.
    root_->value = JsonValue::object();
}

}  // namespace corvanta
