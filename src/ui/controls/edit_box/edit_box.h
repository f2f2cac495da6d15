// The text input: one line or many, with a caret, a selection, clipboard commands, IME input and
// five input kinds.
//
// The source is split by subject: edit_box (creation, properties, events), edit_keys (keys, editing
// and the clipboard), edit_painting and edit_caret (caret, mouse and scrolling).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "ui/controls/edit_box/ime.h"
#include "ui/controls/edit_box/text_buffer.h"
#include "ui/core/drawing.h"
#include "ui/core/element.h"
#include "ui/core/text_format.h"
#include "ui/core/ui_module.h"

namespace corvanta {

class LineRuler;
class ScrollBar;

struct EditBoxOptions {
    Argb text_colour = 0xE6000000;
    Argb back_colour = 0xA0FFFFFF;
    FontChoice font;
    bool multi_line = false;
    EditInputKind input_kind = EditInputKind::any;
    std::string mask_text = "*";
    std::optional<EditScrollBars> scroll_bars;  // both in a multi-line box when empty
    BorderStyle border = BorderStyle{0x50000000};
    bool visible = true;
};

enum class CaretAt { start = 0, end = 1 };

// The parent is none for a top-level box.
using EditChangeRoutine = std::function<void(ElementHandle parent, ElementHandle element)>;

class EditBox : public UiElement {
public:
    EditBox();
    ~EditBox() override;

    ElementHandle edit_box_create(const ElementTarget& target, const RectF& rect,
                                  std::string_view text, const EditBoxOptions& options = {});

    // The real text, also of a password.
    std::string edit_box_text() const { return state_.buffer.text_buffer_text(); }
    // Works for every input kind, and runs the change routine.
    void edit_box_text(std::string_view text, CaretAt caret = CaretAt::start);
    void edit_box_set_text_colour(Argb colour);
    Argb edit_box_back_colour() const { return state_.options.back_colour; }
    void edit_box_back_colour(Argb colour);
    EditInputKind edit_box_input_kind() const { return state_.options.input_kind; }
    void edit_box_input_kind(EditInputKind kind);
    // Runs after every change of the text, until the box is destroyed.
    void edit_box_set_change_handler(EditChangeRoutine routine);

    // Editing. A read-only box ignores it.

    // Replaces the selection.
    void edit_box_insert_text(std::string_view text);
    // False when nothing is selected. `quiet` keeps the change routine from running.
    bool edit_box_delete_selection(bool quiet = false);
    std::string edit_box_selected_text() const;
    int edit_box_byte_position(TextPlace place) const;

    // The selection runs from the anchor to the caret, in either direction.
    TextPlace edit_box_anchor() const { return state_.anchor; }
    TextPlace edit_box_caret() const { return state_.caret; }

    // Geometry

    // In the element's own coordinates.
    RectF edit_box_caret_rect(TextPlace place) const;
    // `y` counts from the top of the text. Gives 0 above the text and the last line below it.
    int edit_box_line_at_y(int y) const;
    // The place nearest to a point of the window.
    TextPlace edit_box_column_at_point(int x, int y) const;

protected:
    LRESULT element_proc(const Message& message) override { return edit_box_proc(message); }

    // Asked first; any answer but `not_handled` ends the handling of the event.
    virtual LRESULT edit_box_event_hook(const Message&) { return not_handled; }
    // Runs in every paint, after the background and the border and before the text.
    virtual void edit_box_paint_hook(const PaintContext&, const RectF& /*text_area*/) {}

private:
    // Everything that the end of the element takes back.
    struct State {
        EditBoxOptions options;
        TextBuffer buffer;
        TextFormat format;
        Font font;
        RectF text_area;
        POINT scroll{};
        TextPlace anchor;
        TextPlace caret;
        RectF caret_rect;
        bool caret_shown = false;
        bool focused = false;
        std::optional<LPARAM> resting_press;  // where the button went down, until the mouse moves
        std::optional<DWORD> double_click_time;
        SuspendedIme suspended_ime;
        std::string ime_echo;  // the characters of an IME result that WM_CHAR will bring again
        EditChangeRoutine change_routine;
    };

    // edit_box.cpp
    LRESULT edit_box_proc(const Message& message);
    void on_input(const Message& message);
    void on_create();
    void on_destroy();
    void on_set_text(std::string_view text, CaretAt caret);
    void on_alpha_changed(int alpha);
    void on_focus_gained();
    void on_focus_lost();
    void store_text(std::string_view text);
    bool suit_ime_to_input_kind();
    void edit_box_fire_change();
    bool has_kind(EditInputKind kind) const { return state_.options.input_kind == kind; }
    TextTools text_tools() const;

    // edit_keys.cpp
    LRESULT edit_box_on_key(WPARAM key);
    LRESULT on_command(WPARAM command);
    void on_character(WPARAM code);
    void on_ime_result();
    void open_context_menu();
    bool accepts_character(char character) const;
    void delete_towards(TextPlace place);
    void remove_selected_text();
    bool copy_selection() const;

    // edit_painting.cpp
    RectF line_box() const;
    void lay_out();
    bool refresh();
    LineRuler line_ruler(int line) const;
    bool has_scroll_bar(EditScrollBars bar) const;
    ScrollBar& scroll_bar(EditScrollBars bar) const;
    RectF scroll_bar_rect(EditScrollBars bar) const;
    bool create_scroll_bar(EditScrollBars bar);
    bool edit_box_update_scroll_bars();
    bool update_scroll_bar(EditScrollBars which, int maximum, int position);
    void edit_box_on_vertical_scroll(int position);
    void edit_box_on_horizontal_scroll(int position);
    void edit_box_paint();
    void edit_box_draw_lines(const PaintContext& context) const;
    void edit_box_draw_line(int line, const PaintContext& context) const;

    // edit_caret.cpp
    void on_press(const Message& message);
    void select_word(int x);
    void on_mouse_move(const Message& message);
    void on_wheel(int delta);
    void select(TextPlace anchor, TextPlace caret);
    SIZE scroll_range() const;
    void scroll_to(POINT offset);
    void scroll_caret_into_view(int margin = 0);
    void restart_blinking();
    RectF caret_in_window() const;
    void edit_box_blink_caret(bool show);

    State state_;
    const std::unique_ptr<ScrollBar> h_scroll_bar_;
    const std::unique_ptr<ScrollBar> v_scroll_bar_;
};

}  // namespace corvanta
