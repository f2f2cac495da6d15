// What the main window does on its events, where no other folder does it: the selection boxes, the
// menus, the close request, and hiding in the notification area.
#pragma once

#include "app/program.h"

namespace corvanta {

// Every item row takes the box's new state, or its opposite. Neither inverts row by row.
void select_all_box_clicked(Program& program);
void invert_selection_box_clicked(Program& program);

void show_item_menu(Program& program);
// Leaves a minimised window minimised.
void show_main_window(Program& program);

LRESULT main_window_message_hook(Program& program, const Message& message);
void main_host_element_clicked(Program& program, const HostEvent& event);

void minimise_to_tray(Program& program);
void main_window_tray_event(Program& program, TrayEvent event);

// Of the two hidden choice boxes, which the user cannot reach.
void progress_item_choice_changed(Program& program, int entry);
void on_action_chosen(Program& program, int entry);

}  // namespace corvanta
