// One fact about one stock: a row of the record lists, and a line of an export, an item file or
// extern_user.txt.
#pragma once

#include <array>
#include <string>

namespace corvanta {

struct DataRecord {
    std::string market;       // "1", "0" or empty
    std::string code;         // six digits
    std::string data_number;  // under which TDX keeps the record
    std::string date;         // a date, a sub-title or empty
    std::string text;         // a text or a value

    bool operator==(const DataRecord&) const = default;
};

// In the order of the columns.
inline constexpr std::array record_fields = {&DataRecord::market, &DataRecord::code,
                                             &DataRecord::data_number, &DataRecord::date,
                                             &DataRecord::text};

}  // namespace corvanta
