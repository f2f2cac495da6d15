// 盈利预测: the earnings per share that analysts expect, in one pass for each of three years.
#pragma once

#include <string>
#include <string_view>

#include "collect/record_feed.h"
#include "collect/record_text.h"

namespace corvanta {

// The number is the data number.
enum class ForecastYear { this_year = 233, next_year = 234, after_next = 235 };

inline constexpr NumberRange forecast_numbers{static_cast<int>(ForecastYear::this_year),
                                              static_cast<int>(ForecastYear::after_next)};

DataRecord eps_forecast_record(const RecordReader& stock, ForecastYear year);

// Goes on to the other two years.
Result<Listing> collect_eps_this_year(RecordFeed& feed);

}  // namespace corvanta
