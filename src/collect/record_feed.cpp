#include "collect/record_feed.h"

#include <algorithm>
#include <utility>

#include "data/record_lists.h"
#include "platform/message_pump.h"
#include "platform/number.h"
#include "ui/core/host_window.h"

namespace corvanta {
namespace {

// A few times a second. Where painting is slow it happens less often, so that the work keeps most
// of the time: the list is dear to paint, and a paint of it outlasts the wait for a near reply,
// while the counts show the progress meanwhile.
struct PaintPace {
    ULONGLONG interval_ms;
    ULONGLONG work_per_paint;
};
constexpr PaintPace counts_pace{.interval_ms = 250, .work_per_paint = 6};
constexpr PaintPace rows_pace{.interval_ms = 250, .work_per_paint = 20};

// When to paint again, after a paint from `start` to now.
ULONGLONG next_paint_after(ULONGLONG start, PaintPace pace) {
    const ULONGLONG end = GetTickCount64();
    return end + std::max(pace.interval_ms, (end - start) * pace.work_per_paint);
}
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
    const Result<ServiceReply> reply = fetch_reply(service, target);
    if (!reply) return reply.failure();
    return reply_text(*reply);
}

Result<ServiceReply> RecordFeed::fetch_reply(Service service, std::string_view target) {
    if (!keep_going()) return Failure{"已停止。"};
    fetched_for_record_ = true;
    return services.get(service, target, [this, just_sent = true]() mutable {
        if (std::exchange(just_sent, false)) {
            finish_deferred();
            paint_when_due();
        }
        return !interrupted();
    });
}

Result<JsonDocument> RecordFeed::fetch_json(Service service, std::string_view target,
                                            JsonType type) {
    return read_json(fetch_reply(service, target), type);
}

void RecordFeed::defer(std::function<void()> work) {
    if (const auto earlier = std::exchange(deferred_, std::move(work))) earlier();
}

void RecordFeed::expect(int total) {
    if (!total_) clear_all_data(collection.data);
    total_ = total;
}

bool RecordFeed::add_stock(std::string_view code, std::span<const DataRecord> records) {
    if (const Result<> sound = check_stock_code(code); !sound)
        return fail_stock(code, sound.failure());
    if (!keep_going()) return false;
    for (const DataRecord& record : records)
        add_data_record(collection.data, record);
    rows_added_ += static_cast<int>(records.size());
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

// A record that needed a request is likely to be followed by one, whose wait is the time to paint.
void RecordFeed::count_one() {
    ++records_done_;
    if (!std::exchange(fetched_for_record_, false)) paint_when_due();
}

// One of the two at a time, because both together would far outlast the wait for a reply.
void RecordFeed::paint_when_due() {
    const ULONGLONG start = GetTickCount64();
    if (!total_) return;
    if (start >= next_counts_paint_) {
        paint_counts();
        next_counts_paint_ = next_paint_after(start, counts_pace);
    } else if (start >= next_rows_paint_) {
        paint_rows();
        next_rows_paint_ = next_paint_after(start, rows_pace);
    }
}

void RecordFeed::show_progress() {
    if (!total_) return;
    paint_rows();
    paint_counts();
}

void RecordFeed::paint_rows() {
    ListView& list = collection.data.DataList;
    list.listview_ensure_visible(list.listview_row_count() - 1);
    list.element_redraw();
}

void RecordFeed::paint_counts() {
    HostWindowRecord* const host = collection.CollectProgress.element_host();
    if (!host) return;
    // The bar and the two labels lie side by side, and are shown in one go.
    const HostWindowRecord::PaintLock together(*host);
    const int total = std::max(*total_, records_done_);
    show_counts(collection, records_done_, total, progress_percent(records_done_, total));
}

Result<JsonDocument> read_json(const Result<ServiceReply>& reply, JsonType type) {
    if (!reply) return reply.failure();
    JsonDocument document;
    // Parsed as it came, a large reply spares two conversions.
    bool parsed = reply->code_page == CP_UTF8 && document.json_parse_utf8(reply->body);
    if (!parsed) {
        const Result<std::string> text = reply_text(*reply);
        if (!text) return text.failure();
        parsed = document.json_parse(*text);
    }
    if (!parsed || document.json_type() != type) return foreign_reply(reply->service);
    return document;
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
