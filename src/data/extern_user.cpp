#include "data/extern_user.h"

#include <algorithm>
#include <array>
#include <bit>
#include <vector>

#include "platform/lines.h"

namespace corvanta {
namespace {

constexpr const wchar_t* extern_file_name = L"extern_user.txt";
constexpr const wchar_t* line_break_file_name = L"temp.txt";

// Views into the word list. They are looked up for every line of the file, and the last digit
// settles most comparisons.
class DataNumbers {
public:
    void add(std::string_view number) { by_last_digit_[place_of(number)].push_back(number); }
    bool contains(std::string_view number) const {
        return !number.empty() && std::ranges::count(by_last_digit_[place_of(number)], number) > 0;
    }

private:
    static std::size_t place_of(std::string_view number) { return number.back() & 0xF; }

    std::array<std::vector<std::string_view>, 16> by_last_digit_;
};

// The first three fields of a line, and all that follows them.
struct LineHead {
    std::string_view market;
    std::string_view code;
    std::string_view data_number;
    std::string_view rest;
};

LineHead head_of(std::string_view line) {
    line = without_line_end(line);
    // Most heads are short and ASCII: then each bar among the first sixteen bytes is a separator.
    if (line.size() >= 16) {
        const unsigned beyond_ascii = bytes_beyond_ascii(line.data());
        unsigned bars = bytes_equal_to(line.data(), '|') & (beyond_ascii - 1) & ~beyond_ascii;
        const std::size_t first = std::countr_zero(bars);
        bars &= bars - 1;
        const std::size_t second = std::countr_zero(bars);
        bars &= bars - 1;
        const std::size_t third = std::countr_zero(bars);
        if (bars != 0) {
            const char* const text = line.data();
            return {{text, first},
                    {text + first + 1, second - first - 1},
                    {text + second + 1, third - second - 1},
                    {text + third + 1, line.size() - third - 1}};
        }
    }
    return {take_field(line, '|'), take_field(line, '|'), take_field(line, '|'), line};
}

// Appended in place: with `+`, GCC 12 warns here of a write out of bounds that cannot happen.
Failure extern_file_kept(std::string why) {
    return {why.append("，extern_user.txt 未改动。")};
}

Result<DataNumbers> parse_word_list(std::string_view word_list) {
    const Failure malformed = extern_file_kept("数据号应写成 |1| 或 |1| |2| |3| 的形式");
    if (word_list.find_first_not_of(' ') == not_found) return malformed;
    DataNumbers numbers;
    while (!word_list.empty()) {
        const std::string_view word = take_field(word_list, ' ');
        if (word.empty()) continue;
        const std::string_view number = word.substr(1, word.size() - 2);
        if (!word.starts_with('|') || !word.ends_with('|') || !is_digits(number)) return malformed;
        numbers.add(number);
    }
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
        if (!market_fits || head.code.empty() || !numbers.contains(head.data_number))
            return extern_file_kept(file_name_of(path) + " 的行不是以编号、股票代码和数据号开头");
        any_content = any_content || head.rest.find_first_not_of('|') != not_found;
    }
    if (!any_content) return extern_file_kept("没有选择保存内容，各行在数据号之后都是空的");
    return {};
}

// The file can be very large, so lines that stay are written in runs from where they are. No run is
// empty.
Pieces kept_lines(std::string_view lines, const DataNumbers& numbers, const ExternUpdate& update) {
    Pieces kept;
    const char* run = lines.data();
    const auto keep_run = [&](const char* end) {
        if (end != run) kept.emplace_back(run, end - run);
    };
    while (!lines.empty()) {
        const std::string_view line = take_line(lines);
        const LineHead head = head_of(line);
        if (!numbers.contains(head.data_number) || update.keeps(head.code)) continue;
        keep_run(line.data());
        run = lines.data();
    }
    keep_run(lines.data());
    return kept;
}

}  // namespace

std::string word_list_of(const std::vector<std::string>& data_numbers) {
    return "|" + join_text(data_numbers, "| |") + "|";
}

Result<> remove_extern_lines(const Path& folder, std::string_view word_list) {
    const Result<DataNumbers> numbers = parse_word_list(word_list);
    if (!numbers) return numbers.failure();
    return rewrite_file_in_pieces(join_path(folder, extern_file_name), [&](std::string_view lines) {
        return kept_lines(lines, *numbers, {});
    });
}

Result<> update_extern_file(const Path& folder, const Path& item_file, const ExternUpdate& update) {
    const Result<DataNumbers> numbers = parse_word_list(update.word_list);
    if (!numbers) return numbers.failure();
    const Result<std::string> added = read_file(item_file);
    if (!added) return added.failure();
    if (auto checked = check_item_lines(*added, *numbers, item_file); !checked) return checked;
    if (auto written = replace_file(join_path(folder, line_break_file_name), crlf); !written)
        return written;
    return rewrite_file_in_pieces(join_path(folder, extern_file_name),
                                  [&](std::string_view old_lines) {
                                      Pieces lines = kept_lines(old_lines, *numbers, update);
                                      // Else every update would leave an empty line behind.
                                      if (!lines.empty() && !ends_with_line_end(lines.back()))
                                          lines.push_back(crlf);
                                      lines.push_back(*added);
                                      return lines;
                                  });
}

}  // namespace corvanta
