/*
 * Keeps the check boxes as text: a checked box stores its piece of the column specification, an
 * unchecked one an empty string. Joining the pieces gives the specification, and testing them for
 * emptiness gives the chosen fields.
 */
#include "data/export_worker.h"

#include <span>

#include "platform/text.h"

namespace corvanta {
namespace {

std::string entry_text(int box) {
    if (box > last_column_box) return std::to_string(box) + "|";
    if (box == last_column_box) return "K";
    // Box 7 gives `G|` and box 8 gives `H|`.
    if (box >= letter_box('G')) return {static_cast<char>('G' + box - letter_box('G')), '|'};
    return box == 1 ? "" : std::string(export_column_titles[box - 1]) + "|";
}

}  // namespace

void ExportWorkerWindow::box_checked(int box, bool checked) {
    ExportColumnFlags[box - 1] = checked ? entry_text(box) : "";
}

std::string ExportWorkerWindow::column_text() const {
    return join_text(std::span(ExportColumnFlags).first(last_column_box), "");
}

FieldChoice ExportWorkerWindow::field_choice() const {
    FieldChoice choice;
    for (int field = 1; field_box(field) <= export_box_count; ++field) {
        if (box_checked(field_box(field))) choice.add(field);
    }
    return choice;
}

void ExportWorkerWindow::sort_by_clicked_column(int column) {
    sort_order_ =
        sort_order_ == SortOrder::ascending ? SortOrder::descending : SortOrder::ascending;
    sort_staging_list(ExportList, column, sort_order_);
}

void ExportWorkerWindow::show_record_count() {
    count_label = "总记录数：" + std::to_string(ExportList.size());
}

void ExportWorkerWindow::set_import_progress(std::size_t total, std::size_t done) {
    // 1 of 3 gives 33; a total of 0 must not reach the division.
    progress = total == 0 ? 0 : static_cast<int>(done * 100 / total);
}

ProgressRoutine ExportWorkerWindow::export_progress() {
    // The routine holds a bare pointer to this window, so it must not be called once the window is
    // gone.
    return std::bind_front(&ExportWorkerWindow::set_import_progress, this);
}

}  // namespace corvanta
