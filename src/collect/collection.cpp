#include "collect/collection.h"

#include "collect/frame.h"
#include "data/dialogs.h"
#include "data/export_columns.h"
#include "data/item_list.h"
#include "data/record_lists.h"
#include "platform/message_pump.h"
#include "platform/owned.h"
#include "platform/text.h"

namespace corvanta {
namespace {

constexpr int profit_gap_entry = 5;

void count_checked_items(Collection& collection) {
    const ListView& items = collection.data.ItemList;
    int checked = 0;
    for (int row = 1; row <= items.listview_row_count(); ++row)
        checked += items.listview_row_checked(row);
    collection.CheckedCountLabel.label_set_text(std::to_string(checked));
}

// An item without fields has fixed columns, which its collector sets, and its update goes by fixed
// numbers or by its own file: nothing of its section counts.
Result<ItemSettings> prepare_export_columns(DataExchange& data, const ItemInfo& info) {
    if (info.fields.empty()) return ItemSettings();
    clear_export_columns(data);
    return apply_stored_settings(data, info.item);
}

// Only the first two items leave the choice of a source to the user.
void preset_source_box(Collection& collection, Item item) {
    switch (item) {
    case Item::main_cost:
    case Item::float_holders:
    case Item::eps_forecast:
        return source_box(collection, item)->combo_current_index(first_source_entry);
    case Item::profit_gap: return collection.ProfitGapChoice.combo_current_index(profit_gap_entry);
    default: return;
    }
}

bool is_chosen(Collection& collection, const Collector& collector) {
    return collector.entry == any_entry ||
           collector.entry == source_box(collection, collector.item)->combo_current_index();
}

void collect_item(CollectionRun& run, const ItemInfo& info) {
    Collection& collection = run.collection;
    // Cleared first, so that a stop during the preparation, which pumps messages, is not lost.
    collection.stop_requested = false;
    const Result<ItemSettings> settings = prepare_export_columns(collection.data, info);
    if (!settings) return run.report_failed(info.item, info.name, settings.reason());
    collection.data.ProgressItemChoice.combo_current_index(progress_entry(info.item));
    preset_source_box(collection, info.item);

    // A shareholder stage starts the next one by moving the box on to its entry.
    bool chosen = false;
    for (const Collector& collector : all_collectors()) {
        if (collector.item != info.item || !is_chosen(collection, collector)) continue;
        chosen = true;
        if (!run_collector(run, collector, *settings)) return;
    }
    // The box still shows the formula, where the user chooses a source.
    if (!chosen) run.report(info.name, "没有选择数据来源，此项未采集。");
}

Result<> collect_checked_items(Collection& collection) {
    DataExchange& data = collection.data;
    // The collectors take their numbers from the file, which must therefore be what the list shows:
    // a number set in the list may not have reached it yet.
    if (Result<> saved = save_item_list(data); !saved)
        return Failure{saved.reason() + "本次未采集任何项目。"};
    count_checked_items(collection);
    const Result<IniFile> settings = read_ini_file(settings_path(data.folder));
    if (!settings) return settings.failure();

    CollectionRun run{collection, Services(*settings, collection.timing.request_timeout_seconds)};
    const int rows = data.ItemList.listview_row_count();
    for (int row = 1; row <= rows && process_messages(); ++row) {
        if (!data.ItemList.listview_row_checked(row)) continue;
        if (const ItemInfo* info = row_item(data, row)) {
            collect_item(run, *info);
        } else {
            const std::string name = data.ItemList.listview_get_cell_text(row, item_name_column);
            run.problems.push_back(misplaced_line_text(row, name) + "，此项未采集。");
        }
    }
    if (run.problems.empty()) return {};
    return Failure{join_text(run.problems, crlf)};
}

}  // namespace

void run_collection(Collection& collection) {
    if (collection.running()) return;
    collection.data.collection_running = true;
    const ScopeExit end_run([&] { collection.data.collection_running = false; });
    const Result<> outcome = collect_checked_items(collection);
    if (process_messages()) report_failure(collection.data, outcome);
}

void stop_and_clear_collection(Collection& collection) {
    if (!collection.running() && collection.data.DataList.listview_row_count() == 0) return;
    collection.stop_requested = true;
    clear_all_data(collection.data);
    collection.StartButton.text_button_text(start_button_idle_text);
}

}  // namespace corvanta
