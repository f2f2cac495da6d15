// The looks that every kind of button has.
#pragma once

namespace corvanta {

enum class ButtonState { inactive = -1, normal = 0, hover = 1, pressed = 2, focused = 3 };

// Milliseconds between the frames in which one look fades into another.
inline constexpr int button_fade_interval = 60;

}  // namespace corvanta
