#include "collect/record_text.h"

#include <vector>

#include "net/text_helpers.h"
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

double figure(const JsonDocument& record, std::string_view path) {
    return text_to_number(record.json_get_text(path));
}

std::string rounded_text(double number, int decimals) {
    return number_to_text(round_number(number, decimals));
}

std::string compact_date(std::string_view timestamp) {
    return replace_multi(text_before(timestamp, "T"), {{"-", ""}}, {.count = 4});
}

}  // namespace corvanta
