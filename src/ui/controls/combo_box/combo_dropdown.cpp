/*
 * Shows the items of a combo box in a popup window and returns the row that was clicked, or 0 if
 * there was none. run_combo_dropdown measures and places the popup, fills a list view inside it,
 * selects the row with the shown text and then waits in popup.run. The click handler leaves its
 * row in a local variable and posts the message that closes the window. The frame painting is
 * shared with the combo box itself.
 */
#include "ui/controls/combo_box/combo_dropdown.h"

#include "platform/resource.h"
#include "ui/controls/list_view/list_view.h"
#include "ui/controls/popup_window.h"

namespace corvanta {
namespace {

constexpr float frame_cell_width = 20;
constexpr float frame_cell_height = 26;
// The cell is 20 by 26, so this leaves a border of 5 pixels on each side: 5 + 10 + 5 and 5 + 16 +
// 5.
constexpr RectF frame_centre{5, 5, 10, 16};

constexpr int least_row_height = 19;
constexpr int room_around_rows = 6;
constexpr int greatest_height = 130;
constexpr int room_beside_column = 10;
constexpr int dropdown_alpha = 111;
constexpr Argb current_text_colour = rgb_to_argb(RGB(255, 255, 255));
constexpr Argb current_back_colour = rgb_to_argb(RGB(0x00, 0x60, 0xC0), 190);

int height_for(const UiElement& combo, std::ptrdiff_t rows) {
    // A list without rows opens at the full height.
    if (rows == 0) return greatest_height;
    // A taller font must not bring a scroll bar to a list of a few rows.
    const int row_height = std::max(
        least_row_height, listview_text_row_height(combo.element_module()->default_font().get(),
                                                   combo.element_graphics()));
    // With rows of 19 pixels, three rows need 3 * 19 + 6 = 63, while seven would need 139 and are
    // held to 130. The limit is applied before the cast, so a long list cannot overflow the int.
    return static_cast<int>(
        std::min<std::ptrdiff_t>(rows * row_height + room_around_rows, greatest_height));
}

POINT place_at_combo(const UiElement& combo, int height) {
    RECT window{};
    GetWindowRect(combo.element_host_window(), &window);
    const LONG top = window.top + combo.element_top();
    const LONG bottom = top + combo.element_height();
    // The list opens downwards unless it would pass the bottom edge. For a box from 700 to 726 and
    // a list of 130, the top is then 700 - 130 = 570 in place of 726.
    return {window.left + combo.element_left(),
            passes_bottom_edge(bottom + height) ? top - height : bottom};
}

void dropdown_background_paint(HWND, GpGraphics* graphics, int width, int height) {
    GdipGraphicsClear(graphics, transparent);
    draw_combo_frame(graphics, make_rectf(0, 0, width, height), true);
}

void create_list(ListView& list, HWND window, SIZE size, std::span<const std::string> texts) {
    // One pixel on each side stays free for the frame that the popup's background paints.
    list.listview_create(window, make_rectf(1, 1, size.cx - 2, size.cy - 2),
                         {.hide_header = true,
                          .grid_lines = GridLines::none,
                          .hover_text_colour = current_text_colour,
                          .selected_text_colour = current_text_colour,
                          .hover_back_colour = current_back_colour,
                          .selected_back_colour = current_back_colour,
                          .back_colour = 0x00FFFFFF,
                          .border = BorderStyle::none});
    const ListViewBatch batch(list);
    list.listview_hot_track(true);
    // At a width of 100 the column gets 90 of the list's 98 pixels.
    list.listview_insert_column("", {.width = size.cx - room_beside_column});
    for (const std::string& text : texts)
        list.listview_add_row(text, {.redraw = true});
}

void select_text(ListView& list, std::string_view text) {
    // An empty text, or one that was typed and matches no item, leaves the list without a
    // selection from here.
    const int row = text.empty() ? 0 : list.listview_find_text(text);
    if (row == 0) return;
    list.listview_current_row(row);
    list.listview_ensure_visible(row);
}

}  // namespace

void draw_combo_frame(GpGraphics* graphics, const RectF& rect, bool highlighted, int alpha) {
    static const Bitmap frames = load_image_from_bytes(resource_bytes("combo_frame_image"));
    const RectF cell{highlighted ? frame_cell_width : 0, 0, frame_cell_width, frame_cell_height};
    draw_nine_slice(graphics, clone_bitmap_area(frames.get(), cell).get(), rect, frame_centre,
                    alpha);
}

int run_combo_dropdown(const UiElement& combo, std::span<const std::string> item_texts,
                       std::string_view shown_text) {
    const SIZE size{combo.element_width(), height_for(combo, std::ssize(item_texts))};
    PopupWindow popup(*combo.element_module(), PopupKind::dropdown, combo.element_host_window(),
                      "Zu_DirectUI_Combox",
                      floating_window_options(place_at_combo(combo, size.cy), size));
    // Without a popup the result is the same as for a list closed without a choice.
    if (!popup.attach_floating(dropdown_alpha, {}, dropdown_background_paint)) return 0;
    const HWND window = popup.window();

    int dropdown_choice = 0;
    // Declared after the popup, so the list is destroyed before it.
    ListView list;
    create_list(list, window, size, item_texts);
    const auto dropdown_row_clicked = [&](const ListViewEvent& click) {
        // The row is stored before the close is posted, and posting lets the click finish while
        // the list still exists. The handler refers to locals of this function, so it must not be
        // called after the function returns.
        dropdown_choice = click.row;
        PostMessageW(window, WM_CLOSE, 0, 0);
    };
    list.listview_set_click_handler(dropdown_row_clicked);
    select_text(list, shown_text);

    ShowWindow(window, SW_SHOWNORMAL);
    popup.host().host_set_focus_element(list.element_handle());
    popup.run();
    return dropdown_choice;
}

}  // namespace corvanta
