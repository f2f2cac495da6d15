#include "collect/frame.h"

#include "data/export.h"
#include "data/export_columns.h"
#include "data/item_list.h"
#include "data/record_lists.h"
#include "platform/number.h"
#include "platform/text.h"

namespace corvanta {
namespace {

constexpr Argb done_text_colour = rgb_to_argb(RGB(255, 255, 255));
constexpr const char* list_in_doubt = "服务给出的列表可能不完整。";

std::string name_of(const Collector& collector) {
    std::string name(item_info(collector.item).name);
    if (!collector.stage.empty()) name.append("(").append(collector.stage).append(")");
    return name;
}

// The data numbers under which the collector writes into extern_user.txt.
std::vector<std::string> numbers_written(const Collector& collector,
                                         const std::string& own_number) {
    if (collector.update == UpdateRule::own_number) return {own_number};
    std::vector<std::string> numbers;
    if (collector.update == UpdateRule::fixed_numbers) {
        for (int number = collector.numbers.first; number <= collector.numbers.last; ++number)
            numbers.push_back(std::to_string(number));
    }
    return numbers;
}

// Empty for a collector that uses none.
Result<std::string> read_own_number(const Path& folder, const Collector& collector) {
    if (collector.update != UpdateRule::own_number) return std::string();
    return read_item_data_number(folder, collector.item);
}

// Two items with one number would erase each other's lines.
Result<> check_numbers_unshared(const Path& folder, const Collector& collector,
                                const std::string& own_number) {
    const std::vector<std::string> numbers = numbers_written(collector, own_number);
    for (const Collector& other : all_collectors()) {
        if (other.item == collector.item) continue;
        // An item without a sound number writes nothing.
        const Result<std::string> other_number = read_own_number(folder, other);
        if (!other_number) continue;
        const auto shared =
            std::ranges::find_first_of(numbers, numbers_written(other, *other_number), {},
                                       without_leading_zeros, without_leading_zeros);
        if (shared != numbers.end())
            return Failure{"数据号 " + *shared + " 也被" + name_of(other) + "使用。"};
    }
    return {};
}

// What can be known to fail before any request. Gives the item's own number.
Result<std::string> check_ready(const CollectionRun& run, const Collector& collector) {
    for (const Service service : collector.services) {
        if (const Result<> set = run.services.check_configured(service); !set) return set.failure();
    }
    const Path& folder = run.collection.data.folder;
    const Result<std::string> number = read_own_number(folder, collector);
    if (!number || !run.collection.AutoUpdateBox.checkbox_checked()) return number;
    const Result<> unshared = check_numbers_unshared(folder, collector, *number);
    return unshared ? number : unshared.failure();
}

class Frame {
public:
    Frame(CollectionRun& run, const Collector& collector, const ItemSettings& settings,
          std::string data_number)
        : run_(run),
          collector_(collector),
          settings_(settings),
          feed_(run.collection, run.services, std::move(data_number)) {}

    bool run();

private:
    void choose_columns();
    void mark_busy();
    Result<> gather();
    bool keeps_old_lines(std::string_view code) const;
    Result<> stage_records();

    void end_failed(const Failure& failure);
    void end_stopped();
    void end_empty();
    void end_done();
    void restore_row(std::string_view status);
    void show_status(std::string_view status);
    void show_source_box(bool shown);
    void uncheck_rows();
    bool hand_over();

    Result<> prepare_export();
    void write_item_file();
    void update_if_wanted();
    Result<> update();
    void report_if_failed(const Result<>& outcome);
    void report_missed_stocks();
    std::string failed_stocks_text() const;

    CollectionRun& run_;
    const Collector& collector_;
    const ItemSettings& settings_;
    Collection& collection_ = run_.collection;
    DataExchange& data_ = collection_.data;
    const int own_row_ = item_row(collector_.item);
    ComboBox* const box_ = source_box(collection_, collector_.item);
    RecordFeed feed_;

    std::string columns_;
    Listing listing_;
    std::size_t staged_ = 0;
    bool item_file_tried_ = false;
};

bool Frame::run() {
    choose_columns();
    mark_busy();
    Result<> outcome = gather();
    if (feed_.keep_going()) {
        if (outcome) outcome = stage_records();
        if (!outcome) {
            end_failed(outcome.failure());
            return false;
        }
        staged_ > 0 ? end_done() : end_empty();
    }
    const bool handed_over = !feed_.interrupted() && hand_over();
    if (collection_.stop_requested && !feed_.program_ending()) end_stopped();
    return handed_over;
}

void Frame::choose_columns() {
    if (collector_.columns == ColumnRule::all_five) {
        data_.ExportColumnSpec.edit_box_text(all_export_columns);
    } else if (collector_.columns == ColumnRule::text_in_date &&
               data_.worker.box_checked(column_box(RecordColumn::text))) {
        toggle_export_column(data_, RecordColumn::date, true);
    }
    columns_ = data_.ExportColumnSpec.edit_box_text();
}

void Frame::mark_busy() {
    show_source_box(false);
    show_status("下载中");
    data_.ItemList.element_focusable(true);
    collection_.StartButton.text_button_text(start_button_busy_text);
}

Result<> Frame::gather() {
    const ListViewBatch batch(data_.DataList);
    Result<Listing> listing = collector_.gather(feed_);
    if (!feed_.interrupted()) feed_.show_progress();
    if (!listing) return listing.failure();
    listing_ = std::move(*listing);
    return {};
}

// The rule: a stock's old lines go only when this run has brought it soundly, or when a list that
// is known to be whole no longer has it.
bool Frame::keeps_old_lines(std::string_view code) const {
    return feed_.failed_stocks().contains(code) ||
           (!listing_.whole && !listing_.stocks.contains(code));
}

// A stock that one pass failed or missed must not bring the rows of another beside its old lines.
Result<> Frame::stage_records() {
    if (data_.DataList.listview_row_count() != feed_.rows_added())
        return Failure{"记录列表在采集中被清空。"};
    fill_export_list(data_);
    std::erase_if(data_.worker.ExportList,
                  [&](const StagedRecord& staged) { return keeps_old_lines(staged.record.code); });
    data_.worker.show_record_count();
    staged_ = data_.worker.ExportList.size();
    if (staged_ == 0 && !feed_.failed_stocks().empty()) return Failure{failed_stocks_text()};
    if (staged_ == 0 && !listing_.whole) return Failure{list_in_doubt};
    return {};
}

void Frame::end_failed(const Failure& failure) {
    restore_row("");
    run_.report_failed(collector_.item, name_of(collector_), failure.reason);
}

void Frame::end_stopped() {
    show_status("已删除");
    show_source_box(true);
    clear_all_data(data_);
    data_.ItemList.listview_set_row_checked(own_row_, false);
    show_counts(collection_, 0, 0, 0);
    collection_.StartButton.text_button_text(start_button_idle_text);
}

// A notice is gone in a few seconds, so the closing message says it as well.
void Frame::end_empty() {
    restore_row("");
    if (!collector_.empty_text.empty()) collection_.show_notice(collector_.empty_text);
    const std::string& date = feed_.report_date;
    run_.report(name_of(collector_),
                (date.empty() ? "服务没有记录" : "服务没有给出 " + date + " 的数据") +
                    "，原有数据未改动。");
    if (feed_.wait(collection_.timing.settle_ms)) uncheck_rows();
}

void Frame::end_done() {
    collection_.show_notice(collector_.done_text);
    restore_row(collector_.done_status);
    data_.ItemList.listview_set_row_colour(own_row_, done_text_colour);
    if (collector_.source_box == SourceBoxRule::hide_then_reset)
        box_->combo_current_index(formula_entry);

    if (text_to_integer(collection_.CheckedCountLabel.label_text()) > 1) write_item_file();
    if (!feed_.wait(collection_.timing.settle_ms)) return;
    update_if_wanted();
    report_missed_stocks();
    uncheck_rows();
}

void Frame::restore_row(std::string_view status) {
    show_status(status);
    show_source_box(true);
    collection_.StartButton.text_button_text(start_button_idle_text);
}

void Frame::show_status(std::string_view status) {
    data_.ItemList.listview_current_row(own_row_);
    data_.ItemList.listview_set_cell_text(own_row_, item_status_column, status);
}

// The box lies over the status cell.
void Frame::show_source_box(bool shown) {
    if (collector_.source_box != SourceBoxRule::leave) box_->element_visible(shown);
}

void Frame::uncheck_rows() {
    ListView& items = data_.ItemList;
    for (int row = 1; row <= items.listview_row_count(); ++row) {
        const bool with_the_rest =
            collector_.unchecks_every_row && !run_.failed_items.contains(Item{row});
        if (row == own_row_ || with_the_rest) items.listview_set_row_checked(row, false);
    }
}

bool Frame::hand_over() {
    const CheckBox& select_all = collection_.SelectAllBox;
    if (!collector_.next_entry || !select_all.checkbox_checked()) return false;
    if (staged_ > 0) write_item_file();
    const bool more = *collector_.next_entry != formula_entry;
    if (more && !(feed_.wait(collection_.timing.settle_ms) && select_all.checkbox_checked()))
        return false;
    box_->combo_current_index(*collector_.next_entry);
    if (more) data_.ItemList.listview_set_row_checked(own_row_, true);
    return more;
}

// The window has been live since the start. A list that lost records, another item's columns or
// another stage's file name must not reach the user's files.
Result<> Frame::prepare_export() {
    if (data_.worker.ExportList.size() != staged_) return Failure{"记录列表已被清空，文件未改动。"};
    data_.ExportColumnSpec.edit_box_text(columns_);
    if (collector_.item == Item::float_holders) box_->combo_current_index(collector_.entry);
    return {};
}

void Frame::write_item_file() {
    if (item_file_tried_ || !feed_.keep_going()) return;
    item_file_tried_ = true;
    const Result<> prepared = prepare_export();
    report_if_failed(prepared ? export_item_file(data_) : prepared);
}

void Frame::update_if_wanted() {
    if (!collection_.AutoUpdateBox.checkbox_checked()) return;
    if (collector_.update == UpdateRule::item_file_only) return write_item_file();
    report_if_failed(update());
}

Result<> Frame::update() {
    if (collector_.update == UpdateRule::own_number) {
        if (Result<> allowed = check_update_allowed(settings_); !allowed) return allowed;
    }
    // 自动更新 may have been checked since the start.
    const Result<> unshared = check_numbers_unshared(data_.folder, collector_, feed_.data_number);
    if (!unshared) return Failure{unshared.reason() + "原有数据未改动。"};
    if (Result<> prepared = prepare_export(); !prepared) return prepared;
    item_file_tried_ = true;
    return export_and_update_extern_file(
        data_, {.word_list = word_list_of(numbers_written(collector_, feed_.data_number)),
                .keeps = std::bind_front(&Frame::keeps_old_lines, this)});
}

void Frame::report_if_failed(const Result<>& outcome) {
    if (!outcome) run_.report(name_of(collector_), outcome.reason());
}

void Frame::report_missed_stocks() {
    const auto report = [&](const std::string& what, const char* kept) {
        // The item file is replaced as a whole.
        run_.report(name_of(collector_),
                    collector_.update == UpdateRule::item_file_only ? what : what + kept);
    };
    if (!feed_.failed_stocks().empty()) report(failed_stocks_text(), "这些股票的原有数据已保留。");
    if (!listing_.whole) report(list_in_doubt, "除收到的股票外，其余股票的原有数据已保留。");
}

std::string Frame::failed_stocks_text() const {
    return std::to_string(feed_.failed_stocks().size()) + " 只股票未能获取，" +
           feed_.first_stock_failure();
}

}  // namespace

void CollectionRun::report(std::string_view name, std::string_view problem) {
    const std::string line = std::string(name).append("：").append(problem);
    if (problems.empty() || problems.back() != line) problems.push_back(line);
}

void CollectionRun::report_failed(Item item, std::string_view name, std::string_view reason) {
    failed_items.insert(item);
    report(std::string(name) + "采集失败", std::string(reason) + "原有数据未改动。");
}

bool run_collector(CollectionRun& run, const Collector& collector, const ItemSettings& settings) {
    Result<std::string> data_number = check_ready(run, collector);
    if (data_number) return Frame(run, collector, settings, std::move(*data_number)).run();
    run.report_failed(collector.item, name_of(collector), data_number.reason());
    return false;
}

}  // namespace corvanta
