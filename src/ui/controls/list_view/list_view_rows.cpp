#include <algorithm>

#include "platform/text.h"
#include "ui/controls/list_view/list_view.h"

namespace corvanta {

bool ListView::listview_index_valid(std::optional<int> row, std::optional<int> column) const {
    return (!row || has_row(*row)) && (!column || has_column(*column));
}

int ListView::listview_add_row(std::string_view text, const ListRowOptions& options) {
    const int end = listview_row_count() + 1;
    const int row = options.position.value_or(end);
    if (columns_.empty() || row < 1 || row > end) return 0;

    ListViewRow record{.cells = std::vector<Cell>(columns_.size()),
                       .value = options.value,
                       .indent = options.indent,
                       .text_colour = options.text_colour.value_or(options_.text_colour)};
    record.cells.front() = {std::string(text), options.icon};
    if (row == end) {
        rows_.push_back(std::move(record));
    } else {
        shift_rows([&] {
            rows_.insert(rows_.begin() + (row - 1), std::move(record));
            for (int& selected : selection_) {
                if (selected >= row) ++selected;
            }
        });
        if (row <= listview_last_visible()) body_stale_ = true;
    }
    fit_content();
    notify_content_later();
    if (options.redraw && in_view(row)) notify_row(row, RowChange::inserted);
    return row;
}

bool ListView::listview_delete_row(int row) {
    if (!has_row(row)) return false;
    shift_rows([&] {
        std::erase(selection_, row);
        for (int& selected : selection_) {
            if (selected > row) --selected;
        }
        rows_.erase(rows_.begin() + (row - 1));
    });
    fit_content();

    const ElementHandle self = element_handle();
    notify({LISTVIEW_MSG_CONTENT_CHANGED});
    if (find_element(self)) notify_row(row, RowChange::deleted);
    return true;
}

// The current row and the hovered row keep their numbers. A highlight that moved away with its row
// could never be taken back.
void ListView::shift_rows(const std::function<void()>& shift) {
    const auto exchange_state = [this](int row, RowState state) {
        if (!has_row(row) || listview_selection_index(row) != 0) return RowState::normal;
        return std::exchange(rows_[row - 1].state, state);
    };
    const RowState current = exchange_state(current_row_, RowState::normal);
    const RowState hovered = exchange_state(hover_.row, RowState::normal);
    shift();
    exchange_state(hover_.row, hovered);
    exchange_state(current_row_, current);
}

void ListView::listview_clear() {
    rows_ = std::vector<ListViewRow>();
    selection_.clear();
    current_row_ = hover_.row = 0;
    scroll_ = {};
    fit_content();
    notify({LISTVIEW_MSG_CLEARED});
}

// Cells

std::string ListView::listview_get_cell_text(int row, int column) const {
    return listview_index_valid(row, column) ? rows_[row - 1].cells[column - 1].text : "";
}

void ListView::listview_set_cell_text(int row, int column, std::string_view text, bool redraw) {
    if (!listview_index_valid(row, column)) return;
    rows_[row - 1].cells[column - 1].text = text;
    if (redraw && in_view(row)) notify_row(row);
}

int ListView::listview_cell_icon(int row, int column) const {
    return listview_index_valid(row, column) ? rows_[row - 1].cells[column - 1].icon : 0;
}

bool ListView::listview_set_cell_icon(int row, int column, int icon, bool redraw) {
    if (!listview_index_valid(row, column)) return false;
    rows_[row - 1].cells[column - 1].icon = icon;
    if (redraw && in_view(row)) notify_row(row);
    return true;
}

int ListView::listview_row_value(int row) const {
    return has_row(row) ? rows_[row - 1].value : 0;
}

bool ListView::listview_set_row_value(int row, int value) {
    if (!has_row(row)) return false;
    rows_[row - 1].value = value;
    return true;
}

void ListView::listview_set_row_colour(int row, Argb colour, bool redraw) {
    if (!has_row(row)) return;
    rows_[row - 1].text_colour = colour;
    if (redraw && in_view(row)) notify_row(row);
}

bool ListView::listview_row_checked(int row) const {
    return has_row(row) && rows_[row - 1].checked;
}

bool ListView::listview_set_row_checked(int row, bool checked) {
    if (!has_row(row)) return false;
    if (std::exchange(rows_[row - 1].checked, checked) != checked) notify_row(row);
    return checked;
}

// Searching

int ListView::listview_find_text(std::string_view text, const ListSearch& search) const {
    const bool all_cells = search.column == every_column && report();
    const int column = search.column == every_column ? 1 : search.column;
    if (!has_column(column)) return 0;

    const auto matches = [&](const Cell& cell) {
        return search.exact ? cell.text == text : contains_text(cell.text, text);
    };
    for (int row = std::max(search.start, 1); has_row(row); ++row) {
        const std::vector<Cell>& cells = rows_[row - 1].cells;
        if (all_cells ? std::ranges::any_of(cells, matches) : matches(cells[column - 1]))
            return row;
    }
    return 0;
}

int ListView::listview_find_value(int value, int start) const {
    for (int row = std::max(start, 1); has_row(row); ++row) {
        if (rows_[row - 1].value == value) return row;
    }
    return 0;
}

std::vector<std::byte> ListView::listview_blank_block(bool skip) const {
    constexpr std::size_t row_bytes = 36;
    constexpr std::size_t further_cell_bytes = 8;
    if (skip || !report() || columns_.empty()) return {};
    return std::vector<std::byte>(rows_.size() *
                                  (row_bytes + further_cell_bytes * (columns_.size() - 1)));
}

// The current row and the selection

int ListView::listview_current_row(int row) {
    if (!selection_.empty()) body_stale_ = true;
    clear_selection();
    const int current = has_row(row) ? row : 0;
    const int previous = std::exchange(current_row_, current);
    listview_row_display_state(previous, RowState::normal);
    listview_row_display_state(current, RowState::selected);

    const ElementHandle self = element_handle();
    if (previous != current && (in_view(previous) || body_stale_)) notify_row(previous);
    if (find_element(self) && (in_view(current) || body_stale_)) notify_row(current);
    return current;
}

RowState ListView::listview_row_display_state(int row) const {
    return has_row(row) ? rows_[row - 1].state : RowState::normal;
}

void ListView::listview_row_display_state(int row, RowState state) {
    if (has_row(row)) rows_[row - 1].state = state;
}

bool ListView::listview_row_selected(int row) const {
    return listview_row_display_state(row) == RowState::selected;
}

int ListView::listview_selection_index(int row) const {
    const auto found = std::ranges::find(selection_, row);
    return found == selection_.end() ? 0 : static_cast<int>(found - selection_.begin()) + 1;
}

bool ListView::listview_select_row(int row) {
    if (!has_row(row) || options_.single_select) return false;
    if (listview_selection_index(row) != 0) return true;
    selection_.push_back(row);
    rows_[row - 1].state = RowState::selected;
    if (in_view(row)) notify_row(row);
    return true;
}

bool ListView::listview_deselect_row(int row) {
    if (!has_row(row)) return false;
    if (std::erase(selection_, row) == 0) return true;
    rows_[row - 1].state = RowState::normal;
    if (in_view(row)) notify_row(row);
    return true;
}

// Paints nothing.
void ListView::clear_selection() {
    for (const int row : std::exchange(selection_, {})) {
        rows_[row - 1].state = RowState::normal;
    }
}

}  // namespace corvanta
