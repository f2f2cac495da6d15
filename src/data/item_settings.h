// What the user has chosen to save of each item: its section of sc.ini.
#pragma once

#include <array>
#include <initializer_list>
#include <set>

#include "data/items.h"

namespace corvanta {

// Which fields of an item go into its records, by their number in its field list, from 1.
class FieldChoice {
public:
    FieldChoice() = default;
    FieldChoice(std::initializer_list<int> fields) : fields_(fields) {}

    bool has(int field) const { return fields_.contains(field); }
    void add(int field) { fields_.insert(field); }
    // In rising order.
    const std::set<int>& fields() const { return fields_; }

    bool operator==(const FieldChoice&) const = default;

private:
    std::set<int> fields_;
};

// 编号, 股票代码, 数据号, 日期 and 主题; the number is the column's in the export list.
enum class RecordColumn { market = 1, code = 2, data_number = 3, date = 4, text = 5 };

inline constexpr std::array record_columns = {RecordColumn::market, RecordColumn::code,
                                              RecordColumn::data_number, RecordColumn::date,
                                              RecordColumn::text};

struct ItemSettings {
    FieldChoice fields;
    // The data-number column is also the permission to update extern_user.txt.
    std::set<RecordColumn> columns;
    bool section_missing = false;  // sc.ini has no section for the item

    bool operator==(const ItemSettings&) const = default;
};

Path settings_path(const Path& folder);

// A stored number that is none of the item's fields is passed over.
Result<ItemSettings> read_item_settings(const Path& folder, Item item);
// An empty field choice leaves the stored one in the file.
Result<> write_item_settings(const Path& folder, Item item, const ItemSettings& settings);

// An update finds the item's lines again by their first three columns, and the data number is the
// user's permission.
Result<> check_update_allowed(const ItemSettings& settings);

}  // namespace corvanta
