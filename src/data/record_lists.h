// The ways of records between `DataList`, which the user sees, and `ExportList`. None of them pumps
// messages.
#pragma once

#include "data/data_exchange.h"

namespace corvanta {

// Appends a row and gives its number. It paints nothing: the caller redraws the list when it likes.
int add_data_record(DataExchange& data, const DataRecord& record);
DataRecord data_record_at(const DataExchange& data, int row);

void clear_export_list(DataExchange& data);
void clear_all_data(DataExchange& data);
// Appends every record of `DataList`, without emptying `ExportList` first.
void fill_export_list(DataExchange& data);
void copy_export_list_to_data_list(DataExchange& data);

}  // namespace corvanta
