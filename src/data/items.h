// The eight items that the program collects, and 数据号.txt, which holds their rows and numbers.
#pragma once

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

struct ItemInfo {
    Item item;
    std::string_view name;
    std::string_view short_code;
    std::string_view fields;   // joined by "|"; an item without any has no content settings
    bool free_number = false;  // whether the data-number window may change its number
    bool offers_date = false;  // whether the content-settings window lets the user choose 日期
};

const ItemInfo& item_info(Item item);
// Null for a name that is not exactly one of the eight.
const ItemInfo* find_item(std::string_view name);
std::vector<std::string> item_field_names(Item item);

// One row of the item list, as far as the file keeps it.
struct DataItem {
    std::string name;
    std::string stored_number;  // with the blanks that stand between the row's brackets

    bool operator==(const DataItem&) const = default;
};

// A missing file has no items, and an empty line is none.
Result<std::vector<DataItem>> read_item_list(const Path& folder);
Result<> write_item_list(const Path& folder, std::span<const DataItem> items);

// The digits on the item's own line of the file; a failure when there are none to be had.
Result<std::string> read_item_data_number(const Path& folder, Item item);

}  // namespace corvanta
