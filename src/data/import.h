// The import command: records from a file that the user picks, into both record lists.
#pragma once

#include "data/data_exchange.h"

namespace corvanta {

// The button "导 入". It does nothing during a collection.
void guard_import(DataExchange& data);
void import_button_clicked(DataExchange& data);

// The lists and the column text change only once the file has been read.
Result<> import_records(DataExchange& data, const Path& path);

}  // namespace corvanta
