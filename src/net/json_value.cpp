/*
 * Parses JSON text into a tree, writes a tree as text and follows paths through it. Parsing is
 * strict at first; text that fails is mended and tried once more, with TreeBuilder assembling the
 * tree from the parser's events on stacks of its own. Writing walks the tree recursively and has
 * its own form for floating-point numbers. A path is taken apart step by step, each step leading
 * from one JsonPlace to the next, and the last place carries the pointers that assign and erase
 * work on.
 */
#include "net/json_value.h"

#include <windows.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/text.h"

namespace corvanta {
namespace {

// Copying and writing a tree recurse, so its depth must fit the stack.
constexpr std::size_t deepest_nesting = 256;
// Setting an element beyond the end fills the gap with nulls.
constexpr std::size_t widest_gap = 1 << 20;
// A backslash, "u" and four digits.
constexpr std::size_t unit_escape_size = 6;

// The library's own builder has no limit on depth, and copies every member of an object, subtrees
// and all, each time that the object grows.
class TreeBuilder {
public:
    // Valid only after a parse that succeeded, when the containers are closed and one value is
    // left.
    JsonValue take_root() { return std::move(values_.front()); }

    bool null() { return add(nullptr); }
    bool boolean(bool flag) { return add(flag); }
    bool number_integer(std::int64_t number) { return add(number); }
    bool number_unsigned(std::uint64_t number) { return add(number); }
    bool number_float(double number, const std::string&) { return add(number); }
    bool string(const std::string& text) { return add(text); }
    bool binary(const JsonValue::binary_t&) { return false; }
    // A handler that returns false stops the parser, which then reports failure instead of
    // throwing.
    bool parse_error(std::size_t, const std::string&, const std::exception&) { return false; }

    bool start_object(std::size_t) { return open(); }
    bool start_array(std::size_t) { return open(); }

    bool key(const std::string& name) {
        names_.push_back(name);
        return true;
    }

    bool end_object() {
        // The object's values are those from its start on, and its names are the last of as many.
        // At the inner end of {"a":1,"b":{"c":2}} the values are 1, 2, the starts 0, 1 and the
        // names a, b, c: count is 1 and first_name is 2, so c gets 2.
        const std::size_t count = values_.size() - starts_.back();
        const std::size_t first_name = names_.size() - count;
        JsonValue::object_t members;
        // Room for all members at once, since growing would copy the subtrees already moved in.
        members.reserve(count);
        // A repeated name overwrites the earlier value but keeps the earlier position.
        for (std::size_t index = 0; index < count; ++index)
            members[names_[first_name + index]] = std::move(values_[starts_.back() + index]);
        // Names of the enclosing objects lie below and must stay, among them the one whose value
        // is now being closed.
        names_.resize(first_name);
        return close(std::move(members));
    }

    bool end_array() {
        return close(JsonValue::array_t(std::move_iterator(values_.begin() + starts_.back()),
                                        std::move_iterator(values_.end())));
    }

private:
    bool add(JsonValue value) {
        values_.push_back(std::move(value));
        return true;
    }

    bool open() {
        starts_.push_back(values_.size());
        // The 256th open container passes; the 257th stops the parse.
        return starts_.size() <= deepest_nesting;
    }

    bool close(JsonValue container) {
        // The container already owns its children, so only moved-from values are dropped. It then
        // takes their place as a single value of its parent.
        values_.resize(starts_.back());
        starts_.pop_back();
        return add(std::move(container));
    }

    // What the containers that are still open hold so far, and where each of them starts.
    std::vector<JsonValue> values_;
    std::vector<std::string> names_;
    std::vector<std::size_t> starts_;
};

std::optional<JsonValue> parse_strictly(std::string_view utf8) {
    TreeBuilder builder;
    if (!JsonValue::sax_parse(utf8.data(), utf8.data() + utf8.size(), &builder))
        return std::nullopt;
    return std::optional<JsonValue>(std::in_place, builder.take_root());
}

// The UTF-16 unit of the escape with which the text begins, or 0.
wchar_t escaped_unit(std::string_view text) {
    if (text.size() < unit_escape_size || !text.starts_with("\\u")) return 0;
    std::uint16_t unit = 0;
    // Digits that stop short give a number below 0x1000, which cannot be taken for a surrogate.
    std::from_chars(text.data() + 2, text.data() + unit_escape_size, unit, 16);
    return unit;
}

// Services put what a company has typed into their strings as it is: a raw tab or line break, or
// half of a character.
std::string with_strings_mended(std::string_view rest) {
    std::string mended;
    // Raw tabs and line breaks outside a string are ordinary blanks, so only those inside are
    // escaped.
    bool in_string = false;
    while (!rest.empty()) {
        const wchar_t unit = escaped_unit(rest);
        // A backslash takes the next byte with it, so an escaped quote does not end the string and
        // the second of two backslashes does not begin an escape.
        std::size_t size = rest[0] == '\\' ? std::min<std::size_t>(2, rest.size()) : 1;
        if (rest[0] == '"') in_string = !in_string;
        // A high surrogate means that a whole escape is in front, so substr starts within the text
        // or at its end. A proper pair is kept, all 12 bytes of it.
        if (IS_HIGH_SURROGATE(unit) &&
            IS_LOW_SURROGATE(escaped_unit(rest.substr(unit_escape_size)))) {
            size = 2 * unit_escape_size;
            mended += rest.substr(0, size);
        } else if (IS_HIGH_SURROGATE(unit) || IS_LOW_SURROGATE(unit)) {
            mended += '?';
            size = unit_escape_size;
        } else if (in_string && rest[0] > 0 && rest[0] < ' ') {
            // dump writes a tab as four characters: a quote, a backslash, "t" and a quote. The
            // append leaves out the outer two.
            const std::string quoted = JsonValue(std::string(1, rest[0])).dump();
            mended.append(quoted, 1, quoted.size() - 2);
        } else {
            mended += rest.substr(0, size);
        }
        rest.remove_prefix(size);
    }
    return mended;
}

// As JavaScript writes it: the shortest digits that read back, 2 and not 2.0, and an exponent only
// for the very large and the very small.
std::string write_number(double number) {
    // Negative zero loses its sign here too.
    if (number == 0) return "0";
    const bool plain = std::abs(number) >= 1e-6 && std::abs(number) < 1e21;
    char digits[64];
    const auto format = plain ? std::chars_format::fixed : std::chars_format::scientific;
    const std::string text(digits, std::to_chars(digits, std::end(digits), number, format).ptr);
    // to_chars writes at least two exponent digits, so 1e-07 becomes 1e-7. Positive exponents
    // start at 21 here and have no leading zero.
    return replace_text(text, "e-0", "e-");
}

void write_value(const JsonValue& value, std::string& text) {
    if (!value.is_structured()) {
        // Integers do not pass through double, so a 64-bit one keeps all its digits.
        text += value.is_number_float() ? write_number(value.get<double>()) : value.dump();
        return;
    }
    text += value.is_object() ? '{' : '[';
    for (auto member = value.begin(); member != value.end(); ++member) {
        if (member != value.begin()) text += ',';
        // key() may be called only on an object's iterator, hence the test.
        if (value.is_object()) text += JsonValue(member.key()).dump() + ':';
        write_value(*member, text);
    }
    text += value.is_object() ? '}' : ']';
}

std::optional<std::size_t> index_of(std::string_view name) {
    std::size_t index = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), index);
    // The whole name must be a number that fits: "", "-1", "3x" and an overflow are no index,
    // while "03" is 3.
    if (error != std::errc() || end != name.data() + name.size()) return std::nullopt;
    return index;
}

JsonValue* find_member(JsonValue& parent, const std::string& name) {
    if (parent.is_array()) {
        const std::optional<std::size_t> index = index_of(name);
        return index && *index < parent.size() ? &parent[*index] : nullptr;
    }
    // Unlike operator[], find inserts nothing, so queries leave the tree alone. For a string,
    // number or boolean it gives end().
    const auto found = parent.find(name);
    return found == parent.end() ? nullptr : &*found;
}

bool is_name_byte(unsigned char byte) {
    // In UTF-8 each byte of a character beyond ASCII is 0x80 or more, so such names need no
    // quotes. Setting bit 0x20 folds capitals onto small letters.
    return byte >= 0x80 || byte == '_' || byte == '$' || (byte >= '0' && byte <= '9') ||
           ((byte | 0x20) >= 'a' && (byte | 0x20) <= 'z');
}

// Each takes one step off the front of a UTF-8 path, and gives nothing when it is malformed.

std::optional<std::string> take_name(std::string_view& path) {
    const std::string name(path.begin(), std::ranges::find_if_not(path, is_name_byte));
    path.remove_prefix(name.size());
    // An empty name, as in "a..b" or after a trailing dot, makes the path malformed.
    return name.empty() ? std::nullopt : std::optional(name);
}

std::optional<std::string> take_bracket(std::string_view& path) {
    const bool quoted = path.starts_with("['");
    const std::string_view closing = quoted ? "']" : "]";
    // The opening is as long as the closing, so one size serves for both. For ['0'].Code the
    // search starts at 2 and finds 3, the name is "0", and ".Code" remains.
    const std::size_t end = path.find(closing, closing.size());
    if (end == not_found) return std::nullopt;
    const std::string name(path.substr(closing.size(), end - closing.size()));
    path.remove_prefix(end + closing.size());
    return quoted || is_digits(name) ? std::optional(name) : std::nullopt;
}

std::optional<std::string> take_step(std::string_view& path, bool first) {
    if (path.starts_with('[')) return take_bracket(path);
    if (first) return take_name(path);
    if (!path.starts_with('.')) return std::nullopt;
    path.remove_prefix(1);
    return take_name(path);
}

}  // namespace

std::string text_to_utf8(std::string_view text) {
    return is_ascii(text) ? std::string(text) : utf16_to_text(text_to_utf16(text), CP_UTF8);
}

std::string utf8_to_text(std::string_view utf8) {
    return is_ascii(utf8) ? std::string(utf8)
                          : utf16_to_text(as_seen(text_to_utf16(utf8, CP_UTF8)));
}

std::optional<JsonValue> parse_json_value(std::string_view utf8) {
    if (std::optional<JsonValue> value = parse_strictly(utf8)) return value;
    const std::string mended = with_strings_mended(utf8);
    // If mending changed nothing, a second parse would fail in the same way.
    return mended == utf8 ? std::nullopt : parse_strictly(mended);
}

std::string write_json_value(const JsonValue& value) {
    std::string text;
    write_value(value, text);
    return text;
}

JsonPlace JsonPlace::member(std::string member_name) const {
    // Stepping on from a missing or null value breaks the path. Under a string or number the place
    // has a parent but no value, and assign ignores it.
    if (!value || value->is_null()) return {};
    // Braces evaluate from left to right, so the name is looked up before it is moved away.
    return {find_member(*value, member_name), value, std::move(member_name)};
}

void JsonPlace::assign(JsonValue new_value) const {
    if (value) {
        *value = std::move(new_value);
    } else if (parent && parent->is_object()) {
        (*parent)[name] = std::move(new_value);
    } else if (parent && parent->is_array()) {
        const std::optional<std::size_t> index = index_of(name);
        // No value was found, so the index is at or past the end and the subtraction cannot wrap.
        // With 2 elements, index 5 is a gap of 3 and leaves nulls at 2, 3 and 4.
        if (index && *index - parent->size() <= widest_gap)
            (*parent)[*index] = std::move(new_value);
    }
}

void JsonPlace::erase() const {
    // The root has no parent and so cannot be erased.
    if (!value || !parent) return;
    if (parent->is_object()) {
        parent->erase(name);
    } else {
        *value = nullptr;
    }
}

JsonPlace follow_json_path(JsonValue& root, std::string_view path) {
    // Converted before it is split, since the second byte of a character in code page 936 can
    // equal a bracket. The string must outlive rest, which views it.
    const std::string utf8 = text_to_utf8(path);
    JsonPlace place{.value = &root};
    for (std::string_view rest = utf8; !rest.empty();) {
        // Each step takes at least one byte, so the sizes are equal only at the first.
        // data[3].stockCode yields data, 3 and stockCode.
        std::optional<std::string> name = take_step(rest, rest.size() == utf8.size());
        if (!name) return {};
        place = place.member(std::move(*name));
    }
    return place;
}

}  // namespace corvanta
