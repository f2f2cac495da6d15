// The library's own modal message box. While it is open the windows behind it get no keyboard
// or mouse input, but they go on painting and their timers go on running.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/core/host_window.h"

namespace corvanta {

enum class MessageBoxButtonCode {
    ok = 0,
    cancel = 1,
    abort = 2,
    retry = 3,
    ignore = 4,
    yes = 5,
    no = 6,
};

enum class MessageBoxKind {
    ok = 0,
    ok_cancel = 1,
    abort_retry_ignore = 2,
    yes_no_cancel = 3,
    yes_no = 4,
    retry_cancel = 5,
};

// Also the sound types of MessageBeep.
enum class MessageBoxIcon {
    none = 0,
    stop = 16,
    question = 32,
    exclamation = 48,
    information = 64,
    user = 128,
};

// As in `HostOptions`.
struct MessageBoxLook {
    std::string_view background_image;
    std::optional<COLORREF> colour;
    std::optional<int> alpha;
    ImagePlacement image_placement = ImagePlacement::top_left;
    FrameShape shape = FrameShape::square;
    bool edge_fade = true;
    std::optional<bool> blur;  // when empty: on for a layered box where the system can do it
    RECT image_margins{};
};

// Buttons count from 1, and from the right.
struct MessageBoxOptions {
    MessageBoxKind kind = MessageBoxKind::ok;
    std::string title = "提示：";
    MessageBoxIcon icon = MessageBoxIcon::none;
    // Called when the box is built and not yet shown.
    std::function<void(HWND window, int width, int height)> built_routine;
    bool beep = true;
    bool centre_on_parent = false;
    CaptionFlags caption = caption_title | caption_close;
    // In place of the kind's texts. The codes stay the kind's, and a button beyond them cancels.
    std::vector<std::string> button_texts;
    int default_button = 1;
    std::optional<MessageBoxLook> own_look;  // that of the parent's host when empty
    WindowAnimation show_animation = WindowAnimation::none;
    WindowAnimation close_animation = WindowAnimation::none;
    bool glow_buttons = false;
};

// Gives the code of the button that closed the box, and `cancel` when it closed in any other way.
MessageBoxButtonCode show_message_box(UiModule& ui_module, HWND parent, std::string_view text,
                                      const MessageBoxOptions& options = {});

}  // namespace corvanta
