#include <algorithm>

#include "platform/clipboard.h"
#include "platform/text.h"
#include "ui/controls/edit_box/edit_box.h"
#include "ui/controls/menu/popup_menu.h"
#include "ui/core/host_window.h"
#include "ui/core/window_helpers.h"

namespace corvanta {
namespace {

constexpr LRESULT handled = 0;

constexpr WPARAM first_typed_code = 28;
constexpr WPARAM last_typed_code = '~';

// The letters of the Ctrl shortcuts are also the commands of the context menu.
constexpr WPARAM cut_command = 'X';
constexpr WPARAM copy_command = 'C';
constexpr WPARAM paste_command = 'V';
constexpr WPARAM select_all_command = 'A';

constexpr int cut_item = 1;
constexpr int copy_item = 2;
constexpr int paste_item = 3;
constexpr int select_all_item = 5;

bool is_typed_code(WPARAM code) {
    return code >= first_typed_code && code <= last_typed_code;
}

TextPlace place_before(const TextBuffer& buffer, TextPlace place) {
    if (place.column > 0) return {place.line, place.column - 1};
    return place.line > 1 ? buffer.text_buffer_line_end(place.line - 1) : place;
}

TextPlace place_after(const TextBuffer& buffer, TextPlace place) {
    if (place < buffer.text_buffer_line_end(place.line)) return {place.line, place.column + 1};
    return buffer.text_buffer_is_line(place.line + 1) ? TextPlace{place.line + 1, 0} : place;
}

TextPlace place_in_line(const TextBuffer& buffer, int line, int column) {
    line = std::clamp(line, 1, buffer.text_buffer_line_count());
    return std::min(TextPlace{line, column}, buffer.text_buffer_line_end(line));
}

// Empty for a key that does not move the caret.
std::optional<TextPlace> place_reached_by(WPARAM key, const TextBuffer& buffer, TextPlace caret) {
    switch (key) {
    case VK_HOME: return TextPlace{caret.line, 0};
    case VK_END: return buffer.text_buffer_line_end(caret.line);
    case VK_LEFT: return place_before(buffer, caret);
    case VK_RIGHT: return place_after(buffer, caret);
    case VK_UP: return place_in_line(buffer, caret.line - 1, caret.column);
    case VK_DOWN: return place_in_line(buffer, caret.line + 1, caret.column);
    default: return std::nullopt;
    }
}

}  // namespace

LRESULT EditBox::edit_box_on_key(WPARAM key) {
    if (key != VK_PROCESSKEY) state_.ime_echo.clear();
    if (is_key_held(VK_CONTROL)) return on_command(key);

    // Enter and Space count as handled, or the host would make a click of them.
    switch (key) {
    case VK_RETURN:
        if (state_.options.multi_line) edit_box_insert_text(crlf);
        return handled;
    case VK_SPACE: return handled;
    case VK_BACK: delete_towards(place_before(state_.buffer, state_.caret)); return handled;
    case VK_DELETE: delete_towards(place_after(state_.buffer, state_.caret)); return handled;
    case VK_UP:
    case VK_DOWN:
        if (!state_.options.multi_line) return handled;
    }

    const std::optional<TextPlace> place = place_reached_by(key, state_.buffer, state_.caret);
    if (!place) return not_handled;
    const bool extends = is_key_held(VK_SHIFT) && !has_kind(EditInputKind::password);
    select(extends ? state_.anchor : *place, *place);
    return handled;
}

LRESULT EditBox::on_command(WPARAM command) {
    if (has_kind(EditInputKind::password)) return handled;

    switch (command) {
    case select_all_command: select({}, state_.buffer.text_buffer_end()); return handled;
    case copy_command: copy_selection(); return handled;
    case paste_command: edit_box_insert_text(clipboard_text()); return handled;
    case cut_command:
        if (has_kind(EditInputKind::read_only)) return not_handled;
        // What the clipboard has not taken would be lost.
        if (copy_selection()) edit_box_delete_selection();
        return handled;
    default: return not_handled;
    }
}

void EditBox::on_character(WPARAM code) {
    if (!is_typed_code(code)) return;
    const char character = static_cast<char>(code);
    if (state_.ime_echo.starts_with(character)) {
        state_.ime_echo.erase(0, 1);
    } else if (accepts_character(character)) {
        edit_box_insert_text({&character, 1});
    }
}

bool EditBox::accepts_character(char character) const {
    const bool of_an_integer = character == '-' || is_digits({&character, 1});
    switch (edit_box_input_kind()) {
    case EditInputKind::integer: return of_an_integer;
    case EditInputKind::decimal:
        return of_an_integer || (character == '.' && !contains_text(edit_box_text(), "."));
    default: return true;
    }
}

void EditBox::on_ime_result() {
    const std::string text = ime_result_text(element_host_window());
    state_.ime_echo.clear();
    for (const wchar_t unit : text_to_utf16(text)) {
        if (is_typed_code(unit)) state_.ime_echo += static_cast<char>(unit);
    }
    edit_box_insert_text(text);
}

void EditBox::open_context_menu() {
    if (has_kind(EditInputKind::password)) return;

    // The chosen command goes to the focused element, which must not be some other box.
    const ElementHandle self = element_handle();
    element_host()->host_set_focus_element(self);
    if (!find_element(self) || !element_has_focus()) return;

    PopupMenu& menu = element_module()->edit_context_menu();
    const auto enable = [&menu](int item, bool enabled) {
        menu.menu_item_state(item, enabled ? MenuItemState::normal : MenuItemState::disabled);
    };
    const bool editable = !has_kind(EditInputKind::read_only);
    const bool selected = state_.anchor != state_.caret;
    enable(cut_item, selected && editable);
    enable(copy_item, selected);
    enable(paste_item, editable && clipboard_has_text());
    enable(select_all_item, state_.buffer.text_buffer_byte_length() > 0);
    menu.menu_popup_at_cursor(element_host_window());
}

void EditBox::edit_box_insert_text(std::string_view text) {
    if (!element_created() || has_kind(EditInputKind::read_only) || text.empty()) return;

    TextBuffer& buffer = state_.buffer;
    const int old_height = buffer.text_buffer_text_height();
    remove_selected_text();

    // The buffer may drop some of the text, so the caret is found again from the end.
    const int position = edit_box_byte_position(state_.caret);
    const int bytes_behind = buffer.text_buffer_byte_length() - position;
    buffer.text_buffer_insert(position, text, state_.options.multi_line);
    state_.caret = buffer.text_buffer_place(buffer.text_buffer_byte_length() - bytes_behind);
    state_.anchor = state_.caret;

    lay_out();
    scroll_caret_into_view(std::max(buffer.text_buffer_text_height() - old_height, 0));
    if (refresh()) edit_box_fire_change();
}

bool EditBox::edit_box_delete_selection(bool quiet) {
    if (has_kind(EditInputKind::read_only)) return true;
    if (state_.anchor == state_.caret) return false;

    remove_selected_text();
    lay_out();
    scroll_caret_into_view();
    if (refresh() && !quiet) edit_box_fire_change();
    return true;
}

// Without a selection, what lies between the caret and the place goes.
void EditBox::delete_towards(TextPlace place) {
    if (has_kind(EditInputKind::read_only)) return;
    if (state_.anchor == state_.caret) state_.anchor = place;
    edit_box_delete_selection();
}

void EditBox::remove_selected_text() {
    const int anchor = edit_box_byte_position(state_.anchor);
    const int caret = edit_box_byte_position(state_.caret);
    state_.buffer.text_buffer_delete_range(anchor, caret, state_.options.multi_line);
    state_.anchor = state_.caret = state_.buffer.text_buffer_place(std::min(anchor, caret));
}

bool EditBox::copy_selection() const {
    const std::string text = edit_box_selected_text();
    return !text.empty() && set_clipboard_text(element_host_window(), text);
}

std::string EditBox::edit_box_selected_text() const {
    return state_.buffer.text_buffer_text_between(edit_box_byte_position(state_.anchor),
                                                  edit_box_byte_position(state_.caret));
}

int EditBox::edit_box_byte_position(TextPlace place) const {
    return state_.buffer.text_buffer_position(place);
}

}  // namespace corvanta
