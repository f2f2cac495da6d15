// The pieces of text that the items' rules share.
#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "data/item_settings.h"
#include "net/json_document.h"
#include "platform/text.h"

namespace corvanta {

// TDX wants a value on a line that carries only a text.
inline constexpr const char* no_value = "0.000";
// In a text field, for a figure that the service does not know, where 0 would read as a value. The
// last field of a line, which TDX reads as a number, has its 0 instead.
inline constexpr const char* no_figure = "-";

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

// A figure as the reply writes it, and the number that it says. A rule that copies the figure
// takes its text, and every rule that sizes, compares, scales or signs it takes its value.
struct Figure {
    std::string text;
    std::optional<double> value;  // none where the reply has no figure

    // The value as `write` writes it, or `no_figure`.
    std::string written(const std::function<std::string(double)>& write) const;
};

// One record of a reply, read as the items' rules read it. A number and a text stand for each
// other, and null, [] and a missing member are none. Anything else where a value is read, and
// anything but a list or an object where the path steps into one, makes the record foreign.
class RecordReader {
public:
    explicit RecordReader(const JsonDocument& record) : record_(record) {}

    std::string text(std::string_view path) const;
    // Only a number, or a dash or nothing where the reply has none, is a figure: any other text,
    // such as one that a page shows through a font of its own, makes the record foreign.
    Figure figure(std::string_view path) const;
    // A figure that a rule copies with its unit, such as 35.78万 or 1.2%, as it stands. What is
    // lost to its reader here, such as what only a font of the service's own shows, raw or as
    // references, makes the record foreign.
    std::string copied_figure(std::string_view path) const;
    // A date as yyyymmdd, or the empty text where the reply has none, as "", "--", "暂无" and null
    // say. A date in a form that programs do not write, such as milliseconds, the day first or
    // Chinese numerals, or in characters that are lost to its reader here, makes the record
    // foreign. A date with a zone is the day in Beijing.
    std::string date(std::string_view path) const;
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

}  // namespace corvanta
