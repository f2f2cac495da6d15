#include "data/exchange_fixture.h"
#include "data/export_columns.h"
#include "data/item_list.h"
#include "data/record_lists.h"

namespace corvanta {
namespace {

constexpr const wchar_t* item_list_file = L"数据号.txt";

using ItemListTest = ExchangeTest;
using RecordListsTest = ExchangeTest;

TEST_F(ItemListTest, StaysTheSameOverRoundsOfSavingAndLoading) {
    folder.write(item_list_file,
                 "主营业务|1\r\n概念题材| 2 |x\r\n\r\n主控成本|100\n12億\r\n"
                 " 流通股东\t|\t4\r\n利润断层 |  201\t\r\n");
    for (int round = 0; round < 3; ++round) {
        data.ItemList.listview_clear();
        ASSERT_TRUE(load_item_list(data));
        std::vector<std::string> numbers;
        for (int row = 1; row <= data.ItemList.listview_row_count(); ++row)
            numbers.push_back(data.ItemList.listview_get_cell_text(row, item_number_column));
        EXPECT_EQ(numbers, (std::vector<std::string>{"[ 1 ]", "[ 2 ]", "[100]", "[  ]", "[ 4 ]",
                                                     "[ 201 ]"}));
        EXPECT_EQ(shown_data_number(data, 6), "201");
        ASSERT_TRUE(save_item_list(data));
        EXPECT_EQ(folder.read(item_list_file),
                  "主营业务| 1 \r\n概念题材| 2 \r\n主控成本|100\r\n12億|  \r\n流通股东| 4 \r\n"
                  "利润断层| 201 \r\n");
    }
}

TEST_F(ItemListTest, AListThatIsNotTheFilesIsNotSavedOverIt) {
    const std::string stored = folder.read(item_list_file);
    {
        const auto lock = folder.lock(item_list_file);
        EXPECT_FALSE(load_item_list(data));
    }
    EXPECT_FALSE(save_item_list(data));

    ASSERT_TRUE(load_item_list(data));
    DestroyWindow(main_window.window);
    EXPECT_FALSE(save_item_list(data));
    EXPECT_EQ(folder.read(item_list_file), stored);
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
