// The record list at the size of the whole market.

#include <algorithm>
#include <string>
#include <vector>

#include "harness.h"
#include "support/test_module.h"
#include "support/test_window.h"
#include "ui/controls/list_view/list_view.h"

namespace corvanta {
namespace {

constexpr int whole_market = 100'000;

struct RecordList {
    RecordList() {
        list.listview_create(stage.window, {10, 30, 728, 415}, {.grid_lines = GridLines::rows});
        const ListViewBatch batch(list);
        for (const int width : {0, 20, 60, 40, 80, 510}) {
            list.listview_insert_column("主题", {.width = width});
        }
    }

    // As a collector does it, but without the pump after each row and the painting at the end,
    // whose cost would hide that of the list. Gives the seconds.
    double fill(int rows) {
        const ListViewBatch batch(list);
        return seconds_of([&] { add_records(rows); });
    }

    void add_records(int rows) {
        for (int number = 0; number < rows; ++number) {
            const int row = list.listview_add_row();
            list.listview_set_cell_text(row, 2, "1");
            list.listview_set_cell_text(row, 3, std::to_string(600'000 + number));
            list.listview_set_cell_text(row, 4, "201");
            list.listview_set_cell_text(row, 5, "2020-09-30");
            list.listview_set_cell_text(row, 6, "第一大流通股东：某某控股集团有限公司，持股12.34%");
            list.listview_ensure_visible(row - 1);
        }
    }

    TestWindow stage{test_module(), TestWindow::plain_options(), {1024, 455}};
    ListView list;
};

// Small lists are filled until as many rows have been added as for the large one, because a short
// run would slip between the disturbances that a long run meets.
double fill_seconds(int rows) {
    std::vector<RecordList> lists(whole_market / rows);
    double seconds = 0;
    for (RecordList& records : lists) {
        seconds += records.fill(rows);
    }
    return seconds / lists.size();
}

double fill_megabytes(Report& report) {
    RecordList records;
    const double before = private_megabytes();
    records.fill(whole_market);
    report.require("every row was added", records.list.listview_row_count() == whole_market);
    return private_megabytes() - before;
}

double scroll_seconds(int rows) {
    RecordList records;
    records.fill(rows);
    ListView& list = records.list;
    return best_of(20, [&] {
        return seconds_of([&] { list.listview_set_scroll_y(-list.listview_row_rect(1).y - 20); });
    });
}

const Measurement list_filling("list filling", [](Report& report) {
    // First, while the heap has no freed memory to hand out again.
    report.at_most("memory of 100,000 rows of six cells", fill_megabytes(report), 60, "MB");
    // In turns, so that both sizes see the same machine and the same heap.
    double many = fill_seconds(whole_market);
    double few = fill_seconds(10'000);
    for (int round = 0; round < 4; ++round) {
        many = std::min(many, fill_seconds(whole_market));
        few = std::min(few, fill_seconds(10'000));
    }
    report.at_most("filling 100,000 rows against 10,000", many / few, 12);
    report.note("filling 100,000 rows", many, "s");
});

const Measurement list_clearing("list clearing", [](Report& report) {
    RecordList records;
    records.fill(whole_market);
    report.note("clearing 100,000 rows", seconds_of([&] { records.list.listview_clear(); }), "s");
});

const Measurement list_scrolling("list scrolling", [](Report& report) {
    const double many = scroll_seconds(whole_market);
    report.at_most("a step in 100,000 rows against one in 100", many / scroll_seconds(100), 1.5);
    report.note("a step in 100,000 rows", many * 1000, "ms");
});

}  // namespace
}  // namespace corvanta
