#include "collect/items/profit_gap.h"

#include "collect/record_text.h"
#include "collect/sources.h"
#include "data/record_lists.h"
#include "platform/date.h"
#include "platform/number.h"

namespace corvanta {
namespace {

constexpr int saturday = 6;
constexpr int next_monday = 8;

std::string trading_day(const std::string& digits) {
    const std::optional<Date> date = read_date(digits);
    if (!date || iso_weekday(*date) < saturday) return digits;
    return date_to_digits(add_days(*date, next_monday - iso_weekday(*date)));
}

// A bound without a number ranks below every number.
std::string greater_bound(const Figure& lower, const Figure& upper) {
    return lower.value > upper.value ? lower.text : upper.text;
}

}  // namespace

DataRecord profit_gap_record(const RecordReader& preview) {
    const std::string code = preview.text("scode");
    return {market_digit(code), code, "", trading_day(preview.date("ndate")),
            greater_bound(preview.figure("increasel"), preview.figure("increaset"))};
}

Result<Listing> collect_profit_gap(RecordFeed& feed) {
    clear_all_data(feed.collection.data);
    return collect_list(feed, fetch_earnings_previews(feed), profit_gap_record);
}

}  // namespace corvanta
