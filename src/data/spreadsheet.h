// Records in XLS and XLSX workbooks, which only an installed Excel can write and read.
//
// Each call starts an Excel of its own and exchanges temporary files with it in `work_folder`.
// However it ends, Excel is quit and the files are removed.
#pragma once

#include "data/delimited_text.h"

namespace corvanta {

// Excel's own numbers.
enum class WorkbookFormat { csv = 6, xlsx = 51, xls = 56 };

struct WorkbookFile {
    Path path;
    WorkbookFormat format;
};

// Replaces the file safely.
Result<> write_spreadsheet(const StagingList& list, const WorkbookFile& file,
                           std::string_view column_choice, const Path& work_folder,
                           const ExportOptions& options = {});
// Every row is a record, a header row too.
Result<StagingList> read_spreadsheet(const Path& path, const Path& work_folder,
                                     const ProgressRoutine& progress = {});

}  // namespace corvanta
