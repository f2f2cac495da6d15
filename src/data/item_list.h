// The item list of the main window: its columns, and its way from and to 数据号.txt.
#pragma once

#include <string>
#include <string_view>

#include "data/data_exchange.h"

namespace corvanta {

inline constexpr int item_name_column = 2;
inline constexpr int item_number_column = 3;
inline constexpr int item_status_column = 4;

// Appends one row to a line of the file. The list must have its columns.
Result<> load_item_list(DataExchange& data);
// Writes only the numbers that the rows changed. Refuses when the file could not be read at the
// start, or has been changed by another program since.
Result<> save_item_list(DataExchange& data);

// Null for a row whose name is not that of the item of its fixed row.
const ItemInfo* row_item(const DataExchange& data, int row);
// The same, and null for a row that is unchecked.
const ItemInfo* checked_item(const DataExchange& data, int row);

// Empty for a number without blanks inside its brackets.
std::string shown_data_number(const DataExchange& data, int row);
// Gives the number to every checked row whose item is free to choose one.
void set_checked_items_number(DataExchange& data, std::string_view digits);

}  // namespace corvanta
