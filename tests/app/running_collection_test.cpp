#include <set>

#include "data/item_list.h"
#include "platform/text.h"
#include "support/message_box_reader.h"
#include "support/program_fixture.h"
#include "support/stand_in_market.h"
#include "support/tray_probe.h"

namespace corvanta {
namespace {

constexpr std::string_view old_lines = "1|600000|3|旧的\r\n";
constexpr int main_cost_row = 3;
constexpr int stop_entry = 3;

class RunningCollectionTest : public ProgramTest {
protected:
    RunningCollectionTest() {
        folder.write(L"extern_user.txt", old_lines);
        folder.write(L"sc.ini", replace_text(folder.read(L"sc.ini"), "[services]\r\n",
                                             market.services_section()));
        start();
        user().click(program->collection.AutoUpdateBox);
    }

    // Collects the main-force cost. `act` runs under its notice, in the wait before the update.
    void interrupt_before_the_update(const std::function<void()>& act) {
        click_item_check_box(main_cost_row);
        const WhenReady waiting([&] { return !program->notice.NoticeLabel.label_text().empty(); },
                                act);
        user().click(program->collection.StartButton);
    }

    StandInMarket market{made_up_market(5)};
};

TEST_F(RunningCollectionTest, TheExampleSettingsGiveEveryChosenItemItsText) {
    MessageBoxReader boxes;
    program->collection.timing.settle_ms = 0;
    program->collection.MainBusinessChoice.combo_current_index(2);
    program->collection.ConceptsChoice.combo_current_index(3);
    for (const int row : {1, 2, 3, 7, 8})
        click_item_check_box(row);
    user().click(program->collection.StartButton);
    EXPECT_EQ(boxes.take_texts(), "");

    std::set<std::string> numbers_with_text;
    for (const std::string& line : split_text(folder.read(L"extern_user.txt"), crlf)) {
        const std::vector<std::string> fields = split_text(line, "|");
        // A line counts if its fourth field is real text. The old line splits into 1, 600000, 3
        // and its text, so it must be excluded or number 3 would pass without being collected.
        if (fields.size() >= 4 && !fields[3].empty() && !is_digits(fields[3]) &&
            fields[3] != "旧的")
            numbers_with_text.insert(fields[2]);
    }
    EXPECT_EQ(numbers_with_text, (std::set<std::string>{"1", "2", "3", "7", "8"}));
}

TEST_F(RunningCollectionTest, OnlyTheStopEntryDisturbsARun) {
    interrupt_before_the_update([&] {
        // Taken during the run: a second start would raise this count or change the five rows.
        const std::size_t requests = market.request_count();
        user().click(program->collection.StartButton);
        user().click(program->ImportButton);  // would not return if its dialog opened
        EXPECT_EQ(market.request_count(), requests);
        EXPECT_EQ(program->data.DataList.listview_row_count(), 5);
        choose_from_menu(stop_entry, [&] { right_click_item(main_cost_row); });
    });
    EXPECT_EQ(program->data.DataList.listview_row_count(), 0);
    EXPECT_EQ(program->data.ItemList.listview_get_cell_text(main_cost_row, item_status_column),
              "已删除");
    EXPECT_EQ(folder.read(L"extern_user.txt"), old_lines);
}

TEST_F(RunningCollectionTest, ARunGoesOnAfterAKeyThatCallsForAMenuBar) {
    const HWND window = program->main_hwnd();
    // Alt+F4 still asks whether to end the program.
    const ExitConfirmWindow& question = program->exit_confirm;
    // Bit 29 of the last argument says that Alt is down, which makes this Alt+F4. The question is
    // then cancelled so that the program stays open for the run.
    SendMessageW(window, WM_SYSKEYDOWN, VK_F4, 0x20000001);
    ASSERT_TRUE(pump_until([&] { return question.exit_confirm_hwnd() != nullptr; }));
    UserInput(question.exit_confirm_hwnd()).click(question.ExitCancelButton);
    ASSERT_TRUE(pump_until([&] { return !question.exit_confirm_hwnd(); }));

    bool stood_still = false;
    // A menu loop would hold up the thread and the run with it. The hook notes one and posts
    // Escape, so a failure shows as a failed check and not as a hang.
    program->MainHost.host_on_message([&](HWND, const Message& message) {
        if (message.id == WM_ENTERMENULOOP) {
            stood_still = true;
            PostMessageW(window, WM_KEYDOWN, VK_ESCAPE, 1);
        }
        return not_handled;
    });
    interrupt_before_the_update([&] {
        SetForegroundWindow(window);
        for (const int key : {VK_MENU, VK_F10}) {
            // Alt and F10, pressed and released, are the keys by which Windows enters the menu
            // bar. Bits 30 and 31 in the second value mark a release.
            SendMessageW(window, WM_SYSKEYDOWN, key, key == VK_MENU ? 0x20000001 : 1);
            SendMessageW(window, WM_SYSKEYUP, key, 0xC0000001);
        }
    });
    // The hook refers to local variables, so it is removed before they go out of scope.
    program->MainHost.host_on_message({});
    EXPECT_FALSE(stood_still);
    EXPECT_NE(folder.read(L"extern_user.txt"), old_lines);
}

TEST_F(RunningCollectionTest, TheTrayMenuEndsTheProgramDuringARun) {
    // Row 8 is chosen as well, to show that the run does not go on to it: its service gets no
    // request.
    click_item_check_box(8);
    interrupt_before_the_update(
        [&] { choose_from_menu(exit_entry, [&] { use_program_icon(WM_RBUTTONUP); }); });
    EXPECT_TRUE(quit_was_posted());
    EXPECT_TRUE(market.targets(Service::holder_count).empty());
    // The program is destroyed inside the callback. Its window handle is taken before that, while
    // it still exists.
    EXPECT_EQ(tray_icons_left_by(program->main_hwnd(), [&] { program.reset(); }), 0);
    EXPECT_EQ(folder.read(L"extern_user.txt"), old_lines);
}

}  // namespace
}  // namespace corvanta
