// Files of records, of the kind that their extension names in any letter case: TXT and CSV are
// "|"-separated text, XLS and XLSX go through Excel by way of `work_folder`.
#pragma once

#include "data/delimited_text.h"
#include "platform/file_dialog.h"

namespace corvanta {

Result<> export_list_view(const StagingList& list, const Path& path, std::string_view column_choice,
                          const Path& work_folder, const ExportOptions& options = {});
// Refuses a file in which no record has a field past the first, which is no file of records.
Result<StagingList> import_file(const Path& path, const Path& work_folder, char separator = '|',
                                const ProgressRoutine& progress = {});

// The dialog that offers these kinds.
FileDialogOptions record_file_dialog(std::string_view file_name = {});

}  // namespace corvanta
