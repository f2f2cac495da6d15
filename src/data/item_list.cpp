/*
 * Carries data numbers between the text of the number file and the cells of the item list, where
 * each stands in square brackets. Loading keeps the file's text in `item_list_text`, and saving
 * needs that text again along with the numbers now in the rows. The blanks inside the brackets
 * matter: they tell a number set in the usual form from one stored without them.
 */
#include "data/item_list.h"

#include "platform/text.h"

namespace corvanta {
namespace {

std::string padded_number_cell(std::string_view number) {
    return "[ " + std::string(number) + " ]";
}

// A field of more than two bytes brings its own blanks, so that saving and loading adds no more.
std::string number_cell(const std::string& stored_number) {
    if (trim_blanks(stored_number).empty()) return padded_number_cell("");
    return stored_number.size() > 2 ? "[" + stored_number + "]" : padded_number_cell(stored_number);
}

// Empty unless the row's number cell begins and ends with these marks.
std::string number_inside(const ListView& list, int row, std::string_view opening,
                          std::string_view closing) {
    const std::string cell = list.listview_get_cell_text(row, item_number_column);
    const std::size_t marks = opening.size() + closing.size();
    // The length test keeps the marks from overlapping: "[ ]" begins with "[ " and ends with " ]",
    // yet its 3 bytes are fewer than the 4 of the marks.
    if (cell.size() < marks || !cell.starts_with(opening) || !cell.ends_with(closing)) return {};
    return cell.substr(opening.size(), cell.size() - marks);
}

}  // namespace

Result<> load_item_list(DataExchange& data) {
    Result<std::string> text = read_item_list_text(data.folder);
    // Cleared before the failure return, so that `save_item_list` refuses after a failed load.
    data.item_list_text.reset();
    if (!text) return text.failure();
    data.item_list_text = std::move(*text);
    const ListViewBatch batch(data.ItemList);
    for (const DataItem& item : item_list_of(*data.item_list_text)) {
        const int row = data.ItemList.listview_add_row();
        data.ItemList.listview_set_cell_text(row, item_name_column, item.name);
        data.ItemList.listview_set_cell_text(row, item_number_column,
                                             number_cell(item.stored_number));
    }
    return {};
}

Result<> save_item_list(DataExchange& data) {
    if (!data.item_list_text) return Failure{"启动时未能读取 数据号.txt，因此没有改写它。"};
    const ListView& list = data.ItemList;
    // A list whose window has gone has lost its rows.
    if (!list.element_created()) return Failure{"主窗口已关闭，数据号.txt 未改动。"};
    std::vector<std::string> numbers;
    // Rows count from 1. Each row adds an entry, empty if its cell lacks the brackets, so the
    // numbers stay in step with the rows.
    for (int row = 1; row <= list.listview_row_count(); ++row)
        numbers.push_back(number_inside(list, row, "[", "]"));
    return write_item_numbers(data.folder, *data.item_list_text, numbers);
}

const ItemInfo* row_item(const DataExchange& data, int row) {
    const ItemInfo* const info = item_at_row(row);
    if (!info) return nullptr;
    return data.ItemList.listview_get_cell_text(row, item_name_column) == info->name ? info
                                                                                     : nullptr;
}

const ItemInfo* checked_item(const DataExchange& data, int row) {
    return data.ItemList.listview_row_checked(row) ? row_item(data, row) : nullptr;
}

std::string shown_data_number(const DataExchange& data, int row) {
    // "[ 7 ]" gives "7", while "[123]" gives an empty string.
    return number_inside(data.ItemList, row, "[ ", " ]");
}

void set_checked_items_number(DataExchange& data, std::string_view digits) {
    for (int row = 1; row <= data.ItemList.listview_row_count(); ++row) {
        const ItemInfo* const info = checked_item(data, row);
        if (!info || !info->free_number) continue;
        data.ItemList.listview_set_cell_text(row, item_number_column, padded_number_cell(digits));
    }
}

}  // namespace corvanta
