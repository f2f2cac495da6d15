#include "ui/controls/edit_box/edit_box.h"

#include "ui/controls/scroll_bar.h"

namespace corvanta {
namespace {

constexpr int format_flags = StringFormatFlagsNoFontFallback |
                             StringFormatFlagsMeasureTrailingSpaces | StringFormatFlagsNoClip;

}  // namespace

EditBox::EditBox()
    : h_scroll_bar_(std::make_unique<ScrollBar>()), v_scroll_bar_(std::make_unique<ScrollBar>()) {}

// The base class would come too late: by then WM_DESTROY no longer reaches this class.
EditBox::~EditBox() {
    element_destroy();
}

ElementHandle EditBox::edit_box_create(const ElementTarget& target, const RectF& rect,
                                       std::string_view text, const EditBoxOptions& options) {
    if (element_created()) return element_handle();
    const UiModule* const ui_module = target.ui_module();
    if (!ui_module) return ElementHandle::none;

    state_ = {.options = options, .font = ui_module->create_font_or_default(options.font)};
    state_.options.scroll_bars = options.scroll_bars.value_or(
        options.multi_line ? EditScrollBars::both : EditScrollBars::none);
    state_.format.text_format_create(format_flags);
    state_.format.text_format_trimming(StringTrimmingNone);
    store_text(text);
    return element_create(target, rect, ElementType::edit_box,
                          {.visible = options.visible, .cursor_id = IDC_IBEAM});
}

void EditBox::edit_box_text(std::string_view text, CaretAt caret) {
    const std::string terminated(text);
    element_send_event(
        {WM_SETTEXT, reinterpret_cast<WPARAM>(terminated.c_str()), static_cast<LPARAM>(caret)});
}

void EditBox::edit_box_set_text_colour(Argb colour) {
    state_.options.text_colour = colour;
    element_redraw();
}

void EditBox::edit_box_back_colour(Argb colour) {
    state_.options.back_colour = colour;
    element_redraw();
}

void EditBox::edit_box_input_kind(EditInputKind kind) {
    const bool mask_changes =
        has_kind(EditInputKind::password) != (kind == EditInputKind::password);
    state_.options.input_kind = kind;
    if (!suit_ime_to_input_kind() || !mask_changes) return;

    store_text(edit_box_text());
    state_.anchor = state_.caret;
    lay_out();
    refresh();
}

void EditBox::edit_box_set_change_handler(EditChangeRoutine routine) {
    state_.change_routine = std::move(routine);
}

LRESULT EditBox::edit_box_proc(const Message& message) {
    const ElementHandle self = element_handle();
    const LRESULT answer = edit_box_event_hook(message);
    if (answer != not_handled || !find_element(self)) return answer;

    switch (message.id) {
    case WM_CREATE: on_create(); break;
    case WM_DESTROY: on_destroy(); break;
    case WM_SETTEXT:
        on_set_text(message.wparam ? reinterpret_cast<const char*>(message.wparam) : "",
                    message.lparam == 1 ? CaretAt::end : CaretAt::start);
        break;
    case WM_GETTEXT: return reinterpret_cast<LRESULT>(state_.buffer.text_buffer_bytes());
    case WM_PAINT: edit_box_paint(); break;
    case EVENT_RESIZED:
        lay_out();
        refresh();
        break;
    case EVENT_ALPHA_CHANGED: on_alpha_changed(static_cast<int>(message.lparam)); break;
    case EVENT_FOCUS_GAINED: on_focus_gained(); break;
    case EVENT_FOCUS_LOST: on_focus_lost(); break;
    case WM_TIMER: edit_box_blink_caret(!state_.caret_shown); break;
    case WM_KEYDOWN: return edit_box_on_key(message.wparam);
    case WM_COMMAND: return on_command(message.wparam);
    default: on_input(message);
    }
    return not_handled;
}

void EditBox::on_input(const Message& message) {
    switch (message.id) {
    case WM_CHAR: return on_character(message.wparam);
    case WM_IME_COMPOSITION:
        if (message.lparam & GCS_RESULTSTR) on_ime_result();
        return;
    case WM_LBUTTONDOWN: return on_press(message);
    case WM_MOUSEMOVE: return on_mouse_move(message);
    case WM_LBUTTONUP: return restart_blinking();
    case WM_RBUTTONUP: return open_context_menu();
    case WM_MOUSEWHEEL: return on_wheel(high_word(message.wparam));
    }
}

void EditBox::on_create() {
    if (state_.options.multi_line && !(create_scroll_bar(EditScrollBars::vertical) &&
                                       create_scroll_bar(EditScrollBars::horizontal))) {
        return;
    }
    lay_out();
    edit_box_update_scroll_bars();
}

void EditBox::on_destroy() {
    if (state_.focused) remove_system_caret(element_host_window());
    // Given back last, because that sends messages.
    const SuspendedIme suspended = std::move(state_.suspended_ime);
    state_ = {};
}

void EditBox::on_set_text(std::string_view text, CaretAt caret) {
    store_text(text);
    state_.anchor = state_.caret = {};
    state_.scroll = {};
    lay_out();
    if (caret == CaretAt::end) {
        state_.anchor = state_.caret = state_.buffer.text_buffer_end();
        scroll_caret_into_view();
    }
    if (refresh()) edit_box_fire_change();
}

void EditBox::on_alpha_changed(int alpha) {
    const ElementHandle self = element_handle();
    v_scroll_bar_->element_alpha(alpha);
    if (find_element(self)) h_scroll_bar_->element_alpha(alpha);
}

void EditBox::on_focus_gained() {
    state_.focused = true;
    if (suit_ime_to_input_kind()) refresh();
}

void EditBox::on_focus_lost() {
    if (state_.focused) remove_system_caret(element_host_window());
    state_.focused = false;
    state_.anchor = state_.caret;
    stop_element_timer();
    if (suit_ime_to_input_kind()) edit_box_paint();
}

void EditBox::store_text(std::string_view text) {
    const EditBoxOptions& options = state_.options;
    state_.buffer.text_buffer_set_text(text, options.multi_line, options.input_kind,
                                       options.mask_text);
}

// Taking the input context and giving it back send messages. False when the box is gone after them.
bool EditBox::suit_ime_to_input_kind() {
    const ElementHandle self = element_handle();
    if (!state_.focused || has_kind(EditInputKind::any)) {
        state_.suspended_ime.reset();
    } else if (!state_.suspended_ime) {
        SuspendedIme suspended = ime_disable(element_host_window());
        if (find_element(self)) state_.suspended_ime = std::move(suspended);
    }
    return find_element(self);
}

void EditBox::edit_box_fire_change() {
    if (const EditChangeRoutine routine = state_.change_routine) {
        routine(element_parent(), element_handle());
    }
}

TextTools EditBox::text_tools() const {
    return {element_graphics(), state_.font.get(), state_.format.text_format_handle()};
}

}  // namespace corvanta
