/*
 * Sets a check box in the worker and, for record and letter columns, rebuilds `ExportColumnSpec`.
 * The box must be set first, because the text is joined from the worker's flags.
 */
#include "data/export_columns.h"

namespace corvanta {
namespace {

void toggle_column_box(DataExchange& data, int box, bool checked) {
    data.worker.box_checked(box, checked);
    data.ExportColumnSpec.edit_box_text(data.worker.column_text());
}

}  // namespace

void toggle_export_column(DataExchange& data, RecordColumn column, bool checked) {
    toggle_column_box(data, column_box(column), checked);
}

void toggle_letter_column(DataExchange& data, char letter, bool checked) {
    toggle_column_box(data, letter_box(letter), checked);
}

void toggle_field_number(DataExchange& data, int field, bool checked) {
    // Field boxes start at 12, past the eleven that `column_text` joins.
    data.worker.box_checked(field_box(field), checked);
}

void clear_export_columns(DataExchange& data) {
    for (const RecordColumn column : record_columns)
        toggle_export_column(data, column, false);
}

}  // namespace corvanta
