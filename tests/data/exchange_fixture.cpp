/*
 * Gives the data exchange real list, edit and combo controls in a test window, and the example
 * files to work on.
 */
#include "data/exchange_fixture.h"

#include "support/examples.h"

namespace corvanta {
namespace {

void create_list(ListView& list, HWND window, const RectF& rect, int columns) {
    list.listview_create(window, rect, {.check_boxes = true});
    while (list.listview_column_count() < columns)
        list.listview_insert_column("");
}

}  // namespace

ExchangeTest::ExchangeTest() {
    // The data member already exists here, so only its later calls can find these files.
    copy_examples(folder);
    const HWND window = main_window.window;
    data.main_hwnd = window;
    // Collected for the test to read.
    data.show_modal_notice = [this](std::string_view text) { notices.emplace_back(text); };
    create_list(data.ItemList, window, {0, 0, 200, 200}, 4);
    create_list(data.DataList, window, {200, 0, 200, 200}, 6);
    data.ExportColumnSpec.edit_box_create(window, {0, 210, 200, 20}, "");
    data.ExportPathBox.edit_box_create(window, {200, 210, 200, 20}, "");
    // Empty texts will do, because tests choose entries by index, counted from 1.
    data.ProgressItemChoice.combo_create(window, {0, 240, 90, 22}, std::vector<std::string>(9));
    data.FloatHoldersChoice.combo_create(window, {100, 240, 90, 22}, std::vector<std::string>(5));
}

void ExchangeTest::choose(Item item) {
    data.ItemList.listview_current_row(item_row(item));
    data.ItemList.listview_set_row_checked(item_row(item), true);
}

}  // namespace corvanta
