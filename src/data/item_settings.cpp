/*
 * Reads and writes the saved choice of fields and columns for an item, one section of sc.ini for
 * each, named after the item. Fields are a comma-separated list under the item's short code; every
 * record column has a key of its own with a yes or no word. `check_update_allowed` then judges the
 * settings that were read, before extern_user.txt is touched.
 */
#include "data/item_settings.h"

#include "data/staging_list.h"
#include "platform/ini.h"
#include "platform/number.h"
#include "platform/text.h"

namespace corvanta {
namespace {

constexpr const char* flag_set = "真";
constexpr const char* flag_clear = "假";

std::string column_key(RecordColumn column) {
    return std::string(export_column_titles[static_cast<int>(column)]);
}

// Numbers outside the item's fields are dropped: with 5 fields, "1,3,9" gives 1 and 3.
FieldChoice parse_field_numbers(std::string_view text, std::ptrdiff_t field_count) {
    FieldChoice choice;
    for (const std::string& part : split_text(text, ",")) {
        const int field = text_to_integer(part);
        if (field >= 1 && field <= field_count) choice.add(field);
    }
    return choice;
}

std::string field_numbers_text(const FieldChoice& choice) {
    std::vector<std::string> numbers;
    for (const int field : choice.fields())
        numbers.push_back(std::to_string(field));
    return join_text(numbers, ",");
}

}  // namespace

Path settings_path(const Path& folder) {
    return join_path(folder, L"sc.ini");
}

Result<ItemSettings> read_item_settings(const Path& folder, Item item) {
    const Result<IniFile> file = read_ini_file(settings_path(folder));
    if (!file) return file.failure();
    const ItemInfo& info = item_info(item);
    // A missing section is recorded separately, because the columns alone would look the same as a
    // section with none chosen.
    ItemSettings settings{.fields = parse_field_numbers(file->value(info.name, info.short_code),
                                                        std::ssize(item_field_names(item))),
                          .section_missing = !file->has_section(info.name)};
    for (const RecordColumn column : record_columns) {
        // Only the exact word 真 counts as chosen; any other value leaves the column out.
        if (file->value(info.name, column_key(column)) == flag_set) settings.columns.insert(column);
    }
    return settings;
}

Result<> write_item_settings(const Path& folder, Item item, const ItemSettings& settings) {
    const ItemInfo& info = item_info(item);
    std::vector<IniEntry> entries;
    // With no field chosen, no entry for the fields is passed on.
    if (!settings.fields.fields().empty())
        entries.push_back({std::string(info.short_code), field_numbers_text(settings.fields)});
    for (const RecordColumn column : record_columns) {
        const bool chosen = settings.columns.contains(column);
        // Unchosen columns are written too, as 假, so that switching one off is recorded.
        entries.push_back({column_key(column), chosen ? flag_set : flag_clear});
    }
    return write_ini_values(settings_path(folder), info.name, entries);
}

Result<> check_update_allowed(const ItemSettings& settings) {
    // Comes first, as otherwise a missing section would be reported as three missing columns.
    if (settings.section_missing)
        return Failure{"sc.ini 中没有此项的设置，extern_user.txt 未改动。"};
    std::vector<std::string> missing;
    for (const RecordColumn column :
         {RecordColumn::market, RecordColumn::code, RecordColumn::data_number}) {
        if (!settings.columns.contains(column)) missing.push_back(column_key(column));
    }
    if (missing.empty()) return {};
    return Failure{"保存内容缺少" + join_text(missing, "、") + "，extern_user.txt 未改动。"};
}

}  // namespace corvanta
