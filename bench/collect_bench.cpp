// Collections of a whole market from the stand-in, in the real main window.

#include <atomic>
#include <tuple>

#include "app/program.h"
#include "harness.h"
#include "net/web_request.h"
#include "platform/message_pump.h"
#include "support/examples.h"
#include "support/stand_in_market.h"

namespace corvanta {
namespace {

// The bound of 11 on the 500-stock comparison and the expected row count both derive from this
// size.
constexpr int whole_market = 5'000;
constexpr int rows_per_stock = 20;

struct Desk {
    explicit Desk(int stocks) : market(made_up_market(stocks)) {
        market.keep_log(false);
        copy_examples(folder);
        folder.write(L"sc.ini", market.services_section() + folder.read(L"sc.ini"));
        program.collection.timing = {.settle_ms = 0, .pause_ms = 0};
        // The replacement shows nothing and just stamps the time, which main_cost takes as the end
        // of the work.
        program.collection.show_notice = [this](std::string_view) {
            completed_at = GetTickCount64();
        };
        std::ignore = program.load_main_window();
    }

    double collect_seconds(Item item) {
        program.data.ItemList.listview_set_row_checked(item_row(item), true);
        return seconds_of([&] { run_collection(program.collection); });
    }

    int rows() const { return program.data.DataList.listview_row_count(); }

    // Order matters: program is built from folder.path(), and reverse destruction ends it before
    // the folder and the market.
    StandInMarket market;
    ScratchFolder folder;
    Program program{folder.path()};
    ULONGLONG completed_at = 0;
};

// Two passes, as the top-ten holders make.
double bare_request_seconds(const StandInMarket& market) {
    const std::string start = market.address(WebService::shareholder_research) +
                              "/ShareholderResearch/ShareholderResearchAjax?code=";
    return seconds_of([&] {
        for (int pass = 0; pass < 2; ++pass) {
            // A code that starts with 6 or 9 gets "sh", others "sz": 600000 becomes sh600000, and
            // 000001 becomes sz000001. The requests go out one after another, 10,000 of them for
            // 5,000 stocks in two passes.
            for (const MadeUpStock& stock : market.stocks())
                web_request(start + (stock.code.find_first_of("69") == 0 ? "sh" : "sz") +
                            stock.code);
        }
    });
}

const Measurement top_holders("top-ten holders", [](Report& report) {
    // The temporary Desk is destroyed at the end of this statement, so the small market is gone
    // before the large one is set up.
    const double tenth = Desk(whole_market / 10).collect_seconds(Item::float_holders);
    Desk desk(whole_market);
    const double whole = desk.collect_seconds(Item::float_holders);
    report.require("every row arrived", desk.rows() == whole_market * rows_per_stock);
    report.note("5,000 stocks", whole, "s");
    report.at_most("against its requests alone", whole / bare_request_seconds(desk.market), 2);
    // Ten times the stocks may take 11 times as long: growth in proportion passes, while work that
    // grows with the square of the rows would come near 100.
    report.at_most("against 500 stocks", whole / tenth, 11);
});

const Measurement main_cost("main-force cost", [](Report& report) {
    Desk desk(whole_market);
    std::atomic<ULONGLONG> replied_at = 0;
    desk.market.tamper(WebService::data_centre, [&](HttpReply&) { replied_at = GetTickCount64(); });
    const double seconds = best_of(3, [&] {
        desk.collect_seconds(Item::main_cost);
        // The seconds of the whole collection are dropped; what counts is the stretch from reply
        // to notice, so 250 ticks give 0.25 s.
        return static_cast<double>(desk.completed_at - replied_at) / 1000;
    });
    report.require("every row arrived", desk.rows() == whole_market);

    // One repaint serves as the yardstick, so that the target does not depend on the machine's
    // speed.
    const double repaint = best_of(5, [&] {
        return seconds_of([&] {
            desk.program.data.DataList.element_redraw();
            desk.program.MainHost.host_repaint_window();
            process_messages();
        });
    });
    report.note("from its reply to its last row", seconds * 1000, "ms");
    report.at_most("against one repaint of the window", seconds / repaint, 20);
});

}  // namespace
}  // namespace corvanta
