/*
 * Takes records out to files and back in, through the file dialogs of Windows, which a helper
 * answers while the tested call waits for the user. Each test starts with one record in the lists
 * and a set of columns; an import that is refused must leave the lists and the columns as they
 * were. Item files need no dialog, as two choice boxes decide their names. The last test follows
 * such a file on into extern_user.txt.
 */
#include <windows.h>

#include <dlgs.h>

#include "data/exchange_fixture.h"
#include "data/export.h"
#include "data/import.h"
#include "data/record_lists.h"
#include "data/stand_in_excel.h"
#include "platform/text.h"
#include "support/encodings.h"

namespace corvanta {
namespace {

HWND shown_file_dialog() {
    // GetActiveWindow sees only windows of the calling thread, so this must run on the thread that
    // opened the dialog. The control cmb1, the list of filters, tells a file dialog from a message
    // box.
    const HWND dialog = GetActiveWindow();
    return IsWindowVisible(dialog) && GetDlgItem(dialog, cmb1) ? dialog : nullptr;
}

// Chooses a filter, counted from 0, and types a name. Without a name it cancels.
WhenReady answer_file_dialog(const Path& name, int filter = 0) {
    // Captures by value, because the answer is given after this function has returned.
    return WhenReady(shown_file_dialog, [=] {
        const HWND dialog = shown_file_dialog();
        const HWND filters = GetDlgItem(dialog, cmb1);
        SendMessageW(filters, CB_SETCURSEL, filter, 0);
        // CB_SETCURSEL sends no notification, so the dialog has to be told of the new filter or it
        // would go on using the old one.
        SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(cmb1, CBN_SELENDOK),
                     reinterpret_cast<LPARAM>(filters));
        // The name field is cmb13 where the dialog has a combo box for it, and edt1 where it has a
        // plain edit box.
        SetDlgItemTextW(dialog, GetDlgItem(dialog, cmb13) ? cmb13 : edt1, name.c_str());
        // Posted, so that this function is done with the dialog before the button closes it.
        PostMessageW(dialog, WM_COMMAND, name.empty() ? IDCANCEL : IDOK, 0);
    });
}

class ExportImportTest : public ExchangeTest {
protected:
    ExportImportTest() {
        // The date, the fourth field, is empty and not among the columns, so the record is
        // exported as 1|600000|3|成本.
        add_data_record(data, {"1", "600000", "3", "", "成本"});
        fill_export_list(data);
        data.ExportColumnSpec.edit_box_text(columns);
    }

    // Both give what the user is told.
    std::string export_as(const Path& name, int filter = 0) {
        // Must be in place before the export starts, since that call does not return until the
        // dialog has been answered.
        const WhenReady user = answer_file_dialog(name, filter);
        export_if_not_empty(data);
        return message_boxes.take_texts();
    }

    std::string import_from(const Path& name) {
        const WhenReady user = answer_file_dialog(name);
        guard_import(data);
        return message_boxes.take_texts();
    }

    const std::string columns = "编号|股票代码|数据号|主题|";
    const std::string line = "1|600000|3|成本\r\n";
};

TEST_F(ExportImportTest, ExportSaysItIsDoneOnlyWhenItIs) {
    // The name has no extension; filter 1 adds .csv. Filter 0 adds .txt, as the export to b shows
    // in the next test.
    EXPECT_EQ(export_as(folder / L"导出", 1), "数据导出完成！");
    EXPECT_EQ(folder.read(L"导出.csv"), line);
    EXPECT_EQ(export_as(L""), "");

    data.ExportColumnSpec.edit_box_text("");
    EXPECT_EQ(export_as(folder / L"空.txt"), "没有选择要导出的列，未写入文件。");

    clear_export_list(data);
    // Called without a helper, because no dialog may open when there are no records.
    export_if_not_empty(data);
    EXPECT_EQ(message_boxes.take_texts(), "请先采集数据或导入数据后再试！");
}

TEST_F(ExportImportTest, ImportChangesNothingUntilAFileHasBeenRead) {
    folder.write(L"a.txt", "0|000001|5|20200331|甲\r\n0|000002|5||乙\r\n");
    folder.write(L"a.doc", "0|000001|5||甲\r\n");
    EXPECT_EQ(import_from(L""), "");
    EXPECT_EQ(import_from(folder / L"a.doc"),
              "a.doc 的扩展名不是 txt、csv、xls 或 xlsx。列表未改动。");
    EXPECT_EQ(import_from(folder / L"nul.txt"),
              "无法读取 nul.txt（这是 Windows 的设备名，不能用作文件名）。列表未改动。");
    // During a collection the import must stop before its dialog. Nobody is there to answer one,
    // so a dialog would hold up the test.
    data.collection_running = true;
    guard_import(data);
    data.collection_running = false;
    EXPECT_EQ(data_record_at(data, 1).code, "600000");
    EXPECT_EQ(data.worker.ExportList.size(), 1u);
    EXPECT_EQ(column_text(), columns);

    EXPECT_EQ(import_from(folder / L"a.txt"), "数据导入完成！");
    EXPECT_EQ(data.DataList.listview_row_count(), 2);
    EXPECT_EQ(data_record_at(data, 1), (DataRecord{"0", "000001", "5", "20200331", "甲"}));
    EXPECT_EQ(data.worker.count_label, "总记录数：2");
    EXPECT_EQ(export_as(folder / L"b"), "数据导出完成！");
    // The import must also have set the columns to all five fields, or the date and the empty date
    // of the second line would not come back.
    EXPECT_EQ(folder.read(L"b.txt"), folder.read(L"a.txt"));
}

TEST_F(ExportImportTest, ImportRefusesAFileInAnotherEncodingAndKeepsTheLists) {
    // Texts in which little or nothing reads as Chinese, too.
    for (const char* text : {"0|000001|5|20200331|甲\r\n", "0|600000|2||“AI”概念",
                             "0|600000|7||温度≥30℃", "0|600000|1||——"}) {
        std::vector<std::string> forms = notepad_unicode_forms(text);
        forms.push_back(forms[2].substr(2));  // UTF-16 without its mark
        for (const std::string& bytes : forms) {
            folder.write(L"a.txt", bytes);
            EXPECT_EQ(import_from(folder / L"a.txt"),
                      "a.txt 必须以 GBK（ANSI）编码保存，文件未改动。列表未改动。")
                << text;
            EXPECT_EQ(data_record_at(data, 1).code, "600000");
            EXPECT_EQ(data.worker.ExportList.size(), 1u);
            EXPECT_EQ(column_text(), columns);
        }
    }
    // UTF-8 that is all ASCII is the same in code page 936, and GBK may be UTF-8 by chance.
    for (const char* text : {"plain", "药品"}) {
        folder.write(L"a.csv", "0|000001|5||" + std::string(text) + "\r\n");
        EXPECT_EQ(import_from(folder / L"a.csv"), "数据导入完成！");
        EXPECT_EQ(data_record_at(data, 1).text, text);
    }
}

TEST_F(ExportImportTest, AFileThatBringsNoRecordIsRefusedAndKeepsTheLists) {
    const StandInExcel excel;
    const std::string text_file = " 中没有以 | 分隔的记录。列表未改动。";
    const std::string workbook = " 中没有占两列以上的记录。列表未改动。";
    // The third name shows that capitals in an extension do not matter: the file is refused for
    // its contents, not for its kind. Its lines hold text but no bars, and the last workbook has
    // rows but a single column.
    const std::tuple<const wchar_t*, std::string, std::string> files[] = {
        // As Excel saves a CSV: commas, quotes, a header row and GBK.
        {L"data.csv", "\"代码\",\"名称\"\r\n\"0\",\"000001\"\r\n", text_file},
        {L"empty.txt", "", text_file},
        {L"lines.TXT", "\r\n0\r\n600000\n", text_file},
        {L"sheet.xlsx", "workbook 51\n", workbook},
        {L"column.xls", "workbook 56\n600000\n000001\n", workbook}};
    for (const auto& [name, bytes, why] : files) {
        folder.write(name, bytes);
        EXPECT_EQ(import_from(folder / name), utf16_to_text(name) + why);
        EXPECT_EQ(data_record_at(data, 1).code, "600000");
        EXPECT_EQ(data.worker.ExportList.size(), 1u);
        EXPECT_EQ(column_text(), columns);
    }

    // One line of fields is a record; fields past the fifth are dropped.
    folder.write(L"a.txt", "标题\r\n0|000001|5|d|t|x|y\r\n");
    EXPECT_EQ(import_from(folder / L"a.txt"), "数据导入完成！");
    // The heading has no bars, yet it becomes row 1 once another line makes the file acceptable,
    // so the record is found in row 2.
    EXPECT_EQ(data.DataList.listview_row_count(), 2);
    EXPECT_EQ(data_record_at(data, 2), (DataRecord{"0", "000001", "5", "d", "t"}));
}

TEST_F(ExportImportTest, TheChoiceBoxesNameTheItemFile) {
    // The second choice matters where the first is 5: 2 gives the file with 指标, 1 and 5 the one
    // with 股东户数. Entry 1 leads to that last file too, even with 2 as the second choice.
    const struct {
        int item_entry, stage_entry;
        const wchar_t* name;
    } cases[] = {{2, 3, L"主营业务.txt"},           {6, 1, L"利润断层.txt"},
                 {9, 1, L"股东户数.txt"},           {5, 2, L"流通股东(指标).txt"},
                 {5, 5, L"流通股东(股东户数).txt"}, {5, 1, L"流通股东(股东户数).txt"},
                 {1, 2, L"流通股东(股东户数).txt"}};
    for (const auto& [item_entry, stage_entry, name] : cases) {
        data.ProgressItemChoice.combo_current_index(item_entry);
        data.FloatHoldersChoice.combo_current_index(stage_entry);
        ASSERT_TRUE(export_item_file(data));
        EXPECT_EQ(folder.read(name), line);
        // Several cases share a name, and a file left by one would let the next pass without an
        // export.
        DeleteFileW((folder / name).c_str());
    }
}

TEST_F(ExportImportTest, AnItemFileOfAnEarlierRunNeverGetsIntoTheExternalData) {
    const std::string old_lines = "1|600000|3|旧\r\n1|600000|4|别的\r\n";
    folder.write(L"extern_user.txt", old_lines);
    // This line has the right number and would be accepted for the update, so only the failed
    // export can keep it out.
    folder.write(L"主控成本.txt", "1|600000|3|上次的\r\n");
    data.ProgressItemChoice.combo_current_index(4);
    data.ExportColumnSpec.edit_box_text("");
    EXPECT_FALSE(export_and_update_extern_file(data, {"|3|"}));
    EXPECT_EQ(folder.read(L"extern_user.txt"), old_lines);

    data.ExportColumnSpec.edit_box_text(columns);
    ASSERT_TRUE(export_and_update_extern_file(data, {"|3|"}));
    // The line numbered 3 has given way to the fresh export, and the one numbered 4 stays.
    EXPECT_EQ(folder.read(L"extern_user.txt"), "1|600000|4|别的\r\n" + line);
}

}  // namespace
}  // namespace corvanta
