// Collections of a whole market: the program with its window visible, against the stand-in, and
// without the fixed waits.

#include <algorithm>
#include <atomic>
#include <thread>

#include "app/program.h"
#include "harness.h"
#include "net/web_request.h"
#include "platform/text.h"
#include "support/examples.h"
#include "support/message_box_reader.h"
#include "support/stand_in_market.h"
#include "support/test_window.h"

namespace corvanta {
namespace {

constexpr int whole_market = 5000;
constexpr int holder_rows_of_a_stock = 20;

class MarketRun {
public:
    MarketRun(Report& report, std::vector<MadeUpStock> stocks)
        : market(std::move(stocks)), report_(report) {
        copy_examples(folder);
        folder.write(L"sc.ini",
                     replace_text(folder.read(L"sc.ini"), "[services]", market.services_section()));
        report.require("the window opened", program.load_main_window());
        program.collection.timing = {.settle_ms = 0, .pause_ms = 0};
        // The notice's animation is a fixed wait too.
        program.collection.show_notice = [this](std::string_view) { last_row_at = seconds_now(); };
        user().click(program.collection.AutoUpdateBox);
    }

    UserInput user() const { return UserInput(program.main_hwnd()); }
    int rows() const { return program.data.DataList.listview_row_count(); }

    // Both give the seconds from the press of the start button to the end of the run.
    double collect_checked() {
        const double seconds = seconds_of([&] { user().click(program.collection.StartButton); });
        report_.require("the run met no problem", boxes_.take_texts().empty());
        return seconds;
    }

    double collect(Item item) {
        program.data.ItemList.listview_set_row_checked(item_row(item), true);
        return collect_checked();
    }

    // As in the real program, or the pattern library would be loaded anew for every reply.
    ComScope com;
    StandInMarket market;
    ScratchFolder folder;
    Program program{folder.path()};
    double last_row_at = 0;

private:
    Report& report_;
    MessageBoxReader boxes_;
};

double holder_seconds(MarketRun& run, Report& report) {
    const double seconds = run.collect(Item::float_holders);
    report.require("every holder has its rows",
                   run.rows() == holder_rows_of_a_stock * std::ssize(run.market.stocks()));
    return seconds;
}

double bare_request_seconds(const StandInMarket& market, Report& report) {
    std::vector<std::string> urls;
    for (const Service service : all_services) {
        for (const std::string& target : market.targets(service))
            urls.push_back(market.address(service) + target);
    }
    bool answered = true;
    const double seconds = seconds_of([&] {
        for (const std::string& url : urls)
            answered = web_request(url).succeeded() && answered;
    });
    report.require("every bare request was answered",
                   answered && urls.size() > 2 * market.stocks().size());
    return seconds;
}

const Measurement holders("top-ten holders", [](Report& report) {
    const double few = [&] {
        MarketRun run(report, made_up_market(whole_market / 10));
        return holder_seconds(run, report);
    }();
    MarketRun run(report, made_up_market(whole_market));
    const double many = holder_seconds(run, report);
    report.at_most("5,000 stocks against their requests alone",
                   many / bare_request_seconds(run.market, report), 2);
    report.at_most("5,000 stocks against 500", many / few, 11);
    report.note("5,000 stocks", many, "s");
});

// As users meet it: the service is some way off, and its replies hold many more report dates.
const Measurement distant_holders("distant holders", [](Report& report) {
    constexpr DWORD delay_ms = 20;
    constexpr std::size_t reply_size = 56'000;
    std::vector<MadeUpStock> stocks = made_up_market(whole_market / 10);
    for (MadeUpStock& stock : stocks) {
        const std::string earlier = "{" + stock.research + "}";
        stock.research += R"(,"earlier":[)" + earlier;
        while (utf16_to_text(text_to_utf16(stock.research), CP_UTF8).size() < reply_size)
            stock.research += "," + earlier;
        stock.research += "]";
    }
    MarketRun run(report, std::move(stocks));
    for (const Service service : all_services)
        run.market.tamper(service, [](HttpReply&) { Sleep(delay_ms); });
    const double seconds = holder_seconds(run, report);
    report.at_most("20 ms away, 56 KB a reply, against the requests alone",
                   seconds / bare_request_seconds(run.market, report), 1.2);
    report.note("500 stocks", seconds, "s");
});

const Measurement main_cost("main-force cost", [](Report& report) {
    MarketRun run(report, made_up_market(whole_market));
    std::atomic<double> reply_at = 0;
    run.market.tamper(Service::data_centre, [&](HttpReply&) { reply_at = seconds_now(); },
                      {.only = "&p=1&"});
    const double rows = best_of(3, [&] {
        run.collect(Item::main_cost);
        return run.last_row_at - reply_at;
    });
    report.require("every stock has its row", run.rows() == whole_market);

    // The host composes what the elements have painted, so the list must paint anew first.
    const double repaint = best_of(10, [&] {
        return seconds_of([&] {
            run.program.data.DataList.element_paint_off();
            run.program.data.DataList.element_redraw();
            run.program.data.DataList.element_paint_on();
            run.program.MainHost.host_repaint_window();
        });
    });
    report.at_most("from the reply to the last row, against a repaint", rows / repaint, 20);
    report.note("from the reply to the last row", rows * 1000, "ms");
    report.note("a full repaint", repaint * 1000, "ms");
});

double peak_megabytes_of(const std::function<void()>& work) {
    double peak = 0;
    std::jthread watcher([&](std::stop_token stop) {
        while (!stop.stop_requested()) {
            peak = std::max(peak, private_megabytes());
            Sleep(5);
        }
    });
    work();
    watcher.request_stop();
    watcher.join();
    return peak;
}

// The figures include the stand-in, which lives in the same process.
const Measurement memory("memory of all items", [](Report& report) {
    MarketRun run(report, made_up_market(whole_market));
    run.market.keep_log(false);
    Collection& collection = run.program.collection;
    const auto collect_all = [&] {
        collection.SelectAllBox.checkbox_checked(false);
        run.user().click(collection.SelectAllBox);
        collection.MainBusinessChoice.combo_current_index(2);
        collection.ConceptsChoice.combo_current_index(3);
        return peak_megabytes_of([&] { report.note("a run", run.collect_checked(), "s"); });
    };

    // This one finds no extern_user.txt to read, so it is no measure for the later ones.
    const double filling = collect_all();
    const double first = collect_all();
    const double second = collect_all();
    const double third = collect_all();
    report.at_most("peak of all runs", std::max({filling, first, second, third}), 250, "MB");
    // The heap's own layout moves a peak by a per cent or two.
    report.at_most("peak of the third run in a row against the first", third / first, 1.02);
});

}  // namespace
}  // namespace corvanta
