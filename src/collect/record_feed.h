// What a collector works with while it gathers: its requests go out and its records come in here,
// and the feed keeps the count, the progress display and the window alive.
//
// Once the user has stopped the item or the program is ending, every request fails and nothing more
// is taken, so a collector just unwinds as it does after any failure.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "collect/collection.h"
#include "collect/listing.h"
#include "collect/services.h"

namespace corvanta {

// The data numbers of a collector that has fixed ones.
struct NumberRange {
    int first = 0;
    int last = 0;
};

class RecordFeed {
public:
    RecordFeed(Collection& state, const Services& web_services, std::string own_number);

    Collection& collection;
    const Services& services;
    // Empty for a collector with fixed numbers, or with none.
    const std::string data_number;
    // As they were at the start: the user may confirm another item's settings meanwhile.
    const FieldChoice fields = collection.data.worker.field_choice();
    // As the user chose it, for a source that asks about one.
    std::string report_date;

    // These pump messages, and answer false once the work is interrupted.
    bool keep_going();
    bool wait(DWORD milliseconds);
    bool program_ending() const { return program_ending_; }
    bool interrupted() const { return program_ending_ || collection.stop_requested; }

    Result<ServiceReply> fetch_reply(Service service, std::string_view target);
    // The reply's text.
    Result<std::string> fetch(Service service, std::string_view target);
    Result<JsonDocument> fetch_json(Service service, std::string_view target, JsonType type);

    // Puts work off until the next request is under way. What was put off before is done first.
    void defer(std::function<void()> work);
    void finish_deferred() { defer({}); }

    // Sets the count that fills the bar. The first call empties the record lists.
    void expect(int total);
    // Each counts as one, and answers as `keep_going`. A stock whose code is not six digits fails.
    bool add_record(const DataRecord& record) { return add_stock(record.code, {&record, 1}); }
    bool add_stock(std::string_view code, std::span<const DataRecord> records);
    bool fail_stock(std::string_view code, const Failure& why);

    int records_done() const { return records_done_; }
    int rows_added() const { return rows_added_; }
    const StockCodes& failed_stocks() const { return failed_stocks_; }
    const std::string& first_stock_failure() const { return first_stock_failure_; }

    // Paints the list, the bar and the labels now; else that happens a few times a second, and
    // where it can while a request is under way.
    void show_progress();

private:
    void count_one();
    void paint_when_due();
    void paint_rows();
    void paint_counts();

    bool program_ending_ = false;
    std::function<void()> deferred_;
    std::optional<int> total_;
    int records_done_ = 0;
    int rows_added_ = 0;
    StockCodes failed_stocks_;
    std::string first_stock_failure_;
    bool fetched_for_record_ = false;
    ULONGLONG next_counts_paint_ = 0;
    ULONGLONG next_rows_paint_ = 0;
};

// A reply whose whole value is of that type.
Result<JsonDocument> read_json(const Result<ServiceReply>& reply, JsonType type);

// Hands an item's records to the feed, and says which stocks its source has listed.
using Gather = Result<Listing> (*)(RecordFeed&);

// What the bar shows. It starts at 1, so that the user sees the work begin.
int progress_percent(int done, int total);
void show_counts(Collection& collection, int done, int total, int percent);

}  // namespace corvanta
