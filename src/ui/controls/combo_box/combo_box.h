// A choice box: it shows one text, and offers its items in a drop-down list under it. An editable
// one carries an edit box, so that the text can also be typed. Items count from 1.
//
// The press that opens the list does not return before the list has closed.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/controls/edit_box/edit_box.h"
#include "ui/core/element.h"
#include "ui/core/text_format.h"

namespace corvanta {

struct ComboOptions {
    int current_index = 1;
    std::vector<int> item_values;  // 0 for the items that it leaves out
    bool editable = false;
    Argb text_colour = default_text_colour;
    bool visible = true;
};

class ComboBox : public UiElement {
public:
    using Routine = std::function<void()>;
    using ChosenRoutine = std::function<void(int index)>;

    ~ComboBox() override { element_destroy(); }

    ElementHandle combo_create(const ElementTarget& target, const RectF& rect,
                               const std::vector<std::string>& item_texts = {},
                               const ComboOptions& options = {});

    const std::string& combo_text() const { return shown_text_; }
    void combo_text(std::string_view text);
    Argb combo_text_colour() const { return text_colour_; }
    void combo_text_colour(Argb colour);
    // Inserting or deleting another item leaves the index as it is. Setting it calls no routine.
    int combo_current_index() const { return current_index_; }
    void combo_current_index(int index);

    int combo_item_count() const { return static_cast<int>(items_.size()); }
    bool combo_index_valid(int index) const { return index >= 1 && index <= combo_item_count(); }
    std::string combo_item_text(int index) const;
    bool combo_set_item_text(int index, std::string_view text);
    int combo_item_value(int index) const;
    bool combo_set_item_value(int index, int value);
    void combo_add_item(std::string_view text, int value = 0);
    // Before the item at the index; one past the last appends.
    void combo_insert_item(int index, std::string_view text, int value = 0);
    bool combo_delete_item(int index);
    // Keeps the current index, and does not repaint.
    void combo_clear();

    // Called for every choice in the list, also of the current item.
    void combo_set_chosen_handler(ChosenRoutine routine) { chosen_routine_ = routine; }
    void combo_set_opening_handler(Routine routine) { opening_routine_ = routine; }
    void combo_set_closed_handler(Routine routine) { closed_routine_ = routine; }

    // Of an editable box; on any other they do nothing.
    ElementHandle combo_edit_handle() const { return inner_edit_.element_handle(); }
    EditInputKind combo_edit_input_kind() const;
    void combo_edit_input_kind(EditInputKind kind);
    // The routine runs in place of `combo_sync_text_from_edit`, and must call that itself if
    // `combo_text` is to follow the typing.
    void combo_set_edit_change_handler(EditChangeRoutine routine);
    void combo_sync_text_from_edit();

protected:
    LRESULT element_proc(const Message& message) override { return combo_event_proc(message); }

private:
    enum class Look { normal = 0, hover = 1 };

    struct Item {
        std::string text;
        int value;
    };

    LRESULT combo_event_proc(const Message& message);
    void on_destroy();
    void on_focus_gained();
    void on_mouse_leave();
    void drop_down();
    int offer_items() const;
    void take_choice(int index);

    bool editable() const { return inner_edit_.element_created(); }
    bool is_inner_edit(LPARAM element) const;
    void create_inner_edit();
    void place_inner_edit();
    void pass_on_disabled_state();
    RectF inner_edit_rect() const { return adjust_rectf(element_rect(), 2, 4, -24, -8); }

    void combo_restore_look();
    void combo_paint(Look look);
    void paint_text(GpGraphics* graphics, const RectF& rect) const;

    std::vector<Item> items_;
    Argb text_colour_ = default_text_colour;
    int current_index_ = 0;
    EditBox inner_edit_;  // created only in an editable box
    bool open_ = false;
    std::string shown_text_;
    Look paint_state_ = Look::normal;
    TextFormat string_format_;
    ChosenRoutine chosen_routine_;
    Routine opening_routine_;
    Routine closed_routine_;
};

}  // namespace corvanta
