// The layout of the main window: the record list on the left, and on the right the item list with
// its choice boxes, the progress and the buttons. What the events do is in main_events.h.
#pragma once

#include <string_view>

#include "app/program.h"

namespace corvanta {

inline constexpr std::string_view program_title = "CorvantaV3.5";

// Creates every element, binds its routines, shows the window and loads the item list.
void build_main_window(Program& program, HWND window);

}  // namespace corvanta
