#include "app/main_events.h"

#include <random>

#include "data/dialogs.h"
#include "data/record_lists.h"
#include "platform/resource.h"
#include "ui/controls/caption_button.h"

namespace corvanta {
namespace {

enum class Action { none = 1, delete_by_data_number = 2, clear_lists = 3 };

void check_every_item(ListView& items, bool checked) {
    for (int row = 1; row <= items.listview_row_count(); ++row)
        items.listview_set_row_checked(row, checked);
}

void paint_in_random_colour(HostWindowRecord& host) {
    constexpr COLORREF every_colour = RGB(255, 255, 255);
    host.host_repaint_window(
        {.background_image = "", .colour = std::random_device{}() & every_colour});
}

}  // namespace

void select_all_box_clicked(Program& program) {
    check_every_item(program.data.ItemList, program.collection.SelectAllBox.checkbox_checked());
}

void invert_selection_box_clicked(Program& program) {
    check_every_item(program.data.ItemList, !program.InvertSelectionBox.checkbox_checked());
}

void show_item_menu(Program& program) {
    if (program.data.ItemList.listview_row_count() == 0) return;
    program.ItemMenu.menu_popup_at_cursor(program.main_hwnd());
}

void show_main_window(Program& program) {
    program.MainWindow.visible(true);
}

LRESULT main_window_message_hook(Program& program, const Message& message) {
    switch (message.id) {
    case WM_DESTROY:
        program.MainTrayIcon.tray_remove_icon();
        exit_program();
        return not_handled;
    case WM_CLOSE: program.exit_confirm.ask_over(program.main_hwnd()); return 0;
    case TrayIcon::callback_message:
        if (message.lparam == WM_RBUTTONUP)
            program.TrayMenu.menu_popup_at_cursor(program.main_hwnd());
        return not_handled;
    default: return not_handled;
    }
}

void main_host_element_clicked(Program& program, const HostEvent& event) {
    const auto* button = find_element_as<CaptionButton>(event.element);
    if (!button) return;
    if (button->caption_button_kind() == caption_skin)
        paint_in_random_colour(program.MainHost);
    else if (button->caption_button_kind() == caption_settings)
        program.TrayMenu.menu_popup_at_cursor(program.main_hwnd());
}

void minimise_to_tray(Program& program) {
    FormWindow& form = program.MainWindow;
    if (form.position() != FormPosition::minimised) return;
    // Without an icon to come back by, the window keeps its taskbar button.
    if (form.has_tray_icon() || form.set_tray_icon(resource_bytes("tray_flame"), "Corvanta"))
        form.visible(false);
}

void main_window_tray_event(Program& program, TrayEvent event) {
    FormWindow& form = program.MainWindow;
    if (event == TrayEvent::left_click) {
        // Restored first: a window that shows while it is minimised may be hidden again at once.
        form.position(FormPosition::centred);
        form.visible(true);
        form.remove_tray_icon();
    } else if (event == TrayEvent::right_click) {
        program.TrayMenu.menu_popup_at_cursor(nullptr);
    }
}

// The last item leaves the box as it is.
void progress_item_choice_changed(Program& program, int entry) {
    if (entry < no_item_entry || entry >= progress_entry(Item::holder_numbers)) return;
    const bool enabled =
        entry >= progress_entry(Item::main_business) && entry <= progress_entry(Item::main_cost);
    program.SpareChoice.element_disabled(!enabled);
}

void on_action_chosen(Program& program, int entry) {
    switch (Action{entry}) {
    case Action::none: return;
    case Action::delete_by_data_number: return open_delete_window(program.data);
    case Action::clear_lists: return clear_all_data(program.data);
    }
}

}  // namespace corvanta
