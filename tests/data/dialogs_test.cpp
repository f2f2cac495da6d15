/*
 * Drives the windows of the data exchange with simulated clicks and typing, then checks the files,
 * lists and edit boxes they change. A test usually chooses rows of the item list first, because
 * the windows for the data number and the saved content go by the list, and then opens a window
 * with a function that takes the data exchange. Messages gather in message_boxes until take_texts
 * fetches them, so each group must be taken before the next is checked.
 */
#include "data/dialogs.h"

#include "data/exchange_fixture.h"
#include "data/item_list.h"
#include "data/windows/content_settings_window.h"
#include "data/windows/data_number_window.h"
#include "data/windows/delete_window.h"
#include "platform/text.h"
#include "support/file_fault.h"
#include "support/list_geometry.h"
#include "support/refused_forms.h"

namespace corvanta {
namespace {

// Pumps messages while it waits, for a window may go only after the click or message that closes
// it has been handled.
[[nodiscard]] bool closes(const DialogWindow& dialog) {
    return pump_until([&] { return !dialog.window(); });
}

class DialogTest : public ExchangeTest {
protected:
    // EXPECT, because a constructor cannot hold an ASSERT, which returns. A failed load is
    // therefore reported, but the test body still runs.
    DialogTest() { EXPECT_TRUE(load_item_list(data)); }
};

class DataNumberWindowTest : public DialogTest {
protected:
    // Asks for the window handle at each call, since a test may open the window several times.
    UserInput user() const { return UserInput(dialog.window()); }

    DataNumberWindow& dialog = *data.data_number_window;
};

TEST_F(DataNumberWindowTest, GivesTheNumberToCheckedItemsThatAreFreeToChooseAndSavesIt) {
    for (const Item item : {Item::main_business, Item::float_holders, Item::earnings_preview})
        choose(item);
    edit_item_data_number(data);
    // Each call of choose moves the current row, so the box starts with the number of the last
    // item chosen.
    EXPECT_EQ(dialog.NumberBox.edit_box_text(), "7");
    save_screenshot(dialog.host(), L"data_number");
    user().click(dialog.NumberBox);
    // Neither the 7 shown before nor the x gets into the number: 120 is left.
    user().type(L"1x20");
    user().click(dialog.ApplyButton);

    EXPECT_FALSE(dialog.window());
    // 流通股东 was checked as well but has 4 here, as its number is not free to choose.
    EXPECT_EQ(folder.read(L"数据号.txt"),
              "主营业务| 120 \r\n概念题材| 2 \r\n主控成本| 3 \r\n流通股东| 4 \r\n"
              "利润断层| 5 \r\n盈利预测| 6 \r\n业绩预告| 120 \r\n股东户数| 8 \r\n");
    EXPECT_EQ(message_boxes.take_texts(), "");
}

// An update looks for the number as the check for a shared one reads it: 1 for "01".
TEST_F(DataNumberWindowTest, StoresTheNumberWithoutLeadingZeros) {
    choose(Item::main_cost);
    // Each round saves over the one before. A lone 0 must not shrink to nothing, and the zeros at
    // the end of 0120 and 100 must stay.
    const std::pair<const wchar_t*, std::string> numbers[] = {
        {L"01", "1"}, {L"0", "0"}, {L"000", "0"}, {L"0120", "120"}, {L"100", "100"}};
    for (const auto& [typed, number] : numbers) {
        edit_item_data_number(data);
        user().click(dialog.NumberBox);
        user().type(typed);
        user().click(dialog.ApplyButton);
        EXPECT_FALSE(dialog.window());
        // The line break in front ties the match to a whole item name. It can be asked for because
        // 主控成本 is not the first line of the file.
        EXPECT_TRUE(contains_text(folder.read(L"数据号.txt"), "\r\n主控成本| " + number + " \r\n"))
            << number;
        EXPECT_EQ(shown_data_number(data, item_row(Item::main_cost)), number);
    }
}

TEST_F(DataNumberWindowTest, TakesNeitherThePlaceholderNorANegativeNumber) {
    choose(Item::concepts);
    edit_item_data_number(data);
    user().click(dialog.NumberBox);
    // With nothing typed, the release of the Tab key brings up the placeholder. It is read back as
    // ordinary text of the box, so applying has to tell it from a number.
    SendMessageW(dialog.window(), WM_KEYUP, VK_TAB, 0);
    EXPECT_EQ(dialog.NumberBox.edit_box_text(), "请输入数据号");
    for (const wchar_t* typed : {L"", L"-5"}) {
        user().click(dialog.NumberBox);
        user().type(typed);
        user().click(dialog.ApplyButton);
        EXPECT_EQ(message_boxes.take_texts(), "数据号只能是数字，未作修改。");
    }
    // A refused entry keeps the old number and leaves the window open for another try.
    EXPECT_EQ(shown_data_number(data, 2), "2");
    EXPECT_TRUE(dialog.window());
}

TEST_F(DataNumberWindowTest, ANumberNeverUndoesAnEditOfTheFileAndAFailedSaveIsTold) {
    const std::string stored = folder.read(L"数据号.txt");
    // Stands for an edit made in another program: the list was loaded when the number was 3, while
    // the file now has 9 and a remark. Saving 30 from memory would lose both.
    const std::string edited = replace_text(stored, "主控成本| 3 ", "主控成本| 9 |我的备注");
    folder.write(L"数据号.txt", edited);
    choose(Item::main_cost);
    edit_item_data_number(data);
    user().click(dialog.NumberBox);
    user().type(L"30");
    user().click(dialog.ApplyButton);
    EXPECT_FALSE(dialog.window());
    EXPECT_EQ(message_boxes.take_texts(),
              "数据号.txt 在本程序打开后被改动过，程序没有改写它，请重新打开程序。");
    EXPECT_EQ(folder.read(L"数据号.txt"), edited);

    // Closing saves once more what an earlier save could not.
    folder.write(L"数据号.txt", stored);
    edit_item_data_number(data);
    // Lives to the end of the test, so that it covers the save on closing, wherever in the message
    // handling that happens.
    const FileFault full_disk(FileOperation::flush);
    SendMessageW(dialog.window(), WM_CLOSE, 0, 0);
    ASSERT_TRUE(closes(dialog));
    EXPECT_TRUE(contains_text(message_boxes.take_texts(), "无法写入 数据号.txt"));
    EXPECT_EQ(folder.read(L"数据号.txt"), stored);
}

class ContentSettingsTest : public DialogTest {
protected:
    // Runs after the base class has copied the examples, so this text replaces an sc.ini that came
    // with them.
    ContentSettingsTest() { folder.write(L"sc.ini", other_sections); }

    void open_for(Item item) {
        // The window takes its item from the current row, which must also be checked, so the
        // choice comes before the opening.
        choose(item);
        open_save_content_settings(data);
    }

    void click(const UiElement& element) const { UserInput(dialog.window()).click(element); }

    // Rows count from 1. With rows 20 high, row 1 is clicked at 56 + 20 - 10 = 66 and row 3 at
    // 106. Both numbers depend on the layout of the window and must follow it when the list moves.
    void click_field(int row) const {
        const int height = height_of_rows(dialog.FieldList);
        UserInput(dialog.window()).click(22, 56 + height * row - height / 2);
    }

    ContentSettingsWindow& dialog = *data.content_settings_window;
    // The comment line, the section with a single key and the full section must all come through a
    // save byte for byte.
    const std::string other_sections =
        "; mine\r\n[主营业务]\r\n日期=真\r\n[股东户数]\r\nGDHS=2,11\r\n编号=真\r\n股票代码=真\r\n"
        "数据号=真\r\n日期=假\r\n主题=真\r\n";
};

TEST_F(ContentSettingsTest, ConfirmingWritesTheSectionOfTheItemItWasOpenedFor) {
    data.ExportColumnSpec.edit_box_text("typed");
    open_for(Item::main_cost);
    EXPECT_EQ(column_text(), "");
    // Clicked from the bottom up, yet the choice is expected as 1, 3.
    click_field(3);
    click_field(1);
    // The boxes are clicked in another order than the columns have; the text keeps the order of
    // the columns. The click on the date adds none for this item.
    for (const RecordColumn column :
         {RecordColumn::data_number, RecordColumn::date, RecordColumn::code, RecordColumn::market})
        click(dialog.box_of(column));
    EXPECT_EQ(column_text(), "编号|股票代码|数据号|");
    // The column text follows the clicks at once, but the worker gets the fields only with OK.
    EXPECT_EQ(data.worker.field_choice(), FieldChoice());
    save_screenshot(dialog.host(), L"content_settings");

    // The current row moves while the window is open. The settings must still go to 主控成本, not to
    // the item that is current when OK is clicked.
    choose(Item::concepts);
    click(dialog.OkButton);
    ASSERT_TRUE(closes(dialog));
    EXPECT_EQ(data.worker.field_choice(), (FieldChoice{1, 3}));
    EXPECT_EQ(folder.read(L"sc.ini"), other_sections +
                                          "[主控成本]\r\nZKCB=1,3\r\n编号=真\r\n股票代码="
                                          "真\r\n数据号=真\r\n日期=假\r\n主题=假\r\n");
}

TEST_F(ContentSettingsTest, ASecondOpeningReplacesTheFirstAndCancellingWritesNothing) {
    open_for(Item::main_business);
    const HWND first = dialog.window();
    // The date is the one key stored for this item, and its box is locked, so the column cannot be
    // taken out.
    EXPECT_TRUE(dialog.box_of(RecordColumn::date).element_disabled());
    EXPECT_EQ(column_text(), "日期|");

    open_for(Item::holder_numbers);
    EXPECT_FALSE(IsWindow(first));
    EXPECT_EQ(dialog.FieldList.listview_row_count(), 11);
    EXPECT_TRUE(dialog.FieldList.listview_row_checked(11));
    EXPECT_FALSE(dialog.box_of(RecordColumn::date).checkbox_checked());
    save_screenshot(dialog.host(), L"content_settings_long");
    // The stored 日期=假 kept this column out. The click puts it in its fixed place before 主题, not at
    // the end.
    click(dialog.box_of(RecordColumn::date));
    EXPECT_EQ(column_text(), "编号|股票代码|数据号|日期|主题|");

    click(dialog.CancelButton);
    ASSERT_TRUE(closes(dialog));
    EXPECT_EQ(folder.read(L"sc.ini"), other_sections);
}

TEST_F(ContentSettingsTest, OpensOnlyForACurrentCheckedItemThatHasFields) {
    choose(Item::main_cost);
    // Now the checked row is not the current one, which alone must keep the window shut. The next
    // call has a current, checked row, but an item without fields.
    data.ItemList.listview_current_row(item_row(Item::concepts));
    open_save_content_settings(data);
    open_for(Item::float_holders);
    EXPECT_FALSE(dialog.window());
}

TEST_F(ContentSettingsTest, ARunAppliesTheStoredSettings) {
    // Needs no chosen row: the item is passed in, its section is applied, and the window goes
    // without a click.
    ASSERT_TRUE(apply_stored_settings(data, Item::holder_numbers));
    EXPECT_EQ(column_text(), "编号|股票代码|数据号|主题|");
    EXPECT_EQ(data.worker.field_choice(), (FieldChoice{2, 11}));
    EXPECT_TRUE(closes(dialog));
    EXPECT_EQ(folder.read(L"sc.ini"), other_sections);
}

TEST_F(ContentSettingsTest, SettingsThatCannotBeReadOrWrittenAreReportedAndKept) {
    {
        // The block lifts the fault before the next opening, which has to read the same file.
        const FileFault broken_disk(FileOperation::read);
        EXPECT_FALSE(apply_stored_settings(data, Item::holder_numbers));
        open_for(Item::holder_numbers);
    }
    EXPECT_TRUE(contains_text(message_boxes.take_texts(), "无法读取 sc.ini"));
    EXPECT_FALSE(dialog.window());

    open_for(Item::concepts);
    {
        const FileFault full_disk(FileOperation::flush);
        click(dialog.OkButton);
    }
    EXPECT_TRUE(contains_text(message_boxes.take_texts(), "无法写入 sc.ini"));
    EXPECT_EQ(folder.read(L"sc.ini"), other_sections);
}

TEST_F(DialogTest, TheDeleteWindowDeletesOrSaysWhyNot) {
    // The second line has a 2 as its fourth field, which must not count as its data number, 4.
    const std::string lines = "1|600000|2|甲\r\n1|600000|4|2|\r\n";
    folder.write(L"extern_user.txt", lines);
    open_delete_window(data);
    DeleteByDataNumberWindow& dialog = *data.delete_window;
    const UserInput user(dialog.window());
    save_screenshot(dialog.host(), L"delete");

    user.click(dialog.WordListBox);
    // A 4 without bars spoils the word list, so nothing is deleted although a line with that
    // number exists.
    user.type(L" 4");
    user.click(dialog.OkButton);
    EXPECT_TRUE(contains_text(message_boxes.take_texts(), "未改动"));
    EXPECT_EQ(folder.read(L"extern_user.txt"), lines);

    user.click(dialog.WordListBox);
    // Once the box has been emptied, OK works with |1| |2| |3|, which it then shows.
    user.key('A', VK_CONTROL);
    user.key(VK_DELETE);
    user.click(dialog.OkButton);
    EXPECT_EQ(dialog.WordListBox.edit_box_text(), "|1| |2| |3|");
    EXPECT_EQ(message_boxes.take_texts(), "符合数据号自定义文本数据已删除！");
    EXPECT_EQ(folder.read(L"extern_user.txt"), "1|600000|4|2|\r\n");

    user.click(dialog.CancelButton);
    EXPECT_TRUE(closes(dialog));
}

TEST_F(DialogTest, AWindowThatCannotOpenSaysSoAndChangesNothing) {
    // Checks an item that has fields, so that only the refusal can keep the windows shut.
    choose(Item::main_cost);
    const std::string settings = folder.read(L"sc.ini");
    {
        const RefusedForms refused;
        edit_item_data_number(data);
        open_save_content_settings(data);
        open_delete_window(data);
        show_formula_text(data, Item::main_cost, 1);
        // One take returns all four messages, joined by line breaks in the order of the calls.
        EXPECT_EQ(message_boxes.take_texts(),
                  "无法打开“设置数据号”窗口，数据号未改动。\n"
                  "无法打开“设置保存内容”窗口，设置未改动。\n"
                  "无法打开“删除数据号”窗口，extern_user.txt 未改动。\n"
                  "无法打开公式窗口。");
        const Result<ItemSettings> applied = apply_stored_settings(data, Item::main_cost);
        EXPECT_EQ(applied ? "" : applied.reason(), "无法打开“设置保存内容”窗口，设置未改动。");
    }
    EXPECT_EQ(folder.read(L"sc.ini"), settings);
    // Once forms are allowed again the window opens, so the failed attempt left nothing in its
    // way.
    edit_item_data_number(data);
    EXPECT_TRUE(data.data_number_window->window());
}

}  // namespace
}  // namespace corvanta
