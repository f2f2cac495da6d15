#include "app/program.h"

#include <ole2.h>

#include "app/main_events.h"
#include "app/main_window.h"
#include "platform/fatal.h"
#include "platform/message_pump.h"

namespace corvanta {
namespace {

FormDefinition main_window_definition(Program& program) {
    return {
        .title = std::string(program_title),
        .width = 1024,
        .height = 455,
        .timer_period = 0,
        .created = [&](HWND window) { build_main_window(program, window); },
        .position_changed = [&] { minimise_to_tray(program); },
        .tray_event = [&](TrayEvent event) { main_window_tray_event(program, event); },
        .timer =
            [&] {
                program.download_monitor.download_monitor_tick(program.collection.stop_requested);
            }};
}

// Its text then goes into a box, which asks to be closed.
void show_notice(Program& program, std::string_view text, const LoadOptions& options = {}) {
    if (!program.notice.show(text, options))
        report_failure(program.data, Failure{"无法打开提示窗口：" + std::string(text)});
}

int run_program(const Path& folder) {
    Program program(folder);
    if (!program.load_main_window()) fatal_error("无法创建主窗口。");
    run_message_loop();
    return 0;
}

}  // namespace

Program::Program(const Path& folder)
    : MainWindow(main_window_definition(*this)),
      data(ui_module, folder),
      download_monitor(library_download_engine(folder), data.ItemList, MainWindow) {
    data.show_modal_notice = [this](std::string_view text) {
        show_notice(*this, text, {.modal = true});
    };
    collection.show_notice = [this](std::string_view text) { show_notice(*this, text); };
    start_gdiplus();
    ui_module.ui_module_startup();
    second_module.ui_module_startup();
}

Program::~Program() {
    // The hook would ask once more for the end that has come.
    MainHost.host_on_message({});
    MainTrayIcon.tray_remove_icon();
    MainWindow.destroy();
    remove_mask_overlays();
}

int program_main() {
    const bool ole_started = SUCCEEDED(OleInitialize(nullptr));
    const ScopeExit stop_ole([&] {
        if (ole_started) OleUninitialize();
    });
    const Path folder = program_directory();
    SetCurrentDirectoryW(folder.c_str());
    return without_exceptions([&] { return run_program(folder); });
}

}  // namespace corvanta
