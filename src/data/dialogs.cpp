#include "data/dialogs.h"

#include "data/item_list.h"
#include "data/windows/content_settings_window.h"
#include "data/windows/data_number_window.h"
#include "data/windows/delete_window.h"
#include "data/windows/formula_window.h"

namespace corvanta {

void edit_item_data_number(DataExchange& data) {
    const int row = data.ItemList.listview_current_row();
    report_failure(data, data.data_number_window->open(shown_data_number(data, row)));
}

void open_save_content_settings(DataExchange& data) {
    const ItemInfo* const info = checked_item(data, data.ItemList.listview_current_row());
    if (info && !info->fields.empty())
        report_failure(data, data.content_settings_window->open(info->item));
}

Result<ItemSettings> apply_stored_settings(DataExchange& data, Item item) {
    return data.content_settings_window->open_and_confirm(item);
}

void open_delete_window(DataExchange& data) {
    report_failure(data, data.delete_window->open());
}

void show_formula_text(DataExchange& data, Item item, int chosen_entry) {
    if (chosen_entry != formula_entry) return;
    if (std::optional<Formula> formula = item_formula(item))
        report_failure(data, data.formula_window->open(std::move(*formula)));
}

}  // namespace corvanta
