#include "collect/record_feed.h"

#include <algorithm>

#include "data/record_lists.h"
#include "platform/message_pump.h"
#include "platform/number.h"

namespace corvanta {
namespace {

constexpr ULONGLONG paint_interval_ms = 200;
// Where painting is slow it happens less often, so that the work keeps most of the time.
constexpr ULONGLONG work_per_paint = 5;
constexpr int first_exact_percent = 10;

}  // namespace

RecordFeed::RecordFeed(Collection& state, const Services& web_services, std::string own_number)
    : collection(state), services(web_services), data_number(std::move(own_number)) {}

bool RecordFeed::keep_going() {
    return wait(0);
}

bool RecordFeed::wait(DWORD milliseconds) {
    if (!interrupted() && !wait_processing_messages(milliseconds)) program_ending_ = true;
    return !interrupted();
}

Result<std::string> RecordFeed::fetch(Service service, std::string_view target) {
    if (!keep_going()) return Failure{"已停止。"};
    return services.get(service, target, [this] { return !interrupted(); });
}

Result<JsonDocument> RecordFeed::fetch_json(Service service, std::string_view target,
                                            JsonType type) {
    const Result<std::string> body = fetch(service, target);
    if (!body) return body.failure();
    JsonDocument document;
    // A service may answer in code page 936, where half of a character can pass for a backslash.
    if (!document.json_parse_utf8(*body)) document.json_parse(*body);
    if (document.json_type() != type) return foreign_reply(service);
    return document;
}

void RecordFeed::expect(int total) {
    if (!total_) clear_record_lists(collection.data);
    total_ = total;
}

bool RecordFeed::add_record(const DataRecord& record) {
    const Result<> code = check_stock_code(record.code);
    return code ? add_stock({&record, 1}) : fail_stock(record.code, code.failure());
}

bool RecordFeed::add_stock(std::span<const DataRecord> records) {
    for (const DataRecord& record : records) {
        if (!keep_going()) return false;
        add_data_record(collection.data, record);
        ++rows_added_;
    }
    count_one();
    return !interrupted();
}

bool RecordFeed::fail_stock(std::string_view code, const Failure& why) {
    if (!keep_going()) return false;
    if (failed_stocks_.empty()) first_stock_failure_ = why.reason;
    failed_stocks_.emplace(code);
    count_one();
    return true;
}

void RecordFeed::count_one() {
    ++records_done_;
    if (GetTickCount64() >= next_paint_) show_progress();
}

void RecordFeed::show_progress() {
    if (!total_) return;
    const ULONGLONG start = GetTickCount64();
    ListView& list = collection.data.DataList;
    list.listview_ensure_visible(list.listview_row_count() - 1);
    list.element_redraw();
    const int total = std::max(*total_, records_done_);
    show_counts(collection, records_done_, total, progress_percent(records_done_, total));
    const ULONGLONG end = GetTickCount64();
    next_paint_ = end + std::max(paint_interval_ms, (end - start) * work_per_paint);
}

int progress_percent(int done, int total) {
    if (done == 0 || total == 0) return 0;
    const int percent = truncate_number(round_number(100.0 * done / total));
    return percent < first_exact_percent ? percent + 1 : percent;
}

void show_counts(Collection& collection, int done, int total, int percent) {
    collection.CollectProgress.progress_set_value(percent);
    collection.DoneCountLabel.label_set_text("[" + std::to_string(done) + "/" +
                                             std::to_string(total) + "]");
    collection.PercentLabel.label_set_text("已完成：" + std::to_string(percent) + "%");
}

}  // namespace corvanta
