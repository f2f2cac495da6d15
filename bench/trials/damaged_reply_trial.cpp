// Each collector gathers a small market of which one reply is damaged, and its records are written.

#include "collect/collector.h"
#include "data/delimited_text.h"
#include "data/export_columns.h"
#include "data/record_lists.h"
#include "mutation.h"
#include "support/scratch_folder.h"
#include "support/stand_in_market.h"
#include "support/test_module.h"
#include "support/test_window.h"

namespace corvanta {
namespace {

constexpr int damaged_replies = 10'000;
constexpr int record_list_columns = 6;

// Of the main window there is only what gathering needs, and hidden, because painting is dear.
class DamagedReplyTrial : public testing::Test {
protected:
    // Sets up the parts once for all 10,000 gatherings; gather() then resets what one run leaves
    // behind.
    DamagedReplyTrial() {
        data.DataList.listview_create(window.window, {0, 0, 100, 100}, {.visible = false});
        for (int column = 0; column < record_list_columns; ++column)
            data.DataList.listview_insert_column("");
        collection.EarningsPreviewChoice.combo_create(window.window, {0, 0, 90, 22}, {"2020-03-31"},
                                                      {.visible = false});
        for (int box = field_box(1); box <= export_box_count; ++box)
            data.worker.box_checked(box, true);

        market.keep_log(false);
        for (const Service service : all_services) {
            market.tamper(service, [this](HttpReply& reply) {
                // Counts replies down from the chosen index. Starting at 2, the first two pass
                // whole and the third finds 0 and is damaged; after that the count is negative, so
                // one gathering has at most one damaged reply. A start of -1 damages none. The
                // damaged body is kept for the failure trace.
                if (replies_until_damage-- == 0) damaged = reply.body = mutated(reply.body, dice);
            });
        }
    }

    bool gather(const Collector& collector, int damaged_reply) {
        replies_until_damage = damaged_reply;
        // Clears the records of the run before, so that write_records() sees just what this
        // collector gathers.
        clear_all_data(data);
        RecordFeed feed(collection, services, "1");
        return static_cast<bool>(collector.gather(feed));
    }

    int write_records() {
        // The export list is filled from the gathered data first; the checks and the file below
        // both work on that list.
        fill_export_list(data);
        // A damaged reply may spoil a code, but such a record must not get as far as the export
        // list.
        for (const StagedRecord& staged : data.worker.ExportList)
            EXPECT_TRUE(check_stock_code(staged.record.code));
        EXPECT_TRUE(
            write_delimited_list(data.worker.ExportList, folder / L"out.txt", all_export_columns));
        const int lines = expect_lines_of(5, folder.read(L"out.txt"));
        EXPECT_EQ(lines, std::ssize(data.worker.ExportList));
        return lines;
    }

    // The services' threads use these, but only while this one waits for a reply.
    Dice dice;
    int replies_until_damage = -1;
    std::string damaged;

    // The members from here on depend on their order: services takes its addresses from market,
    // and collection refers to data. The dice and the counters stand above market so that they
    // outlive it, since its threads use them.
    StandInMarket market{made_up_market(2)};
    const Services services{IniFile(market.services_section()), 0};
    ScratchFolder folder;
    TestWindow window{test_module()};
    DataExchange data{test_module(), folder.path()};
    Collection collection{data};
};

TEST_F(DamagedReplyTrial, EveryWrittenLineHasFiveFields) {
    // A sound pass first shows that each collector yields records, and counts the replies it asks
    // for. The counts stand in the order of all_collectors(), so one index serves both.
    std::vector<std::size_t> reply_counts;
    for (const Collector& collector : all_collectors()) {
        const std::size_t before = market.request_count();
        ASSERT_TRUE(gather(collector, -1));
        ASSERT_GT(write_records(), 0);
        reply_counts.push_back(market.request_count() - before);
    }

    int replies = 0, completed = 0, lines = 0;
    for (; replies < damaged_replies && !HasFailure(); ++replies) {
        const int which = dice.below(reply_counts.size());
        // One of the last two replies is always one with the records.
        const int count = static_cast<int>(reply_counts[which]);
        // With five replies, half of the throws choose index 4 or 3 and the other half any of 0 to
        // 4, so the replies with records are hit more often than an even choice would.
        const int reply = dice.one_in(2) ? count - 1 - dice.below(2) : dice.below(count);
        // A collector may give up on a damaged reply, and that is no failure; just the completed
        // gatherings have their records checked.
        if (!gather(all_collectors()[which], reply)) continue;
        SCOPED_TRACE(testing::PrintToString(damaged));
        ++completed;
        // Here no records at all is acceptable, unlike in the sound pass, since the damage may
        // have removed them.
        lines += write_records();
    }
    print_figure("damaged replies", replies);
    print_figure("of them let the item complete", completed);
    print_figure("lines written", lines);
}

}  // namespace
}  // namespace corvanta
