#include "app/download/download_monitor.h"

#include "platform/fatal.h"
#include "platform/message_pump.h"
#include "platform/number.h"

namespace corvanta {
namespace {

constexpr int kilobyte = 1024;
constexpr int megabyte = 1024 * kilobyte;
constexpr int gigabyte = 1024 * megabyte;

constexpr int most_restarts = 4;
constexpr int most_zero_speed_ticks = 5;

enum Cell { name_cell = 2, size_cell = 3, state_cell = 4, speed_cell = 5, percent_cell = 6 };

std::string size_text(std::int64_t bytes) {
    const bool large = bytes >= gigabyte;
    return number_to_fixed_text(static_cast<double>(bytes) / (large ? gigabyte : megabyte), 2) +
           (large ? "GB" : "MB");
}

std::string speed_text(int bytes_a_second) {
    return bytes_a_second >= megabyte ? std::to_string(bytes_a_second / megabyte) + "MB"
                                      : std::to_string(bytes_a_second / kilobyte) + "KB";
}

// The library stays loaded: its tasks run on between the calls.
template <typename Function>
Function* engine_function(const Path& folder, const char* name) {
    const HMODULE library = LoadLibraryExW(join_path(folder, L"xldl.dll").c_str(), nullptr,
                                           LOAD_WITH_ALTERED_SEARCH_PATH);
    const FARPROC function = library ? GetProcAddress(library, name) : nullptr;
    if (!function) fatal_error("无法调用 xldl.dll 中的 " + std::string(name) + "。");
    return reinterpret_cast<Function*>(reinterpret_cast<void*>(function));
}

}  // namespace

DownloadEngine library_download_engine(const Path& folder) {
    return {.query_task_info =
                [folder](DownloadTask task, void* task_info) {
                    return engine_function<BOOL(DownloadTask, void*)>(folder, "XL_QueryTaskInfoEx")(
                               task, task_info) != FALSE;
                },
            .start_task =
                [folder](DownloadTask task) {
                    engine_function<BOOL(DownloadTask)>(folder, "XL_StartTask")(task);
                }};
}

void DownloadMonitor::download_monitor_tick(bool watch_stalls) {
    if (!DownloadTaskInfo.task_info_buffer()) DownloadTaskInfo.task_info_define();
    list_.listview_clear();
    int row = 0;
    // By position, because the messages pumped after a task can change the array.
    for (std::size_t position = 0; position < download_tasks.size(); ++position) {
        const DownloadTask task = download_tasks[position];
        row = list_.listview_add_row();
        if (!engine.query_task_info(task, DownloadTaskInfo.task_info_buffer())) continue;

        const TaskState state = DownloadTaskInfo.task_info_stat();
        if (state == TaskState::finished || state == TaskState::failed) {
            download_tasks.erase(download_tasks.begin() + position);
            list_.listview_delete_row(row--);
            break;
        }
        if (state == TaskState::downloading)
            list_.listview_set_cell_text(row, state_cell, "下载中");
        if (state == TaskState::paused) list_.listview_set_cell_text(row, state_cell, "已暂停");
        if (watch_stalls) watch_for_stall(task, row);
        show_task(row);
        if (!process_messages()) return;
    }
    list_.listview_ensure_visible(row);
    list_.element_redraw();
}

void DownloadMonitor::watch_for_stall(DownloadTask task, int row) {
    if (stall_restarts > most_restarts) {
        stall_restarts = 0;
        form_.timer_period(0);
        MessageBoxW(form_.window(), L"下载文件超时！", L"提示：", MB_OK);
    } else if (DownloadTaskInfo.task_info_speed() / kilobyte != 0) {
        zero_speed_ticks = 0;
        stall_restarts = 0;
    } else if (++zero_speed_ticks > most_zero_speed_ticks) {
        ++stall_restarts;
        list_.listview_current_row(row);
        engine.start_task(task);
        zero_speed_ticks = 0;
    }
}

void DownloadMonitor::show_task(int row) {
    const TaskInfoRecord& info = DownloadTaskInfo;
    const auto show = [&](Cell cell, std::string_view text) {
        list_.listview_set_cell_text(row, cell, text, false);
    };
    show(size_cell, size_text(info.task_info_total_size()));
    show(state_cell, size_text(info.task_info_downloaded()));
    show(speed_cell, speed_text(info.task_info_speed()));
    show(name_cell, info.task_info_filename());
    show(percent_cell, number_to_fixed_text(info.task_info_percent() * 100.0, 2) + "%");
}

}  // namespace corvanta
