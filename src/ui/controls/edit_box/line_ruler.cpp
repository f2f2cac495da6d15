#include "ui/controls/edit_box/line_ruler.h"

#include <algorithm>
#include <ranges>

#include "ui/core/drawing.h"
#include "ui/core/text_drawing.h"

namespace corvanta {

LineRuler::LineRuler(const TextBuffer& buffer, int line, const TextTools& tools, PointF corner)
    : tools_(tools),
      text_(buffer.text_buffer_display_text(line)),
      column_units_(text_.empty() ? 1 : buffer.text_buffer_column_units()) {
    if (text_.empty()) text_ = L" ";

    // A layout without width and height is unbounded.
    const int length = static_cast<int>(text_.size());
    RectF layout{corner.X, corner.Y + buffer.text_buffer_line_rect(line).y};
    rows_.push_back({0, length, layout});
    for (const int wrap : buffer.text_buffer_line_wraps(line)) {
        layout.y += buffer.text_buffer_line_height();
        rows_.back().end = wrap;
        rows_.push_back({wrap, length, layout});
    }
}

int LineRuler::columns() const {
    return static_cast<int>(text_.size()) / column_units_;
}

std::wstring_view LineRuler::text_of(const Row& row) const {
    return std::wstring_view(text_).substr(row.first, row.end - row.first);
}

// What cannot be measured lies at the start of its row.
RectF LineRuler::box_of(const Row& row, int first, int end) const {
    const RectF row_start{row.layout.x, row.layout.y, 1, 0};
    if (first < row.first) return row_start;
    const auto box = measure_char_ranges(tools_.graphics, text_of(row), tools_.font, tools_.format,
                                         first - row.first, end - first, row.layout);
    return box && !box->empty() ? *box : row_start;
}

PointF LineRuler::edge(int column) const {
    const int unit = std::min(column, columns()) * column_units_;
    const Row& row = *std::ranges::lower_bound(rows_, unit, {}, &Row::end);
    return {box_of(row, unit - 1, unit).right(), row.layout.y};
}

int LineRuler::char_index_at_point(float x, float y) const {
    const Row* row = &rows_.front();
    while (row != &rows_.back() && row[1].layout.y <= y)
        ++row;

    const auto units = std::views::iota(row->first, row->end);
    const auto nearest = std::ranges::partition_point(units, [&](int unit) {
        const RectF box = box_of(*row, unit, unit + 1);
        return box.x + box.width / 2 < x;
    });
    return (row->first + static_cast<int>(nearest - units.begin()) + column_units_ / 2) /
           column_units_;
}

std::vector<RectF> LineRuler::boxes(int first, int end) const {
    std::vector<RectF> found;
    for (const Row& row : rows_) {
        const int first_unit = std::max(first * column_units_, row.first);
        const int end_unit = std::min(end * column_units_, row.end);
        if (first_unit < end_unit) found.push_back(box_of(row, first_unit, end_unit));
    }
    return found;
}

void LineRuler::draw(Argb colour) const {
    const Brush brush = solid_brush(colour);
    const RectF clip = visible_clip_bounds(tools_.graphics);
    const float height = font_height(tools_.font, tools_.graphics);
    for (const Row& row : rows_) {
        if (row.layout.y >= clip.bottom() || row.layout.y + height <= clip.y) continue;
        const GpRectF layout = to_gdiplus(row.layout);
        GdipDrawString(tools_.graphics, text_of(row).data(), row.end - row.first, tools_.font,
                       &layout, tools_.format, brush.get());
    }
}

}  // namespace corvanta
