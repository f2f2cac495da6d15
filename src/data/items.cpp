#include "data/items.h"

#include <array>

#include "data/delimited_text.h"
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

Result<std::vector<DataItem>> read_item_list(const Path& folder) {
    const auto bytes = read_text_file_if_present(item_list_path(folder));
    if (!bytes) return bytes.failure();
    const std::string text = bytes->value_or("");
    std::vector<DataItem> items;
    for (std::string_view rest = text; !rest.empty();) {
        std::string_view line = without_line_end(take_line(rest));
        if (trim_blanks(line).empty()) continue;
        std::string name = trim_blanks(take_field(line, '|'));
        items.push_back({std::move(name), stored_number_of(take_field(line, '|'))});
    }
    return items;
}

Result<> write_item_list(const Path& folder, std::span<const DataItem> items) {
    std::string text;
    for (const DataItem& item : items) {
        append_field(text, item.name);
        append_field(text += '|', item.stored_number);
        text += crlf;
    }
    return replace_file(item_list_path(folder), text);
}

std::string misplaced_line_text(int row) {
    const ItemInfo* const info = item_at_row(row);
    return "数据号.txt 的第 " + std::to_string(row) + " 行不是" +
           (info ? std::string(info->name) : "任何一项");
}

Result<std::string> read_item_data_number(const Path& folder, Item item) {
    const auto items = read_item_list(folder);
    if (!items) return items.failure();
    const std::string name(item_info(item).name);
    const int row = item_row(item);
    // Another item's number would have an update remove that item's lines.
    if (std::ssize(*items) < row || (*items)[row - 1].name != name)
        return Failure{misplaced_line_text(row) + "。"};
    const std::string number = trim_blanks((*items)[row - 1].stored_number);
    if (!is_digits(number)) return Failure{name + "的数据号缺失或不是数字。"};
    return number;
}

}  // namespace corvanta
