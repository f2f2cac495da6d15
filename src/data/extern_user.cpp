#include "data/extern_user.h"

#include <algorithm>
#include <vector>

#include "platform/lines.h"

namespace corvanta {
namespace {

constexpr const wchar_t* extern_file_name = L"extern_user.txt";
constexpr const wchar_t* line_break_file_name = L"temp.txt";

// Views into the word list.
using DataNumbers = std::vector<std::string_view>;

// The first three fields of a line, and all that follows them.
struct LineHead {
    std::string_view market;
    std::string_view code;
    std::string_view data_number;
    std::string_view rest;
};

LineHead head_of(std::string_view line) {
    line = without_line_end(line);
    return {take_field(line, '|'), take_field(line, '|'), take_field(line, '|'), line};
}

// Cuts off what a lone CR ends, or else all, of a line as `take_line` gives it.
std::string_view take_to_lone_cr(std::string_view& line) {
    const std::size_t cr = without_line_end(line).find('\r');
    const std::string_view part = cr == not_found ? line : line.substr(0, cr + 1);
    line.remove_prefix(part.size());
    return part;
}

// This runs for every line of the file, and the last digit settles most comparisons.
bool is_among(std::string_view number, const DataNumbers& numbers) {
    return std::ranges::any_of(numbers, [number](std::string_view known) {
        return number.ends_with(known.back()) && number == known;
    });
}

Failure extern_file_kept(const std::string& why) {
    return {why + "，extern_user.txt 未改动。"};
}

Result<DataNumbers> parse_word_list(std::string_view word_list) {
    const Failure malformed = extern_file_kept("数据号应写成 |1| 或 |1| |2| |3| 的形式");
    DataNumbers numbers;
    while (!word_list.empty()) {
        const std::string_view word = take_field(word_list, ' ');
        if (word.empty()) continue;
        const std::string_view number = word.substr(1, word.size() - 2);
        if (!word.starts_with('|') || !word.ends_with('|') || !is_digits(number)) return malformed;
        numbers.push_back(number);
    }
    if (numbers.empty()) return malformed;
    return numbers;
}

// Lines that a later update could not find again must never get into the file.
Result<> check_item_lines(std::string_view lines, const DataNumbers& numbers, const Path& path) {
    if (lines.empty()) return extern_file_kept(file_name_of(path) + " 中没有记录");
    bool any_content = false;
    while (!lines.empty()) {
        const LineHead head = head_of(take_line(lines));
        const bool market_fits =
            head.market.empty() || (head.market.size() == 1 && is_digits(head.market));
        if (!market_fits || head.code.empty() || !is_among(head.data_number, numbers))
            return extern_file_kept(file_name_of(path) + " 的行不是以编号、股票代码和数据号开头");
        any_content = any_content || head.rest.find_first_not_of('|') != not_found;
    }
    if (!any_content) return extern_file_kept("没有选择保存内容，各行在数据号之后都是空的");
    return {};
}

// The file can be very large, so lines that stay are copied in runs, into room taken once.
std::string kept_lines(std::string_view lines, const DataNumbers& numbers,
                       const ExternUpdate& update, std::size_t spare_room) {
    std::string kept;
    kept.reserve(lines.size() + spare_room);
    const char* run = lines.data();
    while (!lines.empty()) {
        for (std::string_view rest = take_line(lines); !rest.empty();) {
            const std::string_view line = take_to_lone_cr(rest);
            const LineHead head = head_of(line);
            if (!is_among(head.data_number, numbers) || update.keeps(head.code)) continue;
            kept.append(run, line.data() - run);
            run = rest.data();
        }
    }
    kept.append(run, lines.data() - run);
    return kept;
}

}  // namespace

std::string word_list_of(const std::vector<std::string>& data_numbers) {
    return "|" + join_text(data_numbers, "| |") + "|";
}

Result<> remove_extern_lines(const Path& folder, std::string_view word_list) {
    const Result<DataNumbers> numbers = parse_word_list(word_list);
    if (!numbers) return numbers.failure();
    return rewrite_file(join_path(folder, extern_file_name),
                        [&](std::string_view lines) { return kept_lines(lines, *numbers, {}, 0); });
}

Result<> update_extern_file(const Path& folder, const Path& item_file, const ExternUpdate& update) {
    const Result<DataNumbers> numbers = parse_word_list(update.word_list);
    if (!numbers) return numbers.failure();
    const Result<std::string> added = read_file(item_file);
    if (!added) return added.failure();
    if (auto checked = check_item_lines(*added, *numbers, item_file); !checked) return checked;
    if (auto written = replace_file(join_path(folder, line_break_file_name), crlf); !written)
        return written;
    return rewrite_file(join_path(folder, extern_file_name), [&](std::string_view old_lines) {
        std::string lines = kept_lines(old_lines, *numbers, update, crlf.size() + added->size());
        lines.append(crlf).append(*added);
        return lines;
    });
}

}  // namespace corvanta
