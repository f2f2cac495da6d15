// What the exports work with out of the user's sight: the staging list, its count and progress, and
// the 22 check boxes that choose an export's columns and an item's fields.
#pragma once

#include <array>
#include <string>

#include "data/item_settings.h"
#include "data/staging_list.h"

namespace corvanta {

// Boxes count from 1. Boxes 2 to 6 are the record's columns, 7 to 11 the spare columns G to K, and
// 12 to 22 the fields of the running item.
inline constexpr int export_box_count = 22;
inline constexpr int last_column_box = 11;

constexpr int column_box(RecordColumn column) {
    return static_cast<int>(column) + 1;
}

constexpr int letter_box(char letter) {
    return last_column_box - ('K' - letter);
}

constexpr int field_box(int field) {
    return last_column_box + field;
}

class ExportWorkerWindow {
public:
    bool box_checked(int box) const { return !ExportColumnFlags[box - 1].empty(); }
    void box_checked(int box, bool checked);

    // The entries of the column boxes, always in box order.
    std::string column_text() const;
    // The field boxes as they stand now.
    FieldChoice field_choice() const;

    // The first call sorts descending, and each further one turns the order round.
    void sort_by_clicked_column(int column);
    void show_record_count();
    void set_import_progress(std::size_t total, std::size_t done);
    // The same as a routine for whatever reads or writes a file: there is one bar for both.
    ProgressRoutine export_progress();

    StagingList ExportList;
    // One entry to a box; empty while the box is unchecked.
    std::array<std::string, export_box_count> ExportColumnFlags;
    std::string count_label = "总记录数： ";
    int progress = 0;  // per cent

private:
    SortOrder sort_order_ = SortOrder::ascending;
};

}  // namespace corvanta
