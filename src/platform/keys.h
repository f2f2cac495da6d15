// Simulated key presses. They reach whichever window has the keyboard focus.
#pragma once

#include <windows.h>

namespace corvanta {

// Virtual-key codes: `{VK_CONTROL, 'F'}`.
struct KeyCombination {
    WORD held;
    WORD pressed;
};

// False when the system refuses the input.
bool press_keys(const KeyCombination& keys);

}  // namespace corvanta
