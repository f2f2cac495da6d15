#include "support/program_user.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/message_pump.h"
#include "platform/text.h"
#include "support/examples.h"
#include "support/test_window.h"

namespace corvanta {
namespace {

constexpr POINT auto_update_box{945, 52};
constexpr POINT exit_ok_button{115, 137};
constexpr int row_box_x = 760;
constexpr int row_choice_x = 950;
constexpr DWORD poll_ms = 10;

constexpr const wchar_t* notice_title = L"提示";
constexpr const wchar_t* message_box_title = L"提示：";
constexpr const wchar_t* exit_question_title = L"提示信息";

int row_middle(int row) {
    return 107 + 23 * (row - 1);
}

int drop_down_middle(int entry) {
    return 12 + 19 * (entry - 1);
}

// For a click that opens or closes a window, and so may not return for a long time.
void post_click(HWND window, POINT place) {
    const LPARAM where = MAKELPARAM(place.x, place.y);
    PostMessageW(window, WM_MOUSEMOVE, 0, where);
    PostMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, where);
    PostMessageW(window, WM_LBUTTONUP, 0, where);
}

// The window that hangs under a choice box of the main window.
HWND drop_down_of(const RunningProgram& program, HWND main_window, int row) {
    POINT below{row_choice_x, row_middle(row + 1)};
    ClientToScreen(main_window, &below);
    for (const HWND window : program.windows()) {
        RECT place;
        if (window != main_window && GetWindowRect(window, &place) && PtInRect(&place, below))
            return window;
    }
    return nullptr;
}

void CALLBACK clear_flag(HWND, UINT, ULONG_PTR flag, LRESULT) {
    *reinterpret_cast<bool*>(flag) = false;
}

}  // namespace

void copy_examples(const ScratchFolder& folder, const StandInMarket& market) {
    copy_examples(folder);
    folder.write(L"sc.ini",
                 replace_text(folder.read(L"sc.ini"), "[services]\r\n", market.services_section()));
}

// A window takes no input while it comes up. Once it does, the start button finds that the item
// list has been changed since the start, says so and keeps the change; the list is then put back.
ProgramUser::ProgramUser(const ScratchFolder& folder) : program_(folder) {
    EXPECT_TRUE(wait_until([&] { return (main_window_ = program_.window()) != nullptr; }));
    crash_watch_.emplace(program_.process());
    const std::string item_list = folder.read(L"数据号.txt");
    const std::string edited = item_list + "\r\n";
    folder.write(L"数据号.txt", edited);
    HWND box = nullptr;
    EXPECT_TRUE(wait_until([&] {
        if (!running_) press_start();
        return (box = program_.window(message_box_title)) != nullptr;
    }));
    EXPECT_EQ(folder.read(L"数据号.txt"), edited);
    folder.write(L"数据号.txt", item_list);
    PostMessageW(box, WM_KEYDOWN, VK_RETURN, 0);
    EXPECT_TRUE(wait_until([&] { return !running_; }));
}

ProgramUser::~ProgramUser() {
    kill();
    // The answer to a start that is still under way must not come when this object is gone.
    process_messages();
    EXPECT_EQ(crash_watch_->crash(), "");
}

void ProgramUser::kill() const {
    TerminateProcess(program_.process(), EXIT_FAILURE);
    WaitForSingleObject(program_.process(), INFINITE);
}

void ProgramUser::toggle_select_all() const {
    click(select_all_box);
}

void ProgramUser::toggle_auto_update() const {
    click(auto_update_box);
}

void ProgramUser::toggle_row(int row) const {
    click({row_box_x, row_middle(row)});
}

void ProgramUser::choose_source(int row, TextSource source) const {
    post_click(main_window_, {row_choice_x, row_middle(row)});
    HWND list = nullptr;
    ASSERT_TRUE(
        wait_until([&] { return (list = drop_down_of(program_, main_window_, row)) != nullptr; }));
    ASSERT_TRUE(wait_until([&] {
        post_click(list, {30, drop_down_middle(static_cast<int>(source))});
        return !IsWindow(list);
    }));
}

// The whole run takes place inside the release of the button, so its answer marks the run's end.
void ProgramUser::press_start() {
    const UserInput user(main_window_);
    user.move(start_button.x, start_button.y);
    user.press(start_button.x, start_button.y);
    running_ = true;
    SendMessageCallbackW(main_window_, WM_LBUTTONUP, 0, MAKELPARAM(start_button.x, start_button.y),
                         clear_flag, reinterpret_cast<ULONG_PTR>(&running_));
}

RunSeen ProgramUser::await_run(DWORD patience_ms) {
    std::set<HWND> notices, message_boxes;
    const HWND earlier_notice = program_.window(notice_title);
    const auto look = [&] {
        if (const HWND notice = program_.window(notice_title); notice && notice != earlier_notice) {
            notices.insert(notice);
        }
        if (const HWND box = program_.window(message_box_title)) {
            message_boxes.insert(box);
            PostMessageW(box, WM_KEYDOWN, VK_RETURN, 0);
        }
        return !running_;
    };
    const bool ended = wait_until(look, patience_ms) && IsWindow(main_window_);
    return {ended, static_cast<int>(notices.size()), static_cast<int>(message_boxes.size())};
}

RunSeen ProgramUser::collect() {
    press_start();
    return await_run();
}

std::optional<DWORD> ProgramUser::leave() const {
    PostMessageW(main_window_, WM_CLOSE, 0, 0);
    wait_until([&] {
        if (const HWND question = program_.window(exit_question_title))
            post_click(question, exit_ok_button);
        return false;
    });
    return program_.exit_code();
}

void ProgramUser::click(POINT place) const {
    UserInput(main_window_).click(place.x, place.y);
}

// Gives up at once when the program has gone.
bool ProgramUser::wait_until(const std::function<bool()>& condition, DWORD patience_ms) const {
    const ULONGLONG deadline = GetTickCount64() + patience_ms;
    while (!program_.exit_code() && GetTickCount64() < deadline) {
        if (condition()) return true;
        wait_processing_messages(poll_ms);
    }
    return false;
}

}  // namespace corvanta
