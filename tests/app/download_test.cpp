#include <gtest/gtest.h>

#include <cstring>
#include <map>

#include "app/download/download_monitor.h"
#include "support/test_module.h"
#include "support/test_window.h"

namespace corvanta {
namespace {

using namespace std::string_literals;

TEST(FieldBuffer, PadsGrowsAndKeepsEveryValueInsideItsField) {
    FieldBuffer buffer;
    EXPECT_FALSE(buffer.field_buffer_add("early", 1));
    buffer.field_buffer_create(
        {.alignment = 4, .fill_byte = '#', .initial_size = 2, .growth_step = 3});
    EXPECT_TRUE(buffer.field_buffer_add("a", 3, "abcdef"));
    EXPECT_TRUE(buffer.field_buffer_add("plumless", 8, "12345678"));
    EXPECT_FALSE(buffer.field_buffer_add("a", 1));
    EXPECT_TRUE(buffer.field_buffer_set("plumless", "xy"));
    EXPECT_FALSE(buffer.field_buffer_set("missing", "xy"));

    const std::string bytes(static_cast<char*>(buffer.field_buffer_address()),
                            buffer.field_buffer_used_size());
    EXPECT_EQ(bytes, "abc#xy\0\0\0\0\0\0"s);
    EXPECT_EQ(buffer.field_buffer_get("a"), "abc");
    EXPECT_EQ(buffer.field_buffer_get("missing"), "");
    // The two names have the same CRC-32.
    EXPECT_EQ(buffer.field_buffer_find("buckeroo"), 2);

    buffer.field_buffer_free();
    EXPECT_EQ(buffer.field_buffer_address(), nullptr);
    EXPECT_EQ(buffer.field_buffer_find("a"), 0);
}

// The record as the engine declares it.
#pragma pack(push, 1)
struct EngineRecord {
    std::int32_t stat = 3, fail_code = 0;
    wchar_t filename[260] = {}, reserved0[260] = {};
    std::int64_t total_size = 0, downloaded = 0;
    float percent = 0;
    std::int32_t reserved1 = 0, sources = 0, sources_used = 0, reserved2[4] = {};
    std::int64_t reserved3 = 0, from_peers = 0, reserved4 = 0, from_origin = 0, from_servers = 0;
    std::int64_t reserved5[2] = {};
    std::int32_t speed = 0, server_speed = 0, peer_speed = 0;
    std::uint8_t origin_usable = 0;
    float hash_percent = 0;
    std::int32_t creating_file = 0;
    char reserved6[256] = {};
};
#pragma pack(pop)

static_assert(sizeof(EngineRecord) == TaskInfoRecord::record_size);

TEST(TaskInfoRecord, HasTheLayoutOfTheEngine) {
    TaskInfoRecord info;
    EXPECT_FALSE(info.task_info_speed(1));
    const void* bytes = info.task_info_define();
    EXPECT_EQ(info.task_info_stat(), TaskState::paused);

    info.task_info_fail_code(-1);
    info.task_info_filename(std::string(300, 'x'));
    EXPECT_EQ(info.task_info_filename().size(), 259u);
    info.task_info_filename("行情.zip");
    info.task_info_total_size(1LL << 40);
    info.task_info_downloaded(3);
    info.task_info_percent(0.5f);
    info.task_info_sources(4);
    info.task_info_sources_used(5);
    info.task_info_from_peers(6);
    info.task_info_from_origin(7);
    info.task_info_from_servers(8);
    info.task_info_speed(9);
    info.task_info_server_speed(10);
    info.task_info_peer_speed(11);
    info.task_info_origin_usable(12);
    info.task_info_creating_file(13);

    EngineRecord expected{.stat = 2,
                          .fail_code = -1,
                          .total_size = 1LL << 40,
                          .downloaded = 3,
                          .percent = 0.5f,
                          .sources = 4,
                          .sources_used = 5,
                          .from_peers = 6,
                          .from_origin = 7,
                          .from_servers = 8,
                          .speed = 9,
                          .server_speed = 10,
                          .peer_speed = 11,
                          .origin_usable = 12,
                          .creating_file = 13};
    std::memcpy(expected.filename, L"行情.zip", sizeof L"行情.zip");
    EXPECT_EQ(std::memcmp(bytes, &expected, sizeof expected), 0);
}

class DownloadMonitorTest : public testing::Test {
protected:
    DownloadMonitorTest() {
        list.listview_create(test.window, {0, 0, 400, 300});
        for (int column = 0; column < 6; ++column)
            list.listview_insert_column("");
        EXPECT_TRUE(form.load());
    }

    bool query(DownloadTask task, void* record) {
        if (tasks.contains(task)) std::memcpy(record, &tasks[task], sizeof(EngineRecord));
        return tasks.contains(task);
    }

    std::string row_text(int row) const {
        std::string text;
        for (int column = 2; column <= 6; ++column)
            text += list.listview_get_cell_text(row, column) + "|";
        return text;
    }

    void tick(int times, bool watch_stalls = true) {
        for (int count = 0; count < times; ++count)
            monitor.download_monitor_tick(watch_stalls);
    }

    static constexpr DownloadTask first{11}, second{22}, third{33}, unknown{44};

    TestWindow test{test_module()};
    ListView list;
    FormWindow form{{.timer_period = 3600 * 1000}};
    std::map<DownloadTask, EngineRecord> tasks;
    std::vector<DownloadTask> started;
    DownloadMonitor monitor{{.query_task_info = std::bind_front(&DownloadMonitorTest::query, this),
                             .start_task = [this](DownloadTask task) { started.push_back(task); }},
                            list,
                            form};
};

TEST_F(DownloadMonitorTest, ShowsEachTaskAndDropsOneThatHasEnded) {
    tasks[first] = {.total_size = 1 << 30,
                    .downloaded = (1 << 30) - 1,
                    .percent = 0.125f,
                    .speed = (1 << 20) - 1};
    std::memcpy(tasks[first].filename, L"甲", sizeof L"甲");
    tasks[second] = {.stat = 4};
    tasks[third] = {.stat = 2, .total_size = 3 << 19, .speed = 5 << 19};
    monitor.download_tasks = {first, unknown, second, third};

    tick(1);
    EXPECT_EQ(list.listview_row_count(), 2);
    EXPECT_EQ(monitor.download_tasks, (std::vector{first, unknown, third}));
    tick(1);
    EXPECT_EQ(row_text(1), "甲|1.00GB|1024.00MB|1023KB|12.50%|");
    EXPECT_EQ(row_text(2), "|||||");
    EXPECT_EQ(row_text(3), "|1.50MB|0.00MB|2MB|0.00%|");
}

TEST_F(DownloadMonitorTest, RestartsAStalledTaskFiveTimesAndThenGivesUp) {
    tasks[first] = {.speed = 1023};
    monitor.download_tasks = {first};
    tick(7, false);
    tick(5);
    EXPECT_TRUE(started.empty());
    tick(1);
    EXPECT_EQ(started, std::vector{first});

    tasks[first].speed = 1024;
    tick(1);
    tasks[first].speed = 0;
    tick(30);
    EXPECT_EQ(started.size(), 6u);
    EXPECT_NE(form.timer_period(), 0u);

    const auto box = [] { return FindWindowW(L"#32770", L"提示："); };
    const WhenReady dismiss([&] { return IsWindowVisible(box()) != FALSE; },
                            [&] { PostMessageW(box(), WM_COMMAND, IDOK, 0); });
    tick(1);
    EXPECT_EQ(form.timer_period(), 0u);
    EXPECT_EQ(monitor.stall_restarts, 0);
}

}  // namespace
}  // namespace corvanta
