// What the operations of a list view take, and what its routines are told.
#pragma once

#include <functional>
#include <optional>

#include "ui/controls/image_list.h"
#include "ui/core/drawing.h"
#include "ui/core/events.h"
#include "ui/core/ui_module.h"

namespace corvanta {

// Only the report has a header, further columns and check boxes.
enum class ListViewKind { report = 0, icon_grid = 1, list = 2 };

enum class GridLines { none = 0, rows = 1, columns = 2, both = 3 };

enum class RowState { normal = 0, hover = 1, selected = 4 };

struct ListViewOptions {
    ListViewKind view_kind = ListViewKind::report;
    bool hide_header = false;
    std::optional<GridLines> grid_lines;  // both in a report, else none
    bool single_select = true;
    bool check_boxes = false;
    Argb text_colour = default_text_colour;
    Argb hover_text_colour = 0;     // 0: the row's own
    Argb selected_text_colour = 0;  // 0: the row's own
    Argb hover_back_colour = 0;     // 0: a tint of the host's colour
    Argb selected_back_colour = 0;  // 0: a stronger tint
    Argb back_colour = 0xD2FFFFFF;
    Argb header_text_colour = 0;  // 0: the default text colour
    FontChoice font;
    BorderStyle border{0x50000000};
    bool visible = true;
};

// What is left out stays as it is.
struct ListImageLists {
    std::optional<HIMAGELIST> image_list;  // only kept
    std::optional<HIMAGELIST> header_image_list;
    std::optional<HIMAGELIST> row_image_list;
};

struct ListColumnOptions {
    int position = 0;  // 0 appends
    int width = 50;
    StringAlignment alignment = StringAlignmentNear;  // a list's very first column is always near
    int icon = no_image;
};

struct ListRowOptions {
    std::optional<int> position;  // appends when empty
    int icon = no_image;
    int value = 0;
    int indent = 0;                   // in widths of a row icon
    std::optional<Argb> text_colour;  // the list's when empty
    bool redraw = false;
};

inline constexpr int every_column = -1;

struct ListSearch {
    int start = 1;
    bool exact = true;  // otherwise a cell matches that contains the text
    int column = 1;     // or `every_column`
};

struct ListHit {
    int row = 0;
    int column = 1;
};

struct ListViewEvent {
    ElementHandle parent;  // none for a top-level list
    ElementHandle element;
    int row;
    bool checked;  // for the check routine: the row's new mark
};

using ListViewRoutine = std::function<void(const ListViewEvent&)>;

}  // namespace corvanta
