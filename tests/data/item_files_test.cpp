#include <gtest/gtest.h>

#include "data/item_settings.h"
#include "support/scratch_folder.h"

namespace corvanta {
namespace {

using enum RecordColumn;

TEST(DataNumberTest, IsTheDigitsOnTheItemsOwnLine) {
    const ScratchFolder folder;
    EXPECT_FALSE(read_item_data_number(folder.path(), Item::main_business));
    folder.write(
        L"数据号.txt",
        "主营业务 |\t12\t\r\n \r\n概念题材|201\n主控成本| 3a \r\n流通股东\r\n盈利预测| 6 \r\n");
    EXPECT_EQ(*read_item_data_number(folder.path(), Item::main_business), "12");
    EXPECT_EQ(*read_item_data_number(folder.path(), Item::concepts), "201");
    for (const Item item :
         {Item::main_cost, Item::float_holders, Item::profit_gap, Item::holder_numbers})
        EXPECT_FALSE(read_item_data_number(folder.path(), item)) << item_row(item);
}

TEST(ItemSettingsTest, OnlyRealFieldsAndTheWordForTrueCount) {
    const ScratchFolder folder;
    folder.write(
        L"sc.ini",
        "[业绩预告]\r\nYJYG=4,0,x, 2,5,-1,99999999999\r\n编号=真\r\n日期=1\r\n主题=真的\r\n");
    EXPECT_EQ(*read_item_settings(folder.path(), Item::earnings_preview),
              (ItemSettings{{2, 4}, {market}}));
    EXPECT_EQ(*read_item_settings(folder.path(), Item::main_cost),
              (ItemSettings{.section_missing = true}));
}

TEST(ItemSettingsTest, AnEmptyFieldChoiceKeepsTheStoredOne) {
    const ScratchFolder folder;
    ASSERT_TRUE(write_item_settings(folder.path(), Item::holder_numbers, {{11, 2}, {code}}));
    ASSERT_TRUE(write_item_settings(folder.path(), Item::holder_numbers, {{}, {date, text}}));
    EXPECT_EQ(
        folder.read(L"sc.ini"),
        "[股东户数]\r\nGDHS=2,11\r\n编号=假\r\n股票代码=假\r\n数据号=假\r\n日期=真\r\n主题=真\r\n");
}

}  // namespace
}  // namespace corvanta
