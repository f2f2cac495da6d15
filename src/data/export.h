// The export commands: to a file that the user picks, and to the file of the running item.
#pragma once

#include "data/data_exchange.h"
#include "data/extern_user.h"

namespace corvanta {

// The button "导 出".
void export_if_not_empty(DataExchange& data);
void export_to_file(DataExchange& data);

// Writes `ExportList` to the path in `ExportPathBox`, with the columns of `ExportColumnSpec`.
Result<> export_list_to_path(DataExchange& data);
// The same, to the file that `ProgressItemChoice` and `FloatHoldersChoice` name.
Result<> export_item_file(DataExchange& data);

// Writes the running item's file and, only when that has worked, puts its lines in the place of the
// item's old ones in extern_user.txt.
Result<> export_and_update_extern_file(DataExchange& data, const ExternUpdate& update);

}  // namespace corvanta
