/*
 * Draws one caption button from a shared sprite and turns a click into a command for the window.
 * Messages arrive in caption_button_proc, which picks a look, and caption_button_set_state then
 * sets the fade and copies the cell that caption_sprite_rect works out from kind and state.
 * drawn_state_ follows the last look whose painting could begin, so that a request for the same
 * look costs nothing unless it is forced. Clicks go to act_on_window, which takes the command from
 * kind_.
 */
#include "ui/controls/caption_button.h"

#include <optional>

#include "ui/core/ui_module.h"

namespace corvanta {
namespace {

constexpr int cell_top = 2;
constexpr int cell_height = 19;
constexpr int close_cell_width = 39;
constexpr int cell_width = 28;

// With button_fade_interval at 60 milliseconds, the fade in takes about 180 and the fade out about
// 240.
constexpr int enter_frames = 3;
constexpr int leave_frames = 4;

// Where the kind's three cells begin.
std::optional<int> first_cell_x(HWND window, CaptionFlags kind) {
    // The cells of a kind lie side by side with a gap of one pixel. Close takes 3 * (39 + 1) = 120
    // pixels, so maximize starts at 120, and each later group is 3 * (28 + 1) = 87 further on. A
    // change to a cell width moves all of these offsets.
    switch (kind) {
    case caption_close: return 0;
    case caption_maximize: return IsZoomed(window) ? 207 : 120;
    case caption_minimize: return 294;
    case caption_menu: return 381;
    case caption_skin: return 468;
    case caption_feedback: return 555;
    case caption_settings: return 642;
    }
    return {};
}

std::optional<int> cell_index(ButtonState state) {
    switch (state) {
    case ButtonState::inactive:
    case ButtonState::normal:
    case ButtonState::focused: return 0;
    case ButtonState::hover: return 1;
    case ButtonState::pressed: return 2;
    }
    return {};
}

}  // namespace

RectF caption_sprite_rect(HWND window, CaptionFlags kind, ButtonState state) {
    const auto first = first_cell_x(window, kind);
    const auto index = cell_index(state);
    if (!first || !index) return {};
    const int width = kind == caption_close ? close_cell_width : cell_width;
    // A pressed minimize button gives x = 294 + 2 * 29 = 352, and a close button under the mouse
    // gives 0 + 1 * 40 = 40.
    return make_rectf(*first + *index * (width + 1), cell_top, width, cell_height);
}

ElementHandle CaptionButton::caption_button_create(const ElementTarget& target, const RectF& rect,
                                                   CaptionFlags kind, bool visible) {
    // A second call leaves the existing button and its kind as they are.
    if (element_created()) return element_handle();
    kind_ = kind;
    return element_create(
        target, whole_pixels(rect), ElementType::caption_button,
        {.visible = visible, .focusable = false, .transition_interval = button_fade_interval});
}

void CaptionButton::caption_button_set_state(ButtonState state, const StateChange& change) {
    // WM_PAINT asks for the normal look, which is often the one recorded already, so it has to
    // force the painting.
    if (state == drawn_state_ && !change.force) return;
    element_set_transition(change.frames);
    const auto context = begin_element_paint();
    // drawn_state_ keeps its old value when painting cannot begin, so a later request for this
    // look is not skipped.
    if (!context) return;

    drawn_state_ = state;
    if (const RectF cell = caption_sprite_rect(context->window, kind_, state); !cell.empty()) {
        draw_image_part(context->graphics, element_module()->caption_sprite(), context->clip, cell);
    }
    end_element_paint(*context);
}

LRESULT CaptionButton::caption_button_proc(const Message& message) {
    using enum ButtonState;
    switch (message.id) {
    case WM_DESTROY:
        kind_ = caption_none;
        drawn_state_ = normal;
        break;
    case WM_PAINT: caption_button_set_state(normal, {.force = true}); break;
    case WM_LBUTTONDOWN: caption_button_set_state(pressed, {}); break;
    case WM_LBUTTONUP: caption_button_set_state(hover, {}); break;
    case EVENT_MOUSE_ENTER: caption_button_set_state(hover, {.frames = enter_frames}); break;
    case EVENT_MOUSE_LEAVE: caption_button_set_state(normal, {.frames = leave_frames}); break;
    case EVENT_CLICKED:
        if (!element_disabled()) act_on_window();
        break;
    case EVENT_QUERY_ACCEPT_PRESS: return 0;
    case HOST_MSG_ELEMENT_MOVED:
        // Maximizing and restoring both move the button, and each needs the other glyph.
        if (kind_ == caption_maximize) caption_button_set_state(normal, {.force = true});
        break;
    case EVENT_TRANSITION_FINISHED: element_set_transition(0); break;
    }
    return not_handled;
}

// Posted, so that the click is over before the window closes or moves.
void CaptionButton::act_on_window() const {
    const HWND window = element_host_window();
    switch (kind_) {
    case caption_close: PostMessageW(window, WM_CLOSE, 0, 0); break;
    case caption_maximize:
        // The same test picks the glyph in first_cell_x, so the command matches what the button
        // shows.
        PostMessageW(window, WM_SYSCOMMAND, IsZoomed(window) ? SC_RESTORE : SC_MAXIMIZE, 0);
        break;
    case caption_minimize:
        if (!IsIconic(window)) PostMessageW(window, WM_SYSCOMMAND, SC_MINIMIZE, 0);
        break;
    }
}

}  // namespace corvanta
