/*
 * Reads a picked file into a new staging list, then puts it in place of the old one and copies it
 * to the data list.
 */
#include "data/import.h"

#include "data/export_columns.h"
#include "data/record_files.h"
#include "data/record_lists.h"

namespace corvanta {

void guard_import(DataExchange& data) {
    if (!data.collection_running) import_button_clicked(data);
}

void import_button_clicked(DataExchange& data) {
    const auto path = ask_file_to_open(data.main_hwnd, record_file_dialog());
    if (path && report_failure(data, import_records(data, *path)))
        show_information(data, data.main_hwnd, "数据导入完成！");
}

Result<> import_records(DataExchange& data, const Path& path) {
    Result<StagingList> list = import_file(path, data.folder, '|', data.worker.export_progress());
    // Returns before anything is changed, which makes the added words about the untouched list
    // true.
    if (!list) return Failure{list.reason() + "列表未改动。"};
    data.ExportColumnSpec.edit_box_text(all_export_columns);
    data.worker.ExportList = std::move(*list);
    data.worker.show_record_count();
    // Needs the new `ExportList`, so it follows the move.
    copy_export_list_to_data_list(data);
    return {};
}

}  // namespace corvanta
