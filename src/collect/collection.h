// The state of the collection, and the two commands that work on it. The application owns the
// state and creates its elements in the main window.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "data/data_exchange.h"
#include "ui/controls/check_box.h"
#include "ui/controls/progress_bar.h"
#include "ui/controls/text_button.h"
#include "ui/controls/text_label.h"

namespace corvanta {

inline constexpr std::string_view start_button_idle_text = "开 始";
inline constexpr std::string_view start_button_busy_text = "运 行";

// Only tests and the benchmark change these.
struct CollectionTiming {
    DWORD settle_ms = 2000;  // after an item's completion, and between the shareholder stages
    DWORD pause_ms = 2000;   // after each thousand company pages, to spare the site
    int request_timeout_seconds = 0;  // as `web_request` takes it
};

struct Collection {
    explicit Collection(DataExchange& exchange) : data(exchange) {}

    bool running() const { return data.collection_running; }

    DataExchange& data;
    // The application sets it. Shows the self-closing notice, and returns while that is open.
    std::function<void(std::string_view text)> show_notice;
    CollectionTiming timing;

    // Elements of the main window.
    TextButton StartButton;
    CheckBox AutoUpdateBox;
    CheckBox SelectAllBox;
    ComboBox MainBusinessChoice;
    ComboBox ConceptsChoice;
    ComboBox MainCostChoice;
    ComboBox ProfitGapChoice;
    ComboBox EpsForecastChoice;
    ComboBox EarningsPreviewChoice;
    ProgressBar CollectProgress;
    TextLabel DoneCountLabel;
    TextLabel PercentLabel;
    TextLabel CheckedCountLabel;

    bool stop_requested = false;
    // "sh" or "sz", of the last stock whose code named an exchange.
    std::string market_prefix;
};

// The start button: collects every checked item, and then says in one message box what went wrong.
// It pumps messages throughout, and does nothing while a run is going on.
void run_collection(Collection& collection);

// The item menu's "停止删除": ends the running item and empties the record lists. The run goes on
// with the next item.
void stop_and_clear_collection(Collection& collection);

}  // namespace corvanta
