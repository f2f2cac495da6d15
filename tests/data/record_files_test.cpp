#include "data/record_files.h"

#include <commdlg.h>
#include <gtest/gtest.h>

#include "data/stand_in_excel.h"
#include "platform/text.h"
#include "support/file_fault.h"
#include "support/scratch_folder.h"
#include "support/swapped_import.h"

extern "C" decltype(&GetACP) __imp_GetACP;
extern "C" decltype(&GetSaveFileNameW) __imp_GetSaveFileNameW;

namespace corvanta {
namespace {

using Texts = std::vector<std::string>;

constexpr const char* five_columns = "编号|股票代码|数据号|日期|主题|";

const StagingList two_records = {{"1", {"1", "600000", "3", "", "银行, \"大\""}},
                                 {"2", {"0", "000001", "3", "20200331", "12億"}}};

class RecordFilesTest : public testing::Test {
protected:
    Result<> save(const wchar_t* name, std::string_view columns = five_columns,
                  const StagingList& list = two_records) const {
        return export_list_view(list, folder / name, columns, folder.path());
    }

    Result<StagingList> load(const wchar_t* name) const {
        return import_file(folder / name, folder.path());
    }

    ScratchFolder folder;
};

TEST_F(RecordFilesTest, WritesTheChosenColumnsInTheirOrder) {
    const struct {
        const wchar_t* name;
        const char *columns, *text;
    } cases[] = {
        {L"a.txt", five_columns, "1|600000|3||银行, \"大\"\r\n0|000001|3|20200331|12億\r\n"},
        {L"b.CSV", " 日期 |编号", "|1\r\n20200331|0\r\n"},
        {L"c.Txt", "股票代码||主题内容", "600000|1|银行, \"大\"\r\n000001|2|12億\r\n"}};
    for (const auto& [name, columns, text] : cases) {
        ASSERT_TRUE(save(name, columns));
        EXPECT_EQ(folder.read(name), text);
    }
    ASSERT_TRUE(save(L"a.txt", five_columns, {}));
    EXPECT_EQ(folder.read(L"a.txt"), "");
}

TEST_F(RecordFilesTest, AFieldAddsNeitherFieldsNorLines) {
    // Every other control character is a blank too, NUL and DEL among them.
    const std::string text = "a|億|\r\nb\nc\r" + std::string("\t\0\x0B\x0C\x1F\x7F", 6) + "d";
    ASSERT_TRUE(save(L"a.txt", "日期|主题", {{.record = {.date = "半\xB8", .text = text}}}));
    EXPECT_EQ(folder.read(L"a.txt"), "半?|a｜億｜ b c       d\r\n");
}

TEST_F(RecordFilesTest, AnExportThatFailsLeavesTheOldFile) {
    folder.write(L"a.txt", "old");
    EXPECT_FALSE(save(L"a.txt", ""));
    EXPECT_FALSE(save(L"a.txt", "编号|无此列"));
    EXPECT_FALSE(save(L"a.doc"));
    EXPECT_FALSE(save(L"txt"));
    {
        const FileFault full_disk(FileOperation::write);
        EXPECT_FALSE(save(L"a.txt"));
    }
    EXPECT_EQ(folder.names(), std::vector<std::wstring>{L"a.txt"});
    EXPECT_EQ(folder.read(L"a.txt"), "old");
}

TEST_F(RecordFilesTest, EveryLineOfATextFileIsARecord) {
    folder.write(L"a.TXT", "1|600000|3||億|\r\n\r\na|b|c|d|e|f|g\n\"x,y\"|z");
    EXPECT_EQ(*load(L"a.TXT"), (StagingList{{"1", {"1", "600000", "3", "", "億"}},
                                            {"2", {}},
                                            {"3", {"a", "b", "c", "d", "e"}},
                                            {"4", {"\"x,y\"", "z"}}}));
    // A lone CR ends a line as well, as old editors of the Mac save them.
    folder.write(L"b.txt", "1|a\r2|b\r\r\n4|c\n5|d\r");
    EXPECT_EQ(*load(L"b.txt"), (StagingList{{"1", {"1", "a"}},
                                            {"2", {"2", "b"}},
                                            {"3", {}},
                                            {"4", {"4", "c"}},
                                            {"5", {"5", "d"}}}));
    folder.write(L"a.dat", "1|600000|3||x");
    EXPECT_FALSE(load(L"a.dat"));
    EXPECT_FALSE(load(L"missing.txt"));
}

TEST_F(RecordFilesTest, ExcelMakesAWorkbookInWhichEmptyFieldsKeepTheirPlace) {
    StandInExcel excel;
    ASSERT_TRUE(save(L"a.XLS"));
    EXPECT_EQ(folder.read(L"a.XLS"),
              "workbook 56\n编号\t股票代码\t数据号\t日期\t主题\n"
              "1\t600000\t3\t\t银行, \"大\"\n0\t000001\t3\t20200331\t12億\n");
    EXPECT_EQ(
        excel.calls,
        (Texts{"DisplayAlerts=false",
               "ScreenUpdating=false",
               "Workbooks.Open(.txt,,,5)",
               "Cells.RowHeight=20",
               "Cells.VerticalAlignment=2",
               "Cells.HorizontalAlignment=3",
               "Cells.Borders.LineStyle=1",
               "Cells.Borders.Weight=2",
               "Cells.Borders.Color=0",
               "Cells.Font.Name=微软雅黑",
               "Cells.Font.Size=11",
               "Cells.Font.Color=0",
               "Cells.Range(A1:E1).ColumnWidth=18",
               "Cells.Range(A1:E1).Interior.Color=32768",
               "Cells.Range(A1:E1).Font.Color=16777215",
               "Cells.Range(A:A).TextToColumns(,1,1,0,,,,,1,|,[[1 2] [2 2] [3 2] [4 2] [5 2]])",
               "Workbooks.Open.SaveAs(.xls,56)",
               "Workbooks.Open.Close()",
               "ScreenUpdating=true",
               "Quit()"}));
    EXPECT_EQ(excel.live_objects, 0);
    EXPECT_EQ(folder.names(), std::vector<std::wstring>{L"a.XLS"});

    ASSERT_TRUE(save(L"b.xlsx", "股票代码"));
    EXPECT_EQ(folder.read(L"b.xlsx"), "workbook 51\n股票代码\n600000\n000001\n");
}

TEST_F(RecordFilesTest, CellsOfAWorkbookComeBackWhole) {
    const StandInExcel excel;
    folder.write(L"a.xlsx",
                 "workbook 51\n1\t600000\t3\t\t银行, \"大\"\n\t\"\ttwo\vlines\t,\t億\tsixth\n");
    EXPECT_EQ(*load(L"a.xlsx"),
              (StagingList{two_records[0], {"2", {"", "\"", "two\nlines", ",", "億"}}}));
    EXPECT_EQ(excel.calls,
              (Texts{"DisplayAlerts=false", "Workbooks.Open(.xlsx)",
                     "Workbooks.Open.SaveAs(.csv,6)", "Workbooks.Open.Close()", "Quit()"}));
    EXPECT_EQ(folder.names(), std::vector<std::wstring>{L"a.xlsx"});
}

TEST_F(RecordFilesTest, WhereverExcelFailsItIsQuitAndLeavesNoFile) {
    StandInExcel excel;
    const std::string old_workbook = "workbook 56\nold\n";
    folder.write(L"a.xls", old_workbook);
    const auto expect_clean_failure = [&](const auto& outcome) {
        EXPECT_FALSE(outcome);
        EXPECT_EQ(std::ranges::count(std::exchange(excel.calls, {}), "Quit()"),
                  excel.failing_member == "Application" ? 0 : 1);
        EXPECT_EQ(excel.live_objects, 0);
        EXPECT_EQ(folder.names(), std::vector<std::wstring>{L"a.xls"});
        EXPECT_EQ(folder.read(L"a.xls"), old_workbook);
    };
    expect_clean_failure(save(L"a.xls", ""));
    for (const char* member : {"Application", "DisplayAlerts", "Workbooks", "Open", "SaveAs"}) {
        SCOPED_TRACE(member);
        excel.failing_member = member;
        expect_clean_failure(save(L"a.xls"));
        expect_clean_failure(load(L"a.xls"));
    }
    excel.failing_member = "TextToColumns";
    expect_clean_failure(save(L"a.xls"));
}

TEST_F(RecordFilesTest, AnExportThatDoesNotFitItsSheetIsRefused) {
    const StandInExcel excel;
    EXPECT_TRUE(save(L"a.xls", "编号", StagingList(65'535)));
    const StagingList with_the_header_too_many(65'536);
    const Result<> refused = save(L"b.xls", "编号", with_the_header_too_many);
    ASSERT_FALSE(refused);
    EXPECT_TRUE(contains_text(refused.reason(), "XLSX"));
    EXPECT_TRUE(save(L"b.xlsx", "编号", with_the_header_too_many));
    EXPECT_FALSE(save(L"c.xlsx", "编号", StagingList(1'048'576)));
    EXPECT_EQ(folder.names(), (std::vector<std::wstring>{L"a.xls", L"b.xlsx"}));
}

TEST_F(RecordFilesTest, SpreadsheetsNeedTheChineseCodePage) {
    const StandInExcel excel;
    ASSERT_TRUE(save(L"a.xls"));
    const SwappedImport western(__imp_GetACP, [] { return 1252u; });
    const Result<> saved = save(L"b.xls");
    ASSERT_FALSE(saved);
    EXPECT_TRUE(contains_text(saved.reason(), "936"));
    EXPECT_FALSE(load(L"a.xls"));
    EXPECT_TRUE(save(L"b.txt"));
}

// Windows lets an initial folder give way to the one last used, which Wine does not.
TEST(RecordFileDialog, TheProposedNameBringsItsFolder) {
    const SwappedImport accepting(__imp_GetSaveFileNameW, [](OPENFILENAMEW* request) -> BOOL {
        return request->lpstrInitialDir == nullptr;
    });
    EXPECT_EQ(ask_file_to_save(nullptr, record_file_dialog("extern_user")),
              desktop_folder() + L"\\extern_user");
}

}  // namespace
}  // namespace corvanta
