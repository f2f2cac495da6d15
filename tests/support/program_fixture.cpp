/*
 * Runs the program inside the test and drives it with clicks at computed places and with the
 * messages that its icons would send. `start` has to come before the helpers that use `program`.
 * The end of a test destroys the program and expects no quit message, so a test that makes the
 * program quit must first take that message with `quit_was_posted`.
 */
#include "support/program_fixture.h"

#include "platform/message_pump.h"
#include "support/open_popup.h"
#include "ui/controls/caption_button.h"

namespace corvanta {
namespace {

// Of a list without a header. Rows count from 1; `x` is from the list's left edge.
POINT point_in_row(const ListView& list, int row, int x) {
    const RectF rect = list.listview_row_rect(row);
    constexpr float border = 2;
    // A row rectangle at y 40 with height 20 gives 2 + 40 + 10 = 52, the row's middle, counted
    // from the list's top.
    const float y = border + rect.y + rect.height / 2;
    return {list.element_left() + x, list.element_top() + static_cast<int>(y)};
}

}  // namespace

bool quit_was_posted() {
    // The message loop is entered only once `process_messages` has returned false; an exit code
    // other than 0 counts as no quit.
    return !process_messages() && run_message_loop() == 0;
}

ProgramTest::~ProgramTest() {
    // Goes first, so that a quit message posted during the destruction is noticed too.
    program.reset();
    EXPECT_FALSE(quit_was_posted());
}

void ProgramTest::start() {
    program = std::make_unique<Program>(folder.path());
    ASSERT_TRUE(program->load_main_window());
    process_messages();
}

void ProgramTest::click_caption_button(const HostWindowRecord& host, CaptionFlags kind) const {
    for (const ElementHandle element : host.elements()) {
        const auto* button = find_element_as<CaptionButton>(element);
        if (button && button->caption_button_kind() == kind)
            return UserInput(host.window()).click(*button);
    }
    FAIL() << "There is no caption button of kind " << kind;
}

void ProgramTest::click_item_check_box(int row) const {
    const POINT point = point_in_row(program->data.ItemList, row, 10);
    user().click(point.x, point.y);
}

void ProgramTest::right_click_item(int row) const {
    const POINT point = point_in_row(program->data.ItemList, row, 50);
    user().right_click(point.x, point.y);
}

std::string ProgramTest::checked_items() const {
    const ListView& list = program->data.ItemList;
    std::string marks;
    for (int row = 1; row <= list.listview_row_count(); ++row)
        marks += list.listview_row_checked(row) ? '1' : '0';
    return marks;
}

void ProgramTest::use_program_icon(UINT mouse_message) const {
    // Returns only when the window has handled the message, so a menu that runs inside the
    // handling needs `choose_from_menu` around this call.
    SendMessageW(program->main_hwnd(), TrayIcon::callback_message, TrayIcon::icon_id,
                 mouse_message);
}

void ProgramTest::use_minimised_icon(UINT mouse_message) const {
    SendMessageW(program->main_hwnd(), FormWindow::tray_message, FormWindow::tray_icon_id,
                 mouse_message);
}

void ProgramTest::choose_from_menu(int entry, const std::function<void()>& open) {
    const auto menu_window = [] { return FindWindowW(ui_window_class, L"Zu_DirectUI_Menu"); };
    const WhenReady choose(
        [&] {
            // As in `shown_popup`, a menu under a paint lock is not ready yet.
            return IsWindowVisible(menu_window()) && !host_record_of(menu_window())->paint_lock();
        },
        [&] {
            const OpenPopup menu(menu_window());
            menu.user.click(menu.item(entry));
        });
    open();
}

}  // namespace corvanta
