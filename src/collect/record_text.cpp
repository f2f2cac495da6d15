#include "collect/record_text.h"

#include <vector>

#include "net/text_helpers.h"
#include "platform/date.h"
#include "platform/number.h"

namespace corvanta {

std::string market_digit(std::string_view code) {
    if (code.find_first_of("69") == 0) return "1";
    return code.find_first_of("023") == 0 ? "0" : "";
}

std::string search_market_digit(std::string_view code) {
    return code.starts_with('2') ? "" : market_digit(code);
}

std::string replace_multi(
    std::string_view text,
    std::initializer_list<std::pair<std::string_view, std::string_view>> pairs,
    const ReplaceOptions& options) {
    std::string result(text);
    for (const auto& [wanted, replacement] : pairs)
        result = replace_text(result, wanted, replacement, options);
    return result;
}

std::string join_chosen(const FieldChoice& fields, std::initializer_list<std::string> parts) {
    std::vector<std::string> chosen;
    for (int field = 0; const std::string& part : parts) {
        if (fields.has(++field)) chosen.push_back(part);
    }
    return join_text(chosen, ",");
}

std::string RecordReader::text(std::string_view path) const {
    switch (type_on_the_way(path)) {
    case JsonType::number:
    case JsonType::string: return record_.json_get_text(path);
    case JsonType::array:
        if (record_.json_count(path) > 0) foreign_type();
        return {};
    case JsonType::null: return {};
    default: foreign_type(); return {};
    }
}

std::string Figure::written(const std::function<std::string(double)>& write) const {
    return value ? write(*value) : no_figure;
}

Figure RecordReader::figure(std::string_view path) const {
    Figure figure{text(path)};
    const bool says_none =
        trim_blanks(with_plain_forms(figure.text)).find_first_not_of('-') == not_found;
    if (says_none) return figure;
    figure.value = number_value(figure.text);
    if (!figure.value) foreign_type();
    return figure;
}

namespace {

// What is lost to a reader here, raw or as a reference.
bool holds_hidden_characters(std::string_view text) {
    return holds_unreadable_characters(html_text(text));
}

// A text without a digit, such as "--" or "暂无", says that there is no date. A digit may be a
// Chinese numeral too, as in 二〇二〇年, or one that is lost to its reader here.
bool holds_digits(std::string_view text) {
    constexpr std::string_view numerals = "〇零一二三四五六七八九十";
    if (text.find_first_of("0123456789") != not_found || holds_hidden_characters(text)) return true;
    for (std::size_t offset = 0; offset < numerals.size();
         offset += character_size(numerals, offset)) {
        if (contains_text(text, numerals.substr(offset, character_size(numerals, offset))))
            return true;
    }
    return false;
}

}  // namespace

std::string RecordReader::copied_figure(std::string_view path) const {
    std::string figure = text(path);
    if (holds_hidden_characters(figure)) foreign_type();
    return figure;
}

std::string RecordReader::date(std::string_view path) const {
    const std::string written = text(path);
    if (!holds_digits(with_plain_forms(written))) return {};
    const std::optional<Date> date = read_written_date(written);
    if (!date) foreign_type();
    return date ? date_to_digits(*date) : std::string();
}

int RecordReader::count(std::string_view path) const {
    const JsonType type = type_on_the_way(path);
    if (type == JsonType::array) return record_.json_count(path);
    if (type != JsonType::null) foreign_type();
    return 0;
}

// Each step into a member or an element must find an object or a list, or else nothing, after which
// the rest is nothing too.
JsonType RecordReader::type_on_the_way(std::string_view path) const {
    for (std::size_t step = path.find_first_of(".[", 1); step != not_found;
         step = path.find_first_of(".[", step + 1)) {
        const JsonType type = record_.json_type(path.substr(0, step));
        if (type == JsonType::null) return type;
        if (type != (path[step] == '[' ? JsonType::array : JsonType::object)) return foreign_type();
    }
    return record_.json_type(path);
}

JsonType RecordReader::foreign_type() const {
    foreign_ = true;
    return JsonType::other;
}

std::string rounded_text(double number, int decimals) {
    return number_to_text(round_number(number, decimals));
}

}  // namespace corvanta
