#include "data/items.h"

#include <algorithm>
#include <array>

#include "platform/lines.h"

namespace corvanta {
namespace {

constexpr std::array<ItemInfo, 8> item_table = {{
    {Item::main_business, "主营业务", "ZYYW", "默认", true},
    {Item::concepts, "概念题材", "GNTC", "默认", true},
    {Item::main_cost, "主控成本", "ZKCB",
     "行业综合评分|机构参与度|控盘能力|1日成本|20日成本|60日成本", true},
    {Item::float_holders, "流通股东", "ltgd"},
    {Item::profit_gap, "利润断层", "LRDC"},
    {Item::eps_forecast, "盈利预测", "YLYC"},
    {Item::earnings_preview, "业绩预告", "YJYG",
     "预计净利润(元)|业绩变动幅度|上年同期净利润(元)|预告类型", true, true},
    {Item::holder_numbers, "股东户数", "GDHS",
     "股东户数(本次)|股东户数(上次)|股东户数(增减)|股东户数(增减比例%)|区间涨跌幅(%)|"
     "截止日期(本次)|截止日期(上次)|户均持股市值(万)|户均持股数量(万)|总市值(亿)|总股本(亿)",
     false, true},
}};

Path item_list_path(const Path& folder) {
    return join_path(folder, L"数据号.txt");
}

// A number that had blanks or tabs round it keeps one blank on each side, the form in which its row
// shows it between the brackets; a bare one stays bare.
std::string stored_number_of(std::string_view field) {
    const std::string number = trim_blanks(field);
    return number.empty() || number.size() == field.size() ? number : " " + number + " ";
}

// A line of the file that holds a row. The views are into the file's text, and a line without a
// separator has its empty number where its name ends.
struct RowLine {
    std::string_view name;
    std::string_view number;
};

std::vector<RowLine> row_lines(std::string_view text) {
    std::vector<RowLine> lines;
    for (std::string_view rest = text; !rest.empty();) {
        std::string_view line = without_line_end(take_line(rest));
        if (trim_blanks(line).empty()) continue;
        const std::string_view name = take_field(line, '|');
        lines.push_back({name, take_field(line, '|')});
    }
    return lines;
}

// Half a character at the end of a damaged name would take a separator behind it for its other
// half.
bool ends_in_half_a_character(std::string_view text) {
    std::size_t last = 0;
    for (std::size_t at = 0; at < text.size(); at += character_size(text, at))
        last = at;
    return last + 1 == text.size() && is_lead_byte(text[last]);
}

// A number is written only where it changed, and in the form in which its row shows it.
std::string with_numbers(std::string_view text, std::span<const std::string> numbers) {
    std::string written;
    const char* copied = text.data();
    const std::vector<RowLine> lines = row_lines(text);
    for (std::size_t row = 0; row < std::min(lines.size(), numbers.size()); ++row) {
        const auto [name, number] = lines[row];
        if (trim_blanks(number) == trim_blanks(numbers[row])) continue;
        written.append(copied, number.data());
        if (number.data() == name.data() + name.size())
            written += ends_in_half_a_character(name) ? " |" : "|";
        written += numbers[row];
        copied = number.data() + number.size();
    }
    return written.append(copied, text.data() + text.size());
}

bool is_item_name(std::string_view name) {
    return std::ranges::any_of(item_table, [&](const ItemInfo& info) { return info.name == name; });
}

}  // namespace

const ItemInfo& item_info(Item item) {
    return item_table[item_row(item) - 1];
}

const ItemInfo* item_at_row(int row) {
    return row >= 1 && row <= std::ssize(item_table) ? &item_table[row - 1] : nullptr;
}

std::vector<std::string> item_field_names(Item item) {
    return split_text(item_info(item).fields, "|");
}

Result<std::string> read_item_list_text(const Path& folder) {
    const auto bytes = read_text_file_if_present(item_list_path(folder));
    if (!bytes) return bytes.failure();
    return bytes->value_or("");
}

std::vector<DataItem> item_list_of(std::string_view text) {
    std::vector<DataItem> items;
    for (const auto& [name, number] : row_lines(text))
        items.push_back({trim_blanks(name), stored_number_of(number)});
    return items;
}

Result<std::vector<DataItem>> read_item_list(const Path& folder) {
    const Result<std::string> text = read_item_list_text(folder);
    if (!text) return text.failure();
    return item_list_of(*text);
}

Result<> write_item_numbers(const Path& folder, std::string& known,
                            std::span<const std::string> numbers) {
    const Result<std::string> current = read_item_list_text(folder);
    if (!current) return current.failure();
    if (*current != known)
        return Failure{"数据号.txt 在本程序打开后被改动过，程序没有改写它，请重新打开程序。"};
    std::string text = with_numbers(known, numbers);
    if (text == known) return {};
    if (Result<> written = replace_file(item_list_path(folder), text); !written) return written;
    known = std::move(text);
    return {};
}

std::string misplaced_line_text(int row, std::string_view found_name) {
    const std::string line = "数据号.txt 的第 " + std::to_string(row) + " 行";
    const ItemInfo* const info = item_at_row(row);
    if (!info) return line + "是多余的一行";
    const std::string wanted = "，这里应是" + std::string(info->name);
    if (found_name.empty()) return line + "没有项目名称" + wanted;
    if (is_item_name(found_name))
        return line + "是" + std::string(found_name) + wanted + "（各项须按原有顺序排列）";
    return line + "是“" + std::string(found_name) + "”" + wanted;
}

Result<std::string> read_item_data_number(const Path& folder, Item item) {
    const auto items = read_item_list(folder);
    if (!items) return items.failure();
    const std::string name(item_info(item).name);
    const int row = item_row(item);
    // Another item's number would have an update remove that item's lines.
    const std::string found = std::ssize(*items) < row ? "" : (*items)[row - 1].name;
    if (found != name) return Failure{misplaced_line_text(row, found) + "。"};
    const std::string number = trim_blanks((*items)[row - 1].stored_number);
    if (!is_digits(number)) return Failure{name + "的数据号缺失或不是数字。"};
    return number;
}

}  // namespace corvanta
