// Where the characters of one line of a text buffer are drawn, in one row or wrapped into several.
#pragma once

#include <string>
#include <vector>

#include "ui/controls/edit_box/text_buffer.h"
#include "ui/core/colour.h"

namespace corvanta {

class LineRuler {
public:
    // `corner` is where the first line of the text begins, in the coordinates that all else uses.
    LineRuler(const TextBuffer& buffer, int line, const TextTools& tools, PointF corner);

    // An empty line has the one column of the blank that stands in for it.
    int columns() const;
    // The top of the place before the column: the right edge of the character before that.
    PointF edge(int column) const;
    int char_index_at_point(float x, float y) const;
    // The boxes, one to a row, that the characters from `first` to before `end` fill.
    std::vector<RectF> boxes(int first, int end) const;
    void draw(Argb colour) const;

private:
    // `first` and `end` count code units of the line's display text.
    struct Row {
        int first;
        int end;
        RectF layout;
    };

    std::wstring_view text_of(const Row& row) const;
    RectF box_of(const Row& row, int first, int end) const;

    TextTools tools_;
    std::wstring text_;
    int column_units_;
    std::vector<Row> rows_;
};

}  // namespace corvanta
