// The choice of an export's columns: the worker's boxes, and `ExportColumnSpec`, which follows
// them.
#pragma once

#include <string_view>

#include "data/data_exchange.h"

namespace corvanta {

inline constexpr std::string_view all_export_columns = "编号|股票代码|数据号|日期|主题";

// Both set the box and build `ExportColumnSpec` anew from all the boxes. `letter` is 'G' to 'K'.
void toggle_export_column(DataExchange& data, RecordColumn column, bool checked);
void toggle_letter_column(DataExchange& data, char letter, bool checked);
// Leaves `ExportColumnSpec` as it is.
void toggle_field_number(DataExchange& data, int field, bool checked);

// Unchecks the boxes of the record's five columns.
void clear_export_columns(DataExchange& data);

}  // namespace corvanta
