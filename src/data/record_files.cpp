#include "data/record_files.h"

#include <algorithm>
#include <ranges>

#include "data/spreadsheet.h"
#include "platform/text.h"

namespace corvanta {
namespace {

bool has_extension(const Path& path, std::string_view extension) {
    return same_text(utf16_to_text(path.substr(path.rfind(L'.') + 1)), extension,
                     LetterCase::ignored);
}

bool is_text_file(const Path& path) {
    return has_extension(path, "txt") || has_extension(path, "csv");
}

Result<WorkbookFormat> workbook_format(const Path& path) {
    if (has_extension(path, "xls")) return WorkbookFormat::xls;
    if (has_extension(path, "xlsx")) return WorkbookFormat::xlsx;
    return Failure{file_name_of(path) + " 的扩展名不是 txt、csv、xls 或 xlsx。"};
}

Result<StagingList> read_record_file(const Path& path, const Path& work_folder, char separator,
                                     const ProgressRoutine& progress) {
    if (is_text_file(path)) return read_delimited_file(path, separator, progress);
    if (const auto format = workbook_format(path); !format) return format.failure();
    return read_spreadsheet(path, work_folder, progress);
}

// A file in another format, such as a CSV with commas, reads as records of one field each.
bool brings_records(const StagingList& list) {
    return std::ranges::any_of(list, [](const StagedRecord& staged) {
        return std::ranges::any_of(record_fields | std::views::drop(1),
                                   [&](auto field) { return !(staged.record.*field).empty(); });
    });
}

}  // namespace

Result<> export_list_view(const StagingList& list, const Path& path, std::string_view column_choice,
                          const Path& work_folder, const ExportOptions& options) {
    if (is_text_file(path)) {
        const Result<int> columns = write_delimited_list(list, path, column_choice, options);
        return columns ? Result<>() : columns.failure();
    }
    const Result<WorkbookFormat> format = workbook_format(path);
    if (!format) return format.failure();
    return write_spreadsheet(list, {path, *format}, column_choice, work_folder, options);
}

Result<StagingList> import_file(const Path& path, const Path& work_folder, char separator,
                                const ProgressRoutine& progress) {
    Result<StagingList> list = read_record_file(path, work_folder, separator, progress);
    if (!list || brings_records(*list)) return list;
    const std::string wanted =
        is_text_file(path) ? "以 " + std::string(1, separator) + " 分隔的记录" : "占两列以上的记录";
    return Failure{file_name_of(path) + " 中没有" + wanted + "。"};
}

FileDialogOptions record_file_dialog(std::string_view file_name) {
    return {.filter =
                "文本文档(*.txt)|*.txt|逗号分隔符(*.CSV)|*.csv|Excel 97-2003 工作簿(*.xls)|*.xls|"
                "Excel 工作簿(*.xlsx)|*.xlsx|所有文件(*.*)|*.*",
            .folder = desktop_folder(),
            .file_name = file_name};
}

}  // namespace corvanta
