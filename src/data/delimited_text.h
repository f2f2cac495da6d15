// Records as lines of text: code page 936, one line to a record, the fields joined by a separator.
// With "|" this is the format of TXT and CSV exports, of the item files and of extern_user.txt.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/staging_list.h"
#include "platform/file.h"

namespace corvanta {

struct ColumnMapping {
    std::vector<int> columns;  // of the staging list, one to each member of the choice
    std::string header;
};

// `column_choice` is titles joined by "|". It must have a member, and each must name a column.
Result<ColumnMapping> map_export_columns(std::string_view column_choice, char separator = '|');

struct ExportOptions {
    char separator = '|';
    std::optional<bool> header;  // when empty, only a spreadsheet has one
    ProgressRoutine progress;
    bool closing_separator = false;  // behind the last field of each record
};

// Inside a field "|" is written as "｜", and a line break or any other control character as a
// blank, so that it stays one field of one line of plain text.
void append_field(std::string& line, std::string_view field);

// Replaces the file safely, and gives the number of columns, which every line then has.
Result<int> write_delimited_list(const StagingList& list, const Path& path,
                                 std::string_view column_choice, const ExportOptions& options = {});

// Every line is a record, numbered from 1; fields beyond the fifth are dropped.
Result<StagingList> read_delimited_file(const Path& path, char separator = '|',
                                        const ProgressRoutine& progress = {});
// The same for what a spreadsheet saves as CSV: a cell in quotes may hold commas, doubled quotes
// and line breaks.
Result<StagingList> read_quoted_csv_file(const Path& path, const ProgressRoutine& progress = {});

}  // namespace corvanta
