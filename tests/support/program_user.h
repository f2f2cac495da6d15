// A user at the main window of the real Corvanta.exe, who checks rows and runs collections.
#pragma once

#include <functional>
#include <memory>

#include "support/crash_watch.h"
#include "support/running_program.h"
#include "support/stand_in_market.h"

namespace corvanta {

// The files of examples/, with the settings leading to the stand-in.
void copy_examples(const ScratchFolder& folder, const StandInMarket& market);

// The entries of the choice boxes of rows 1 and 2.
enum class TextSource { company_pages = 2, stock_search = 3 };

// What a user sees of a run.
struct RunSeen {
    bool ended = false;  // not when the program hung or went
    int notices = 0;
    int message_boxes = 0;
};

class ProgramUser {
public:
    static constexpr POINT select_all_box{770, 52};
    static constexpr POINT start_button{967, 423};

    // Starts the program and returns once it takes input. The folder must hold an item list.
    explicit ProgramUser(const ScratchFolder& folder);
    // Kills a program that still runs, and fails the test when it has crashed.
    ~ProgramUser();

    const RunningProgram& program() const { return program_; }
    void kill() const;

    // Each is one click on a check box.
    void toggle_select_all() const;
    void toggle_auto_update() const;
    void toggle_row(int row) const;
    void choose_source(int row, TextSource source) const;

    // Returns at once.
    void press_start();
    // Waits for the end of the run, and closes each message box that it brings.
    RunSeen await_run(DWORD patience_ms = 150'000);
    RunSeen collect();

    // Closes the window and confirms; gives the exit code, if the program has ended.
    std::optional<DWORD> leave() const;

private:
    void click(POINT place) const;
    bool wait_until(const std::function<bool()>& condition, DWORD patience_ms = 60'000) const;

    RunningProgram program_;
    HWND main_window_ = nullptr;
    std::optional<CrashWatch> crash_watch_;
    bool running_ = false;
};

}  // namespace corvanta
