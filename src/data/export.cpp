/*
 * Saves the worker's `ExportList` as a file, either at a path from the save dialog or box, or at
 * one built from the running item's name. Each way ends in `export_records`, which takes the
 * columns from the text of `ExportColumnSpec` and feeds the worker's progress. The update of
 * extern_user.txt comes last and works from the item file written just before, so a failed export
 * stops it.
 */
#include "data/export.h"

#include "data/record_files.h"
#include "platform/text.h"

namespace corvanta {
namespace {

std::optional<Path> running_item_file(const DataExchange& data) {
    const std::optional<Item> item = progress_item(data.ProgressItemChoice.combo_current_index());
    if (!item) return {};
    std::string name(item_info(*item).name);
    if (*item == Item::float_holders) {
        // The stage counts from the combo entry of the first stage, so the entry just before that
        // one gives -1. Anything outside `holder_stages` yields no path, as the file name needs
        // its stage part.
        const int stage = data.FloatHoldersChoice.combo_current_index() - holder_stage_entry(0);
        if (stage < 0 || stage >= std::ssize(holder_stages)) return {};
        name.append("(").append(holder_stages[stage].file_part).append(")");
    }
    return join_path(data.folder, text_to_utf16(name + ".txt"));
}

Result<> export_records(DataExchange& data, const Path& path) {
    return export_list_view(data.worker.ExportList, path, data.ExportColumnSpec.edit_box_text(),
                            data.folder, {.progress = data.worker.export_progress()});
}

}  // namespace

void export_if_not_empty(DataExchange& data) {
    if (data.worker.ExportList.empty())
        show_information(data, data.main_hwnd, "请先采集数据或导入数据后再试！");
    else
        export_to_file(data);
}

void export_to_file(DataExchange& data) {
    const auto path = ask_file_to_save(data.main_hwnd, record_file_dialog("extern_user"));
    if (path && report_failure(data, export_records(data, *path)))
        show_information(data, data.main_hwnd, "数据导出完成！");
}

Result<> export_list_to_path(DataExchange& data) {
    return export_records(data, text_to_utf16(data.ExportPathBox.edit_box_text()));
}

Result<> export_item_file(DataExchange& data) {
    const std::optional<Path> path = running_item_file(data);
    if (!path) return export_list_to_path(data);
    // The path is not read back from the box, which holds only characters of code page 936.
    data.ExportPathBox.edit_box_text(utf16_to_text(*path));
    return export_records(data, *path);
}

Result<> export_and_update_extern_file(DataExchange& data, const ExternUpdate& update) {
    const std::optional<Path> path = running_item_file(data);
    // Tested before the export, since `export_item_file` would fall back to the path in
    // `ExportPathBox` and leave no item file to merge.
    if (!path) return Failure{"没有正在采集的项目，extern_user.txt 未改动。"};
    if (Result<> written = export_item_file(data); !written) return written;
    return update_extern_file(data.folder, *path, update);
}

}  // namespace corvanta
