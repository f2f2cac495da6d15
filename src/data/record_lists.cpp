#include "data/record_lists.h"

namespace corvanta {
namespace {

constexpr int first_record_cell = 2;

}  // namespace

int add_data_record(DataExchange& data, const DataRecord& record) {
    const int row = data.DataList.listview_add_row();
    for (int cell = first_record_cell; const auto field : record_fields)
        data.DataList.listview_set_cell_text(row, cell++, record.*field, false);
    return row;
}

DataRecord data_record_at(const DataExchange& data, int row) {
    DataRecord record;
    for (int cell = first_record_cell; const auto field : record_fields)
        record.*field = data.DataList.listview_get_cell_text(row, cell++);
    return record;
}

void clear_export_list(DataExchange& data) {
    data.worker.ExportList = StagingList();
    data.worker.show_record_count();
}

void clear_all_data(DataExchange& data) {
    data.DataList.listview_clear();
    clear_export_list(data);
    data.DataList.element_redraw();
}

void fill_export_list(DataExchange& data) {
    StagingList& list = data.worker.ExportList;
    const int rows = data.DataList.listview_row_count();
    list.reserve(list.size() + rows);
    for (int row = 1; row <= rows; ++row)
        list.push_back({.record = data_record_at(data, row)});
    data.worker.show_record_count();
}

void copy_export_list_to_data_list(DataExchange& data) {
    const StagingList& list = data.worker.ExportList;
    const ListViewBatch batch(data.DataList);
    data.DataList.listview_clear();
    for (std::size_t done = 0; const StagedRecord& staged : list) {
        data.worker.set_import_progress(list.size(), ++done);
        add_data_record(data, staged.record);
    }
}

}  // namespace corvanta
