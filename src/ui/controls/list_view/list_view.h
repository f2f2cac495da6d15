// The table: rows of text cells under titled columns, with check boxes, icons, selection and two
// scroll bars. Rows and columns count from 1 and 0 is none; an operation on one that does not exist
// changes nothing and answers 0, false or an empty text.
//
// Only the rows in view are drawn, so appending, setting a cell and scrolling cost the same in a
// list of any length. To add many rows without painting each, see `ListViewBatch` below.
//
// The source is split by subject: list_view (creation, columns, notifications), list_view_rows,
// list_view_input, list_view_layout and list_view_painting.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/controls/list_view/list_view_options.h"
#include "ui/controls/scroll_bar.h"
#include "ui/core/element.h"
#include "ui/core/text_format.h"

namespace corvanta {

// The events by which the operations have their changes painted.
inline constexpr UINT LISTVIEW_MSG_ROW = 0x1006;  // wparam `RowChange`, lparam the row
inline constexpr UINT LISTVIEW_MSG_CLEARED = 0x1009;
inline constexpr UINT LISTVIEW_MSG_SCROLL_TO = 0x1013;  // lparam the vertical position
inline constexpr UINT LISTVIEW_MSG_CONTENT_CHANGED = 0x1014;
inline constexpr UINT LISTVIEW_MSG_COLUMNS_CHANGED = 0x101A;  // lparam 1: the rows too

enum class RowChange { changed = 0, inserted = 1, deleted = 2 };

// Of the rows of a report or a list without icons.
int listview_text_row_height(GpFont* font, GpGraphics* graphics);

class ListView : public UiElement {
public:
    ~ListView() override { element_destroy(); }

    // Destroying the element takes its rows and columns with it.
    ElementHandle listview_create(const ElementTarget& target, const RectF& rect,
                                  const ListViewOptions& options = {});
    // Icons that are higher than the text make the rows or the header higher. Paints nothing.
    void listview_set_image_lists(const ListImageLists& lists);

    // Columns

    int listview_column_count() const { return static_cast<int>(columns_.size()); }
    // Gives the new column's position.
    int listview_insert_column(std::string_view title, const ListColumnOptions& options = {});
    bool listview_delete_column(int column);
    std::string listview_column_title(int column) const;
    void listview_set_column_title(int column, std::string_view title);
    int listview_column_width(int column) const;
    bool listview_set_column_width(int column, int width);
    int listview_column_icon(int column) const;
    bool listview_set_column_icon(int column, int icon);

    // Rows and cells

    int listview_row_count() const { return static_cast<int>(rows_.size()); }
    bool listview_index_valid(std::optional<int> row, std::optional<int> column = {}) const;
    // `text` is that of the first cell. Gives the new row; a list without columns takes none.
    int listview_add_row(std::string_view text = {}, const ListRowOptions& options = {});
    // The selection moves with its rows; the current row keeps its number and its highlight.
    bool listview_delete_row(int row);
    void listview_clear();

    std::string listview_get_cell_text(int row, int column = 1) const;
    void listview_set_cell_text(int row, int column, std::string_view text, bool redraw = true);
    int listview_cell_icon(int row, int column) const;
    bool listview_set_cell_icon(int row, int column, int icon, bool redraw = false);
    int listview_row_value(int row) const;
    bool listview_set_row_value(int row, int value);
    void listview_set_row_colour(int row, Argb colour, bool redraw = true);
    bool listview_row_checked(int row) const;
    // Gives the row's mark. The check routine is for the mouse alone.
    bool listview_set_row_checked(int row, bool checked);

    int listview_find_text(std::string_view text, const ListSearch& search = {}) const;
    int listview_find_value(int value, int start = 1) const;
    // Zeroed room for the rows of a report; empty in the other views and with `skip`.
    std::vector<std::byte> listview_blank_block(bool skip = false) const;

    // The current row and the selection

    int listview_current_row() const { return current_row_; }
    // Selects that row alone, without scrolling, and gives the current row.
    int listview_current_row(int row);
    RowState listview_row_display_state(int row) const;
    void listview_row_display_state(int row, RowState state);
    bool listview_row_selected(int row) const;
    bool listview_single_select() const { return options_.single_select; }
    void listview_single_select(bool single) { options_.single_select = single; }
    // While it is on, the row under the mouse becomes the current row.
    bool listview_hot_track() const { return hot_tracking_; }
    void listview_hot_track(bool track) { hot_tracking_ = track; }

    // Only multiple selection fills this list. It is in the order of selecting.
    std::vector<int> listview_selection() const { return selection_; }
    int listview_selection_count() const { return static_cast<int>(selection_.size()); }
    int listview_selection_index(int row) const;
    bool listview_select_row(int row);
    bool listview_deselect_row(int row);

    // User routines

    // The first two run when the button is released over the current row, which can be 0.
    void listview_set_click_handler(ListViewRoutine routine) { routines_.click = routine; }
    void listview_set_right_click_handler(ListViewRoutine routine) {
        routines_.right_click = routine;
    }
    // Runs before the selection changes.
    void listview_set_press_handler(ListViewRoutine routine) { routines_.press = routine; }
    void listview_set_check_handler(ListViewRoutine routine) { routines_.check = routine; }

    // Scrolling and geometry

    // Brings a row that is out of view to the bottom edge, or as near to it as the list allows.
    bool listview_ensure_visible(int row);
    // Positions are the pixels scrolled out of view, kept within the content.
    void listview_set_scroll_x(int position);
    void listview_set_scroll_y(int position);

    // The range is that of the view: it can name rows that do not exist.
    int listview_first_visible() const { return listview_row_at_y(scroll_.y); }
    int listview_last_visible() const;
    // From the corner of the area where the rows show, before the horizontal scroll.
    RectF listview_row_rect(int row) const;
    // The first row of the line that lies `y` pixels below the top of the content.
    int listview_row_at_y(int y) const;
    // The point is in the window's coordinates.
    ListHit listview_hit_test(int x, int y) const;

protected:
    LRESULT element_proc(const Message& message) override { return listview_event_proc(message); }

    // Any answer but `not_handled` ends the event procedure.
    virtual LRESULT listview_event_hook(const Message&) { return not_handled; }
    // Whether the key is one that a list could use; the list itself has no keyboard navigation.
    virtual bool listview_on_key(WPARAM key, LPARAM lparam);
    virtual void listview_layout_hook(RectF& /*inner*/, RectF& /*header*/, RectF& /*body*/) {}

private:
    friend class ListViewBatch;

    struct ListViewColumn {
        std::string title;
        StringAlignment alignment;
        int width;
        int icon;
    };

    struct Cell {
        std::string text;
        int icon = no_image;
    };

    struct ListViewRow {
        std::vector<Cell> cells;  // one to a column, always
        RowState state = RowState::normal;
        int value = 0;
        int indent = 0;
        Argb text_colour = 0;
        bool checked = false;
    };

    // The rectangles are in the element's own coordinates.
    struct Layout {
        RectF inner;
        RectF header;
        RectF body;
        RectF view;  // the body without the scroll bars
        int row_height = 0;
        int cell_width = 0;
        int cells_per_line = 1;  // more only in the icon grid
        int content_width = 0;
        POINT scroll_range{};
    };

    struct Routines {
        ListViewRoutine click, right_click, press, check;
    };

    // list_view.cpp
    LRESULT listview_event_proc(const Message& message);
    void on_create();
    void on_destroy();
    void on_resized();
    void notify(const Message& message);
    void notify_row(int row, RowChange change = RowChange::changed);
    void notify_content_later();
    void on_notification(const Message& message);
    void columns_changed(bool rows_too);
    bool report() const { return options_.view_kind == ListViewKind::report; }
    bool icon_grid() const { return options_.view_kind == ListViewKind::icon_grid; }
    bool has_row(int row) const { return row >= 1 && row <= listview_row_count(); }
    bool has_column(int column) const { return column >= 1 && column <= listview_column_count(); }

    // list_view_rows.cpp
    void shift_rows(const std::function<void()>& shift);
    void clear_selection();

    // list_view_input.cpp
    bool listview_raise_event(ListViewRoutine routine, int row, bool checked = false);
    ListHit hit_under(const Message& mouse) const;
    bool on_check_box(int row, const Message& mouse) const;
    void on_mouse_move(const Message& mouse);
    void track_row(int row);
    void hover_over(const ListHit& hit);
    void end_hover();
    void on_press(const Message& mouse);
    void toggle_check(int row);
    void toggle_selection(int row);
    void select_range_to(int row);
    void select_alone(int row);
    void on_release(const Message& mouse);
    void on_wheel(const Message& wheel);
    // Answers whether the list is still there.
    bool show_state(int row, RowState state);

    // list_view_layout.cpp
    void listview_layout();
    void fit_content();
    // These three answer whether the list is still there.
    bool listview_create_scrollbars();
    bool listview_place_scrollbars();
    bool update_scroll_bars();
    int columns_width() const;
    bool in_view(int row) const;
    RectF first_cell_rect(int row) const;
    RectF check_box_rect(int row) const;

    // list_view_painting.cpp
    void repaint();
    void listview_paint_background();
    void listview_paint_header();
    void listview_render_body();
    void listview_paint_all();
    void listview_repaint_row(int row);
    void listview_repaint_rows_from(int row);
    bool ready_for_partial_paint();
    void listview_paint_row(int row);
    void draw_report_row(int row, Argb colour);
    void draw_icon_row(int row, const RectF& face, Argb colour);
    void draw_grid_lines(const RectF& row_rect);
    void draw_focus_frame(int row);
    void draw_cell(GpGraphics* graphics, const RectF& area, std::string_view text, GpImage* icon,
                   StringAlignment alignment, Argb colour);
    void present(const RectF& area);

    ListViewOptions options_;
    Font font_;
    TextFormat string_format_;
    HIMAGELIST image_list_ = nullptr;
    HIMAGELIST header_image_list_ = nullptr;
    HIMAGELIST row_image_list_ = nullptr;
    Routines routines_;

    std::vector<ListViewColumn> columns_;
    std::vector<ListViewRow> rows_;
    std::vector<int> selection_;
    int current_row_ = 0;
    ListHit hover_;
    bool hot_tracking_ = false;

    // Every operation keeps these two right at once; the bars and the images follow when painted.
    Layout layout_;
    POINT scroll_{};
    ScrollBar h_scroll_bar_;
    ScrollBar v_scroll_bar_;

    Canvas background_image_;
    Canvas header_image_;
    Canvas body_image_;
    bool header_stale_ = false;
    bool body_stale_ = false;  // more has changed than the painting of single rows can mend
    int batches_ = 0;
};

// While one of these lives, the operations of the list change it but paint nothing and post
// nothing, however often messages are pumped. `element_redraw` shows everything so far, scroll bars
// included, and the end of the batch shows the rest. The user can still scroll.
//
//     const ListViewBatch batch(list);
//     for (const auto& record : records) {
//         list.listview_ensure_visible(list.listview_add_row(record));
//         if (paint_is_due()) list.element_redraw();
//         process_messages();
//     }
//
// Batches nest, and the list may be destroyed during one.
class [[nodiscard]] ListViewBatch {
public:
    explicit ListViewBatch(ListView& list);
    ListViewBatch(const ListViewBatch&) = delete;
    ListViewBatch& operator=(const ListViewBatch&) = delete;
    ~ListViewBatch();

private:
    ElementHandle list_;
};

}  // namespace corvanta
