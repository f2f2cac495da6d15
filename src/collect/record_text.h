// The pieces of text that the items' rules share.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "data/item_settings.h"
#include "net/json_document.h"
#include "platform/text.h"

namespace corvanta {

// TDX wants a value on a line that carries only a text.
inline constexpr const char* no_value = "0.000";

// "1" for Shanghai, "0" for Shenzhen, and empty for a code of neither.
std::string market_digit(std::string_view code);
// The same, except that a code beginning with 2 has none.
std::string search_market_digit(std::string_view code);

// Applies the pairs of a text and its replacement one after the other.
std::string replace_multi(
    std::string_view text,
    std::initializer_list<std::pair<std::string_view, std::string_view>> pairs,
    const ReplaceOptions& options = {});

// The parts of the chosen fields, with commas between them. The first belongs to field 1.
std::string join_chosen(const FieldChoice& fields, std::initializer_list<std::string> parts);

// One record of a reply, read as the items' rules read it. A number and a text stand for each
// other, and null, [] and a missing member are none. Anything else where a value is read, and
// anything but a list or an object where the path steps into one, makes the record foreign.
class RecordReader {
public:
    RecordReader(const JsonDocument& record) : record_(record) {}

    std::string text(std::string_view path) const;
    // 0 where the text has no number.
    double number(std::string_view path) const;
    // The elements of a list.
    int count(std::string_view path) const;

    bool foreign() const { return foreign_; }

private:
    JsonType type_on_the_way(std::string_view path) const;
    JsonType foreign_type() const;

    const JsonDocument& record_;
    mutable bool foreign_ = false;
};

std::string rounded_text(double number, int decimals);

// 2020-04-15T00:00:00 gives 20200415; a text without "T" gives nothing.
std::string compact_date(std::string_view timestamp);

}  // namespace corvanta
