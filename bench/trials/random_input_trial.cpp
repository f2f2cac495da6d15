// Somebody clicks and types at random, and now and then starts a collection.

#include <algorithm>
#include <array>
#include <utility>

#include "platform/form_window.h"
#include "platform/message_pump.h"
#include "support/program_user.h"
#include "trial.h"

namespace corvanta {
namespace {

constexpr ULONGLONG trial_ms = 240'000;
constexpr int actions_per_start = 400;
constexpr int answers_per_action = 6;
constexpr UINT hang_ms = 30'000;
constexpr std::wstring_view system_dialog_class = L"#32770";

// Under a number that the typing cannot make.
const std::string own_line = "1|610002|987654321|自己的数据|1\r\n";

constexpr std::array keys = {VK_TAB,   VK_RETURN, VK_SPACE, VK_ESCAPE, VK_BACK, VK_DELETE, VK_LEFT,
                             VK_RIGHT, VK_UP,     VK_DOWN,  VK_HOME,   VK_END,  VK_APPS};
// With the control characters of select all, copy, paste, cut and undo.
constexpr std::wstring_view characters = L"0123 |[]az编号億\U0001F600\x01\x03\x16\x18\x1A";

// Where a click on the main window does most: the boxes, the item rows and the buttons.
constexpr RECT busy_parts[] = {{746, 40, 1010, 64},
                               {749, 95, 1006, 280},
                               {749, 95, 900, 280},
                               {749, 316, 1006, 336},
                               {748, 412, 1007, 435}};

std::wstring class_of(HWND window) {
    std::array<wchar_t, 64> name{};
    GetClassNameW(window, name.data(), name.size());
    return name.data();
}

class RandomUser {
public:
    RandomUser(const RunningProgram& program, Dice& dice)
        : program_(program), main_window_(program.window()), dice_(dice) {}

    // False once the program has gone.
    bool act() {
        const std::vector<HWND> windows = program_.windows();
        if (windows.empty()) {
            PostMessageW(main_window_, FormWindow::tray_message, FormWindow::tray_icon_id,
                         WM_LBUTTONUP);
        } else if (!cancel_system_dialog(windows)) {
            act_on(dice_.one_in(2) ? windows.front() : dice_.one_of(windows));
        }
        if (dice_.one_in(40)) bring_back_on_screen();
        if (dice_.one_in(20) && !windows.empty() && windows.front() == main_window_) try_to_start();
        return let_it_catch_up();
    }

private:
    // A run only goes on while no input is waiting. The program answers between two messages, so a
    // few answers leave it time for those of one action.
    bool let_it_catch_up() const {
        for (int asked = 0; asked < answers_per_action; ++asked) {
            wait_processing_messages(5);
            const ULONGLONG start = GetTickCount64();
            const bool answered =
                SendMessageTimeoutW(main_window_, WM_NULL, 0, 0, SMTO_NORMAL, 2 * hang_ms, nullptr);
            EXPECT_LT(GetTickCount64() - start, hang_ms) << "The program hangs.";
            if (!answered) return false;
        }
        return true;
    }

    // Random input to a file dialog could overwrite any file of this machine. It is cancelled only
    // once, because Wine's dialog crashes on a second request.
    bool cancel_system_dialog(const std::vector<HWND>& windows) {
        const auto dialog = std::ranges::find(windows, system_dialog_class, class_of);
        if (dialog == windows.end()) return false;
        if (std::exchange(cancelled_dialog_, *dialog) != *dialog)
            PostMessageW(*dialog, WM_COMMAND, IDCANCEL, 0);
        return true;
    }

    // The drags soon carry the window out of reach.
    void bring_back_on_screen() const {
        if (IsIconic(main_window_)) return;
        SetWindowPos(main_window_, nullptr, 100, 100, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_ASYNCWINDOWPOS);
    }

    // Every other click on 全选 checks all the rows.
    void try_to_start() const {
        for (const POINT place : {ProgramUser::select_all_box, ProgramUser::start_button}) {
            move_to(main_window_, place);
            mouse(MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_LEFTUP);
        }
    }

    void act_on(HWND window) {
        const int choice = dice_.below(20);
        if (choice < 3) return press_key();
        if (choice < 5) return post_to_focus(WM_CHAR, dice_.one_of(characters));
        point_at(window);
        if (choice < 7) return mouse(MOUSEEVENTF_RIGHTDOWN | MOUSEEVENTF_RIGHTUP);
        if (choice < 8)
            return mouse(MOUSEEVENTF_WHEEL, dice_.one_in(2) ? WHEEL_DELTA : -WHEEL_DELTA);
        mouse(MOUSEEVENTF_LEFTDOWN);
        if (choice < 9) point_at(window);
        mouse(MOUSEEVENTF_LEFTUP);
        if (choice == 9) mouse(MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_LEFTUP);
    }

    static void mouse(DWORD events, int wheel = 0) { mouse_event(events, 0, 0, wheel, 0); }

    void point_at(HWND window) {
        RECT area{};
        GetClientRect(window, &area);
        if (window == main_window_ && !dice_.one_in(4)) area = dice_.one_of(busy_parts);
        move_to(window, {area.left + dice_.below(area.right - area.left + 1),
                         area.top + dice_.below(area.bottom - area.top + 1)});
    }

    static void move_to(HWND window, POINT place) {
        ClientToScreen(window, &place);
        SetCursorPos(place.x, place.y);
    }

    void press_key() {
        const int key = dice_.one_of(keys);
        post_to_focus(WM_KEYDOWN, key);
        post_to_focus(WM_KEYUP, key);
    }

    void post_to_focus(UINT message, WPARAM wparam) const {
        GUITHREADINFO thread{.cbSize = sizeof thread};
        GetGUIThreadInfo(GetWindowThreadProcessId(main_window_, nullptr), &thread);
        const HWND focus = thread.hwndFocus;
        if (focus && class_of(GetAncestor(focus, GA_ROOT)) != system_dialog_class)
            PostMessageW(focus, message, wparam, 0);
    }

    const RunningProgram& program_;
    HWND main_window_;
    HWND cancelled_dialog_ = nullptr;
    Dice& dice_;
};

TEST(RandomInputTrial, NothingCrashesOrHangs) {
    StandInMarket market(made_up_market(100));
    market.keep_log(false);
    const ScratchFolder folder;
    folder.write(extern_file, own_line);
    Dice dice;
    int starts = 0, actions = 0;
    for (const ULONGLONG end = GetTickCount64() + trial_ms; GetTickCount64() < end && !HasFailure();
         ++starts) {
        copy_examples(folder, market);
        ProgramUser user(folder);
        if (starts % 2 == 0) {
            user.toggle_auto_update();
            user.toggle_select_all();
            user.choose_source(1, TextSource::company_pages);
            user.press_start();
        }
        RandomUser random_user(user.program(), dice);
        for (int left = actions_per_start; left > 0 && GetTickCount64() < end && random_user.act();
             --left) {
            ++actions;
        }
        // The clicks can find the way out.
        if (!user.program().window()) WaitForSingleObject(user.program().process(), 1000);
        EXPECT_EQ(user.program().exit_code().value_or(0), 0u);
        user.kill();
        EXPECT_TRUE(folder.read(extern_file).starts_with(own_line));
    }
    print_figure("clicks and keys", actions);
    print_figure("starts of the program", starts);
    print_figure("requests made meanwhile", market.request_count());
}

}  // namespace
}  // namespace corvanta
