// The eight items that the program collects, and 数据号.txt, which holds their rows and numbers.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file.h"

namespace corvanta {

// The number is the item's fixed row in the item list, and its line in the file.
enum class Item {
    main_business = 1,
    concepts = 2,
    main_cost = 3,
    float_holders = 4,
    profit_gap = 5,
    eps_forecast = 6,
    earnings_preview = 7,
    holder_numbers = 8,
};

constexpr int item_row(Item item) {
    return static_cast<int>(item);
}

// The choice box on an item's row: its first entry shows the item's formula, the ones after it
// choose a source, or the stage of 流通股东.
inline constexpr int formula_entry = 1;
inline constexpr int first_source_entry = 2;

// The stages of 流通股东, in the order in which they run, from the first source entry on.
struct HolderStage {
    std::string_view name;       // as its entry shows it
    std::string_view file_part;  // of its item file, 流通股东(file_part).txt
};

inline constexpr std::array<HolderStage, 4> holder_stages = {{
    {"流通股东", "指标"},
    {"限售解禁", "限售解禁"},
    {"机构持股", "机构持股"},
    {"股东户数", "股东户数"},
}};

constexpr int holder_stage_entry(std::size_t stage) {
    return first_source_entry + static_cast<int>(stage);
}

// ProgressItemChoice, which names the item file of the running item: its first entry names none,
// and each one after it the item of its row.
inline constexpr int no_item_entry = 1;

constexpr int progress_entry(Item item) {
    return no_item_entry + item_row(item);
}

// Empty for an entry that names no item.
constexpr std::optional<Item> progress_item(int entry) {
    const int row = entry - no_item_entry;
    if (row < item_row(Item::main_business) || row > item_row(Item::holder_numbers)) return {};
    return Item{row};
}

struct ItemInfo {
    Item item;
    std::string_view name;
    std::string_view short_code;
    std::string_view fields;   // joined by "|"; an item without any has no content settings
    bool free_number = false;  // whether the data-number window may change its number
    bool offers_date = false;  // whether the content-settings window lets the user choose 日期
};

const ItemInfo& item_info(Item item);
// Null for a row past the last item.
const ItemInfo* item_at_row(int row);
std::vector<std::string> item_field_names(Item item);

// One row of the item list, as far as the file keeps it.
struct DataItem {
    std::string name;
    std::string stored_number;  // with the blanks that stand between the row's brackets

    bool operator==(const DataItem&) const = default;
};

// A missing file is an empty one.
Result<std::string> read_item_list_text(const Path& folder);
// A line of blanks is no item. Blanks and tabs round a name or a number are not part of it.
std::vector<DataItem> item_list_of(std::string_view text);
Result<std::vector<DataItem>> read_item_list(const Path& folder);

// Gives the file its rows' numbers, one to each line that `item_list_of` takes for an item, where
// a number differs from the line's; all else stays as the user wrote it. `known` is the file as it
// was read or last written, and becomes what is written. A file that is no longer `known` holds an
// edit that the rows do not show, and is left alone.
Result<> write_item_numbers(const Path& folder, std::string& known,
                            std::span<const std::string> numbers);

// "数据号.txt 的第 2 行是主营业务，这里应是概念题材……", for a line that is not its row's item.
std::string misplaced_line_text(int row, std::string_view found_name);

// The digits on the item's own line of the file; a failure when there are none to be had.
Result<std::string> read_item_data_number(const Path& folder, Item item);

}  // namespace corvanta
