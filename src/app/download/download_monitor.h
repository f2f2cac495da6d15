// Shows the tasks of the external download engine in a list, and restarts those that stall.
//
// The monitor is dormant: the main window's timer, whose event it is, has no period, and nothing
// adds a task.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "app/download/task_info.h"
#include "platform/file.h"
#include "platform/form_window.h"
#include "ui/controls/list_view/list_view.h"

namespace corvanta {

enum class DownloadTask : std::uintptr_t {};

struct DownloadEngine {
    // Answers whether it has filled the record.
    std::function<bool(DownloadTask, void* task_info)> query_task_info;
    std::function<void(DownloadTask)> start_task;
};

// The engine in xldl.dll of that folder, loaded at its first call. Its absence then is fatal.
DownloadEngine library_download_engine(const Path& folder);

class DownloadMonitor {
public:
    // `form` is the one whose timer drives the monitor.
    DownloadMonitor(DownloadEngine download_engine, ListView& list, FormWindow& form)
        : engine(std::move(download_engine)), list_(list), form_(form) {}

    // Stalls are watched for only with `watch_stalls`.
    void download_monitor_tick(bool watch_stalls);

    DownloadEngine engine;
    std::vector<DownloadTask> download_tasks;
    TaskInfoRecord DownloadTaskInfo;
    int stall_restarts = 0;
    int zero_speed_ticks = 0;

private:
    void watch_for_stall(DownloadTask task, int row);
    void show_task(int row);

    ListView& list_;
    FormWindow& form_;
};

}  // namespace corvanta
