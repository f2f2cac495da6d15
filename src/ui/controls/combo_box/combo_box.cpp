/*
 * Holds the items, the current index and the shown text of a choice box, and paints them.
 * shown_text_ is kept apart from the items, because typing in the inner edit box can make it
 * differ from the current item. A press, Space or Enter leads to drop_down, which waits for the
 * list and hands the chosen row to take_choice. Routines of the owner run on the way and may
 * destroy the element, so the code keeps the handle in a local and asks find_element before it
 * goes on.
 */
#include "ui/controls/combo_box/combo_box.h"

#include "platform/resource.h"
#include "platform/text.h"
#include "ui/controls/combo_box/combo_dropdown.h"
#include "ui/core/host_window.h"
#include "ui/core/text_drawing.h"

namespace corvanta {
namespace {

constexpr int frame_alpha = 244;
constexpr float arrow_cell_width = 15;
constexpr float arrow_cell_height = 12;

void paint_arrow(GpGraphics* graphics, const RectF& rect, bool pointing_up) {
    static const Bitmap arrows = load_image_from_bytes(resource_bytes("combo_arrow_image"));
    const RectF cell{pointing_up ? arrow_cell_width : 0, 0, arrow_cell_width, arrow_cell_height};
    // In a box of 100 by 30 the arrow is centred in an area of 19 by 22 at x = 78, y = 4.
    draw_image_at(graphics, clone_bitmap_area(arrows.get(), cell).get(),
                  make_rectf(rect.width - 22, (rect.height - 22) / 2, 19, 22), Anchor::centre);
}

// By value, because the routine may replace itself.
template <typename Routine>
void call_routine(Routine routine, auto... arguments) {
    // Calling an empty std::function throws, so a routine that was not set is skipped.
    if (routine) routine(arguments...);
}

}  // namespace

ElementHandle ComboBox::combo_create(const ElementTarget& target, const RectF& rect,
                                     const std::vector<std::string>& item_texts,
                                     const ComboOptions& options) {
    // A box that exists already keeps its items and options.
    if (element_created() || !target.host()) return element_handle();
    items_.clear();
    for (const std::string& text : item_texts) {
        // The count of items so far is the position of the next one: three texts with the single
        // value 7 get 7, 0 and 0.
        const bool has_value = items_.size() < options.item_values.size();
        combo_add_item(text, has_value ? options.item_values[items_.size()] : 0);
    }
    text_colour_ = options.text_colour;
    current_index_ = options.current_index;
    // The items must be in place by now. An index outside them is kept, but shows an empty text.
    shown_text_ = combo_item_text(current_index_);
    string_format_.text_format_create(StringFormatFlagsLineLimit);

    const ElementHandle self =
        element_create(target, rect, ElementType::combo_box, {.visible = options.visible});
    if (find_element(self) && options.editable) create_inner_edit();
    return self;
}

void ComboBox::create_inner_edit() {
    const ElementHandle self = element_handle();
    inner_edit_.edit_box_create(
        self, inner_edit_rect(), shown_text_,
        {.text_colour = text_colour_, .back_colour = transparent, .border = BorderStyle::none});
    // The handlers are bound only if the box has outlived the creation of its edit box.
    if (!find_element(self)) return;
    combo_set_edit_change_handler(
        [this](ElementHandle, ElementHandle) { combo_sync_text_from_edit(); });
    // The mouse or the focus can leave by way of the edit box, and the frame around it would then
    // keep its hover look.
    for (const UINT event : {EVENT_MOUSE_LEAVE, EVENT_FOCUS_LOST}) {
        inner_edit_.element_bind_callback(event,
                                          [this](const ElementEvent&) { combo_restore_look(); });
    }
    // The first paint drew the text that the edit box shows now.
    element_redraw();
}

void ComboBox::combo_text(std::string_view text) {
    if (text == shown_text_) return;
    shown_text_ = text;
    if (editable()) {
        // The edit box gets a copy, because its change handler writes to shown_text_.
        inner_edit_.edit_box_text(std::string(shown_text_));
    } else {
        element_redraw();
    }
}

void ComboBox::combo_text_colour(Argb colour) {
    text_colour_ = colour;
    if (editable()) {
        inner_edit_.edit_box_set_text_colour(colour);
    } else {
        element_redraw();
    }
}

void ComboBox::combo_current_index(int index) {
    // An invalid index leaves both the index and the shown text alone.
    if (!combo_index_valid(index)) return;
    current_index_ = index;
    combo_text(combo_item_text(index));
}

std::string ComboBox::combo_item_text(int index) const {
    return combo_index_valid(index) ? items_[index - 1].text : std::string();
}

bool ComboBox::combo_set_item_text(int index, std::string_view text) {
    if (!combo_index_valid(index)) return false;
    items_[index - 1].text = text;
    // Renaming the current item also replaces what was typed over it.
    if (index == current_index_) combo_text(text);
    return true;
}

int ComboBox::combo_item_value(int index) const {
    return combo_index_valid(index) ? items_[index - 1].value : 0;
}

bool ComboBox::combo_set_item_value(int index, int value) {
    if (!combo_index_valid(index)) return false;
    items_[index - 1].value = value;
    return true;
}

void ComboBox::combo_add_item(std::string_view text, int value) {
    combo_insert_item(combo_item_count() + 1, text, value);
}

void ComboBox::combo_insert_item(int index, std::string_view text, int value) {
    if (index < 1 || index > combo_item_count() + 1) return;
    items_.insert(items_.begin() + (index - 1), {std::string(text), value});
}

bool ComboBox::combo_delete_item(int index) {
    if (!combo_index_valid(index)) return false;
    items_.erase(items_.begin() + (index - 1));
    // Deleting current item 3 makes item 2 current. Deleting current item 1 keeps index 1, which
    // now means the former second item, or gives an empty text if none is left. The item must be
    // erased first, so that the text is looked up in the new order.
    if (index == current_index_) {
        current_index_ = std::max(current_index_ - 1, 1);
        combo_text(combo_item_text(current_index_));
    }
    return true;
}

void ComboBox::combo_clear() {
    items_.clear();
    shown_text_.clear();
}

EditInputKind ComboBox::combo_edit_input_kind() const {
    return editable() ? inner_edit_.edit_box_input_kind() : EditInputKind::any;
}

void ComboBox::combo_edit_input_kind(EditInputKind kind) {
    if (editable()) inner_edit_.edit_box_input_kind(kind);
}

void ComboBox::combo_set_edit_change_handler(EditChangeRoutine routine) {
    if (editable()) inner_edit_.edit_box_set_change_handler(std::move(routine));
}

void ComboBox::combo_sync_text_from_edit() {
    if (editable()) shown_text_ = inner_edit_.edit_box_text();
}

LRESULT ComboBox::combo_event_proc(const Message& message) {
    switch (message.id) {
    case WM_DESTROY: on_destroy(); break;
    case WM_PAINT: combo_paint(paint_state_); break;
    case WM_KEYDOWN:
        // Other keys stay unhandled; these two end here once the list has closed.
        if (message.wparam != VK_SPACE && message.wparam != VK_RETURN) break;
        drop_down();
        return 0;
    case WM_LBUTTONDOWN: drop_down(); break;
    case EVENT_FOCUS_GAINED: on_focus_gained(); break;
    case EVENT_FOCUS_LOST:
        // Focus that moves into the box's own edit box has not left the control, so the hover look
        // stays.
        combo_paint(is_inner_edit(message.lparam) ? Look::hover : Look::normal);
        break;
    case EVENT_MOUSE_ENTER: combo_paint(Look::hover); break;
    case EVENT_MOUSE_LEAVE:
        // The edit box lies inside the control, so moving onto it does not count as leaving.
        if (is_inner_edit(message.lparam)) return 0;
        on_mouse_leave();
        break;
    case EVENT_QUERY_OWN_DISABLED_LOOK: pass_on_disabled_state(); break;
    case EVENT_RESIZED: place_inner_edit(); break;
    case EVENT_QUERY_HAS_FOCUS:
        // The focus of the edit box counts as the focus of the whole control.
        if (editable() && inner_edit_.element_has_focus()) return 1;
        break;
    case EVENT_ALPHA_CHANGED: inner_edit_.element_alpha(static_cast<int>(message.lparam)); break;
    }
    return not_handled;
}

void ComboBox::on_destroy() {
    combo_clear();
    string_format_.text_format_free();
    // The element can be created again, and drop_down would return at once if this were still
    // true.
    open_ = false;
    paint_state_ = Look::normal;
}

void ComboBox::on_focus_gained() {
    if (editable()) {
        // An editable box does not keep the focus: it asks the host to pass it on to the edit box,
        // where typing goes.
        SendMessageW(element_host_window(), HOST_MSG_REQUEST_FOCUS, 0,
                     to_word(combo_edit_handle()));
    } else {
        combo_paint(Look::hover);
    }
}

// This event also follows every change of the disabled state, and is the only sign of an enabling.
void ComboBox::on_mouse_leave() {
    // Taken first, so that the check below asks about this element even if passing on the state
    // destroys it.
    const ElementHandle self = element_handle();
    pass_on_disabled_state();
    if (find_element(self)) combo_paint(Look::normal);
}

void ComboBox::pass_on_disabled_state() {
    if (editable()) inner_edit_.element_disabled(element_disabled());
}

bool ComboBox::is_inner_edit(LPARAM element) const {
    return editable() && to_handle(element) == combo_edit_handle();
}

void ComboBox::place_inner_edit() {
    // A box of 100 by 30 at (10, 10) gives an edit box of 76 by 22 at (12, 14), which leaves 22
    // pixels at the right for the arrow.
    const RectF rect = inner_edit_rect();
    inner_edit_.element_move({static_cast<int>(rect.x), static_cast<int>(rect.y),
                              static_cast<int>(rect.width), static_cast<int>(rect.height)});
}

void ComboBox::drop_down() {
    if (open_) return;
    const ElementHandle self = element_handle();
    // Set before painting, so that the arrow points up, and kept until the closed and chosen
    // routines have returned, so that neither they nor another press can open a second list.
    open_ = true;
    combo_paint(Look::hover);
    if (find_element(self)) call_routine(opening_routine_);
    // If the opening routine destroyed the box, no list is shown, and 0 stands for no choice.
    const int index = find_element(self) ? offer_items() : 0;
    if (find_element(self)) call_routine(closed_routine_);
    if (find_element(self)) take_choice(index);
    if (!find_element(self)) return;
    open_ = false;
    combo_paint(Look::hover);
}

int ComboBox::offer_items() const {
    std::vector<std::string> texts;
    // The texts are copied after the opening routine has run, so items that it adds are offered
    // too.
    for (const Item& item : items_)
        texts.push_back(item.text);
    return run_combo_dropdown(*this, texts, std::string(shown_text_));
}

// The items may have changed while the list was open.
void ComboBox::take_choice(int index) {
    // This also covers 0, the result when nothing was chosen, which leaves text and index as they
    // were.
    if (!combo_index_valid(index)) return;
    const ElementHandle self = element_handle();
    shown_text_ = combo_item_text(index);
    current_index_ = index;
    // Text and index are set before the call, so the routine reads the new choice. The edit box is
    // filled after it, so a text that the routine sets with combo_text is the one that stays.
    call_routine(chosen_routine_, index);
    if (find_element(self) && editable()) inner_edit_.edit_box_text(std::string(shown_text_));
}

void ComboBox::combo_restore_look() {
    // Leaving the edit box for the rest of the control keeps the hover look.
    if (element_created() && element_host()->input().hovered != element_handle())
        combo_paint(Look::normal);
}

void ComboBox::combo_paint(Look look) {
    const auto paint = begin_element_paint();
    if (!paint) return;
    const RectF rect = element_bounds();
    // While the list is open, the look that was asked for gives way to hover.
    paint_state_ = open_ ? Look::hover : look;
    draw_combo_frame(paint->graphics, rect, paint_state_ == Look::hover, frame_alpha);
    paint_arrow(paint->graphics, rect, open_);
    // In an editable box the edit box shows the text, and painting it here too would draw it
    // twice.
    if (!editable()) paint_text(paint->graphics, rect);
    end_element_paint(*paint);
}

void ComboBox::paint_text(GpGraphics* graphics, const RectF& rect) const {
    GpFont* font = element_module()->default_font().get();
    // A box 26 high with a font 15 high puts the text at (26 - 15 - 3) / 2 + 3 = 7.
    const float top = (rect.height - font_height(font, graphics) - 3) / 2 + 3;
    const float width = rect.width - 24 + font_side_margins(font);
    draw_text_halo(graphics, {4, top, width, rect.height - 8}, text_to_utf16(shown_text_), font,
                   text_colour_, {string_format_.text_format_handle()});
}

}  // namespace corvanta
