// The commands that open the windows of the data exchange. None of the windows is modal, but
// opening one pumps messages.
#pragma once

#include "data/data_exchange.h"

namespace corvanta {

// The item menu's "设置数据号".
void edit_item_data_number(DataExchange& data);

// The item menu's "设置保存内容".
void open_save_content_settings(DataExchange& data);
// The settings step before an item is collected: opens the window with the item's stored settings
// and confirms it, which checks the stored columns and sets the field boxes. The item must have
// fields. Gives the settings, which hold for the whole run of the item.
Result<ItemSettings> apply_stored_settings(DataExchange& data, Item item);

// The action "删除数据号".
void open_delete_window(DataExchange& data);

// For the choice boxes of rows 1 to 6. Only entry 1 shows the item's formula.
void show_formula_text(DataExchange& data, Item item, int chosen_entry);

}  // namespace corvanta
