#include "ui/controls/list_view/list_view.h"

namespace corvanta {

ElementHandle ListView::listview_create(const ElementTarget& target, const RectF& rect,
                                        const ListViewOptions& options) {
    if (element_created()) return element_handle();
    const UiModule* const ui_module = target.ui_module();
    if (!ui_module) return ElementHandle::none;

    options_ = options;
    options_.hide_header = options.hide_header || !report();
    options_.check_boxes = options.check_boxes && report();
    options_.grid_lines = options.grid_lines.value_or(report() ? GridLines::both : GridLines::none);
    font_ = ui_module->create_font_or_default(options.font);
    string_format_.text_format_create(StringFormatFlagsNoWrap |
                                      StringFormatFlagsMeasureTrailingSpaces);
    string_format_.text_format_trimming(StringTrimmingEllipsisCharacter);
    string_format_.text_format_hotkey_prefix(HotkeyPrefixNone);
    return element_create(target, whole_pixels(rect), ElementType::list_view,
                          {.visible = options.visible});
}

void ListView::listview_set_image_lists(const ListImageLists& lists) {
    image_list_ = lists.image_list.value_or(image_list_);
    header_image_list_ = lists.header_image_list.value_or(header_image_list_);
    row_image_list_ = lists.row_image_list.value_or(row_image_list_);
    listview_layout();
    listview_place_scrollbars();
}

// Events

LRESULT ListView::listview_event_proc(const Message& message) {
    const ElementHandle self = element_handle();
    const LRESULT answer = listview_event_hook(message);
    if (answer != not_handled || !find_element(self)) return answer;
    switch (message.id) {
    case WM_CREATE: on_create(); break;
    case WM_DESTROY: on_destroy(); break;
    case WM_PAINT: repaint(); break;
    case WM_MOUSEMOVE: on_mouse_move(message); break;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN: on_press(message); break;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP: on_release(message); break;
    case WM_MOUSEWHEEL: on_wheel(message); break;
    case WM_KEYDOWN: listview_on_key(message.wparam, message.lparam); break;
    case EVENT_MOUSE_LEAVE: end_hover(); break;
    case EVENT_FOCUS_GAINED:
    case EVENT_FOCUS_LOST: listview_repaint_row(current_row_); break;
    case EVENT_RESIZED: on_resized(); break;
    case EVENT_ALPHA_CHANGED:
        h_scroll_bar_.element_alpha(static_cast<int>(message.lparam));
        if (find_element(self)) v_scroll_bar_.element_alpha(static_cast<int>(message.lparam));
        break;
    // The host's colour, which tints the selection, may have changed.
    case EVENT_WINDOW_REPAINT:
        options_.single_select ? listview_repaint_row(current_row_) : repaint();
        break;
    case LISTVIEW_MSG_ROW:
    case LISTVIEW_MSG_CLEARED:
    case LISTVIEW_MSG_SCROLL_TO:
    case LISTVIEW_MSG_CONTENT_CHANGED:
    case LISTVIEW_MSG_COLUMNS_CHANGED: on_notification(message); break;
    }
    return not_handled;
}

void ListView::on_create() {
    if (listview_create_scrollbars()) on_resized();
}

// WM_PAINT follows.
void ListView::on_resized() {
    listview_layout();
    listview_paint_background();
}

void ListView::on_destroy() {
    columns_.clear();
    rows_ = std::vector<ListViewRow>();
    selection_.clear();
    current_row_ = hover_.row = 0;
    layout_ = {};
    scroll_ = {};
    background_image_ = {};
    header_image_ = {};
    body_image_ = {};
    font_.reset();
    string_format_.text_format_free();
    batches_ = 0;
}

// Notifications

void ListView::notify(const Message& message) {
    if (batches_ > 0) {
        body_stale_ = true;
    } else {
        element_send_event(message);
    }
}

void ListView::notify_row(int row, RowChange change) {
    notify({LISTVIEW_MSG_ROW, static_cast<WPARAM>(change), row});
}

// One at a time: Windows drops what is posted to a queue that holds 10,000 messages.
void ListView::notify_content_later() {
    if (batches_ > 0) {
        body_stale_ = true;
    } else {
        element_post_event_once({LISTVIEW_MSG_CONTENT_CHANGED});
    }
}

void ListView::on_notification(const Message& message) {
    // It was posted before the batch began.
    if (batches_ > 0) {
        body_stale_ = true;
        return;
    }
    const int number = static_cast<int>(message.lparam);
    switch (message.id) {
    case LISTVIEW_MSG_ROW:
        if (message.wparam == static_cast<WPARAM>(RowChange::changed)) {
            listview_repaint_row(number);
        } else {
            listview_repaint_rows_from(number);
        }
        break;
    case LISTVIEW_MSG_SCROLL_TO: listview_set_scroll_y(number); break;
    case LISTVIEW_MSG_CONTENT_CHANGED:
        if (body_stale_) return repaint();
        update_scroll_bars();
        break;
    default: repaint();
    }
}

ListViewBatch::ListViewBatch(ListView& list) : list_(list.element_handle()) {
    if (list.element_created()) ++list.batches_;
}

ListViewBatch::~ListViewBatch() {
    ListView* const list = find_element_as<ListView>(list_);
    if (list && --list->batches_ == 0 && list->body_stale_) list->element_redraw();
}

// Columns

void ListView::columns_changed(bool rows_too) {
    header_stale_ = true;
    fit_content();
    notify({LISTVIEW_MSG_COLUMNS_CHANGED, 0, rows_too});
}

int ListView::listview_insert_column(std::string_view title, const ListColumnOptions& options) {
    const int end = listview_column_count() + 1;
    const int position = options.position == 0 ? end : options.position;
    if (position < 1 || position > end) return 0;

    const StringAlignment alignment = columns_.empty() ? StringAlignmentNear : options.alignment;
    columns_.insert(columns_.begin() + (position - 1),
                    {std::string(title), alignment, options.width, options.icon});
    for (ListViewRow& row : rows_) {
        row.cells.insert(row.cells.begin() + (position - 1), {.icon = 0});
    }
    columns_changed(true);
    return position;
}

bool ListView::listview_delete_column(int column) {
    if (!has_column(column)) return false;
    columns_.erase(columns_.begin() + (column - 1));
    for (ListViewRow& row : rows_) {
        row.cells.erase(row.cells.begin() + (column - 1));
    }
    columns_changed(true);
    return true;
}

std::string ListView::listview_column_title(int column) const {
    return has_column(column) ? columns_[column - 1].title : std::string();
}

void ListView::listview_set_column_title(int column, std::string_view title) {
    if (!has_column(column)) return;
    columns_[column - 1].title = title;
    columns_changed(false);
}

int ListView::listview_column_width(int column) const {
    return has_column(column) ? columns_[column - 1].width : 0;
}

bool ListView::listview_set_column_width(int column, int width) {
    if (!has_column(column)) return false;
    columns_[column - 1].width = width;
    fit_content();
    header_stale_ = body_stale_ = true;
    if (batches_ == 0) element_post_event({LISTVIEW_MSG_COLUMNS_CHANGED, 0, 1});
    return true;
}

int ListView::listview_column_icon(int column) const {
    return has_column(column) ? columns_[column - 1].icon : 0;
}

bool ListView::listview_set_column_icon(int column, int icon) {
    if (!has_column(column)) return false;
    columns_[column - 1].icon = icon;
    columns_changed(false);
    return true;
}

}  // namespace corvanta
