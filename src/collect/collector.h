// A collector: the routine that gathers an item's records from one source, and the values by which
// the frame treats it. collector.cpp is the table of them all.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "collect/record_feed.h"

namespace corvanta {

// For a collector that runs whatever entry its item's box stands on.
inline constexpr int any_entry = 0;

enum class ColumnRule {
    as_prepared,
    text_in_date,  // as prepared, but 主题 brings 日期 with it, where the text stands
    all_five,
};

// What becomes of the source box while the collector runs, and when it is done.
enum class SourceBoxRule { hide_then_reset, hide_then_keep, leave };

// What follows the completion while 自动更新 is checked.
enum class UpdateRule {
    own_number,     // the number of 数据号.txt, if the item's settings save the data number
    fixed_numbers,  // `numbers`
    item_file_only,
};

struct Collector {
    Item item;
    int entry = any_entry;   // of the source box, on which it runs
    std::string_view stage;  // for messages, where the item has several
    Gather gather;
    std::vector<Service> services;

    ColumnRule columns = ColumnRule::as_prepared;
    SourceBoxRule source_box = SourceBoxRule::hide_then_reset;

    UpdateRule update = UpdateRule::own_number;
    NumberRange numbers;

    std::string_view done_text;
    std::string_view empty_text;  // the notice when the service has no records
    std::string_view done_status;
    bool unchecks_every_row = false;
    // Where the source box goes afterwards while 全选 is checked.
    std::optional<int> next_entry;
};

// In the order in which an item's collectors are tried.
std::span<const Collector> all_collectors();

// Null for the item that has none.
ComboBox* source_box(Collection& collection, Item item);

}  // namespace corvanta
