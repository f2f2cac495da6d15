#include "data/exchange_fixture.h"
#include "data/export_columns.h"
#include "data/item_list.h"
#include "data/record_lists.h"
#include "platform/text.h"

namespace corvanta {
namespace {

constexpr const wchar_t* item_list_file = L"数据号.txt";

using ItemListTest = ExchangeTest;
using RecordListsTest = ExchangeTest;

// The rows hold a name and a number. The rest of the file is the user's: notes behind a number,
// blank lines, blanks round a field, damaged characters and the line ends.
TEST_F(ItemListTest, ChangesOnlyTheNumbersThatTheRowsChange) {
    const std::string stored =
        "主营业务|1\r\n概念题材| 2 |我的备注\r\n\r\n主控成本|100\n12億\r\n"
        " 流通股东\t|\t4\r\n  \r\n主营\xD2\r\n利润断层 |  201\t";
    folder.write(item_list_file, stored);
    for (int round = 0; round < 3; ++round) {
        data.ItemList.listview_clear();
        ASSERT_TRUE(load_item_list(data));
        std::vector<std::string> numbers;
        for (int row = 1; row <= data.ItemList.listview_row_count(); ++row)
            numbers.push_back(data.ItemList.listview_get_cell_text(row, item_number_column));
        EXPECT_EQ(numbers, (std::vector<std::string>{"[ 1 ]", "[ 2 ]", "[100]", "[  ]", "[ 4 ]",
                                                     "[  ]", "[ 201 ]"}));
        EXPECT_EQ(shown_data_number(data, 7), "201");
        ASSERT_TRUE(save_item_list(data));
        EXPECT_EQ(folder.read(item_list_file), stored);
    }

    const std::pair<int, const char*> changes[] = {{2, "[ 9 ]"}, {4, "[ 7 ]"}, {7, "[ 5 ]"}};
    for (const auto& [row, cell] : changes)
        data.ItemList.listview_set_cell_text(row, item_number_column, cell);
    ASSERT_TRUE(save_item_list(data));
    EXPECT_EQ(folder.read(item_list_file),
              "主营业务|1\r\n概念题材| 9 |我的备注\r\n\r\n主控成本|100\n12億| 7 \r\n"
              " 流通股东\t|\t4\r\n  \r\n主营\xD2\r\n利润断层 | 5 ");
    // What the program wrote is its own to change again.
    data.ItemList.listview_set_cell_text(2, item_number_column, "[ 10 ]");
    ASSERT_TRUE(save_item_list(data));
    EXPECT_TRUE(
        folder.read(item_list_file).starts_with("主营业务|1\r\n概念题材| 10 |我的备注\r\n"));
}

TEST_F(ItemListTest, AListThatIsNotTheFilesIsNotSavedOverIt) {
    const std::string stored = folder.read(item_list_file);
    {
        const auto lock = folder.lock(item_list_file);
        EXPECT_FALSE(load_item_list(data));
    }
    EXPECT_FALSE(save_item_list(data));

    ASSERT_TRUE(load_item_list(data));
    data.ItemList.listview_set_cell_text(3, item_number_column, "[ 30 ]");
    // Edits made in another program since the file was read.
    const std::string edits[] = {replace_text(stored, "主控成本| 3 ", "主控成本| 9 "),
                                 stored + "股东户数| 8 \r\n", "", "(missing)"};
    for (const std::string& edit : edits) {
        if (edit == "(missing)") {
            DeleteFileW((folder / item_list_file).c_str());
        } else {
            folder.write(item_list_file, edit);
        }
        const Result<> saved = save_item_list(data);
        ASSERT_FALSE(saved);
        EXPECT_EQ(saved.reason(),
                  "数据号.txt 在本程序打开后被改动过，程序没有改写它，请重新打开程序。");
        EXPECT_TRUE(folder.read(item_list_file) == edit);
    }

    folder.write(item_list_file, stored);
    DestroyWindow(main_window.window);
    EXPECT_FALSE(save_item_list(data));
    EXPECT_EQ(folder.read(item_list_file), stored);
}

// Without the file there are no rows, and nothing to save.
TEST_F(ItemListTest, AMissingFileIsNotMadeEmpty) {
    DeleteFileW((folder / item_list_file).c_str());
    ASSERT_TRUE(load_item_list(data));
    EXPECT_EQ(data.ItemList.listview_row_count(), 0);
    ASSERT_TRUE(save_item_list(data));
    EXPECT_EQ(folder.read(item_list_file), "(missing)");
}

TEST_F(RecordListsTest, FillingAppendsAndCopyingBackReplaces) {
    const DataRecord record{"1", "600000", "3", "日期", "主题"};
    add_data_record(data, record);
    EXPECT_EQ(data.DataList.listview_get_cell_text(1, 2), "1");
    EXPECT_EQ(data.DataList.listview_get_cell_text(1, 6), "主题");
    fill_export_list(data);
    fill_export_list(data);
    EXPECT_EQ(data.worker.ExportList, StagingList(2, {"", record}));
    EXPECT_EQ(data.worker.count_label, "总记录数：2");

    copy_export_list_to_data_list(data);
    EXPECT_EQ(data.DataList.listview_row_count(), 2);
    EXPECT_EQ(data_record_at(data, 2), record);
    EXPECT_EQ(data.worker.progress, 100);

    clear_export_list(data);
    EXPECT_EQ(data.worker.count_label, "总记录数：0");
    copy_export_list_to_data_list(data);
    EXPECT_EQ(data.DataList.listview_row_count(), 0);
}

TEST_F(RecordListsTest, TheColumnTextFollowsTheBoxesInTheirOwnOrder) {
    toggle_letter_column(data, 'K', true);
    toggle_export_column(data, RecordColumn::text, true);
    toggle_letter_column(data, 'H', true);
    toggle_export_column(data, RecordColumn::market, true);
    EXPECT_EQ(column_text(), "编号|主题|H|K");

    data.ExportColumnSpec.edit_box_text("typed");
    toggle_field_number(data, 11, true);
    EXPECT_EQ(column_text(), "typed");
    EXPECT_EQ(data.worker.field_choice(), FieldChoice{11});
    clear_export_columns(data);
    EXPECT_EQ(column_text(), "H|K");
}

TEST(ExportWorkerTest, EachSortTurnsTheOrderRound) {
    ExportWorkerWindow worker;
    worker.ExportList = {{"9", {.code = "a"}}, {"10", {.code = "B"}}, {"x", {.code = "c"}}};
    const auto codes_after_click = [&](int column) {
        worker.sort_by_clicked_column(column);
        std::string codes;
        for (const StagedRecord& staged : worker.ExportList)
            codes += staged.record.code;
        return codes;
    };
    EXPECT_EQ(codes_after_click(0), "Bac");
    EXPECT_EQ(codes_after_click(2), "aBc");
    EXPECT_EQ(codes_after_click(2), "cBa");
    EXPECT_EQ(codes_after_click(0), "caB");
}

}  // namespace
}  // namespace corvanta
