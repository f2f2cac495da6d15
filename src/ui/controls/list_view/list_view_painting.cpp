// The list paints from three images: its background, its header, and the rows in view. A change
// redraws a part of one of them, and `present` composes an area of all three into the element.

#include <algorithm>

#include "platform/text.h"
#include "ui/controls/check_box.h"
#include "ui/controls/icon_bitmap.h"
#include "ui/controls/list_view/list_view.h"
#include "ui/core/host_window.h"
#include "ui/core/text_drawing.h"

namespace corvanta {
namespace {

constexpr Argb inner_border_colour = 0x33FFFFFF;
constexpr Argb header_top_colour = 0xCCFFFFFF;
constexpr Argb header_bottom_colour = 0x99FFFFFF;
constexpr Argb line_colour = 0x33000000;
constexpr int hover_alpha = 51;
constexpr int selected_alpha = 102;

struct RowColours {
    Argb back;
    Argb text;
};

Argb colour_or(Argb colour, Argb fallback) {
    return colour != 0 ? colour : fallback;
}

RowColours row_colours(RowState state, Argb text, const ListViewOptions& options, COLORREF host) {
    switch (state) {
    case RowState::normal: return {transparent, text};
    case RowState::hover:
        return {colour_or(options.hover_back_colour, rgb_to_argb(host, hover_alpha)),
                colour_or(options.hover_text_colour, text)};
    case RowState::selected:
        return {colour_or(options.selected_back_colour, rgb_to_argb(host, selected_alpha)),
                colour_or(options.selected_text_colour, text)};
    }
    return {host, text};
}

bool shows(GridLines lines, GridLines kind) {
    return lines == kind || lines == GridLines::both;
}

Bitmap list_icon(HIMAGELIST list, int index) {
    if (!list || index < 0) return {};
    const Owned<HICON, DestroyIcon> icon(ImageList_GetIcon(list, index, ILD_NORMAL));
    return icon_to_bitmap(icon.get());
}

// Gives the pixels that colour, alpha and all.
void replace_pixels(GpGraphics* graphics, const RectF& rect, Argb colour) {
    GraphicsState state = 0;
    GdipSaveGraphics(graphics, &state);
    GdipSetCompositingMode(graphics, CompositingModeSourceCopy);
    GdipSetSmoothingMode(graphics, SmoothingModeNone);
    GdipFillRectangle(graphics, solid_brush(colour).get(), rect.x, rect.y, rect.width, rect.height);
    GdipRestoreGraphics(graphics, state);
}

// Draws what falls into `area` of an image whose corner lies at x, y.
void draw_within(GpGraphics* graphics, const RectF& area, const Canvas& image, float x, float y) {
    GpBitmap* const bitmap = image.bitmap();
    draw_image_alpha(graphics, bitmap, make_rectf(x, y, image_width(bitmap), image_height(bitmap)),
                     255, area);
}

RectF text_size(GpGraphics* graphics, std::wstring_view text, GpFont* font, GpStringFormat* format,
                const RectF& area) {
    if (text.empty()) return {};
    const int length = static_cast<int>(text.size());
    return measure_char_ranges(graphics, text, font, format, 0, length, area).value_or(RectF{});
}

}  // namespace

void ListView::repaint() {
    if (!element_created()) return;
    if (std::exchange(header_stale_, false)) listview_paint_header();
    body_stale_ = false;
    listview_render_body();
    listview_paint_all();
}

void ListView::listview_paint_all() {
    // The bars reach the window together with the list, which saves presenting it for each.
    h_scroll_bar_.element_paint_off();
    v_scroll_bar_.element_paint_off();
    if (!update_scroll_bars()) return;
    h_scroll_bar_.element_paint_on();
    v_scroll_bar_.element_paint_on();
    present(element_bounds());
}

void ListView::present(const RectF& area) {
    if (area.empty()) return;
    const auto context = begin_element_paint(area);
    if (!context) return;
    GpGraphics* const graphics = context->graphics;
    draw_within(graphics, area, background_image_, 0, 0);

    const RectF header = intersection(area, adjust_rectf(layout_.header, 0, 0, -1, -1));
    if (!header.empty()) {
        replace_pixels(graphics, header, transparent);
        draw_within(graphics, header, header_image_, layout_.header.x - scroll_.x,
                    layout_.header.y);
    }
    draw_within(graphics, intersection(area, layout_.view), body_image_, layout_.body.x - scroll_.x,
                layout_.body.y);
    end_element_paint(*context);
}

// The background and the header

void ListView::listview_paint_background() {
    background_image_ = Canvas(element_width(), element_height());
    GpGraphics* const graphics = background_image_.graphics();
    if (!graphics) return;
    if (options_.back_colour != transparent) GdipGraphicsClear(graphics, options_.back_colour);
    draw_border(graphics, element_bounds(), options_.border);
    if (options_.border > BorderStyle::dashed) {
        draw_border(graphics, inset(element_bounds(), 1), BorderStyle{inner_border_colour});
    }
}

void ListView::listview_paint_header() {
    const RectF header = make_rectf(0, 0, layout_.content_width, layout_.header.height);
    header_image_ = Canvas(layout_.content_width, static_cast<int>(header.height));
    GpGraphics* const graphics = header_image_.graphics();
    if (!graphics) return;
    fill_gradient(graphics, header, header_top_colour, header_bottom_colour);

    float x = 0;
    for (const ListViewColumn& column : columns_) {
        const RectF cell = make_rectf(x + 1, 1, column.width - 1.0, header.height - 3);
        x += column.width;
        if (column.width <= 0) continue;
        // The margins that GDI+ keeps free may overhang, so that a title just fitting stays whole.
        const float overhang = column.alignment == StringAlignmentCenter ? 2 : 0;
        draw_cell(graphics, adjust_rectf(cell, -overhang, 0, 2 * overhang, 0), column.title,
                  list_icon(header_image_list_, column.icon).get(), column.alignment,
                  colour_or(options_.header_text_colour, default_text_colour));
        draw_line(graphics, line_colour, x - 1, cell.y + 2, x - 1, cell.bottom() - 3);
    }
    draw_line(graphics, line_colour, 0, header.height - 2, header.width, header.height - 2);
}

// Rows

void ListView::listview_render_body() {
    body_image_ = Canvas(layout_.content_width, static_cast<int>(layout_.body.height));
    const int last = std::min(listview_last_visible(), listview_row_count());
    for (int row = listview_first_visible(); row <= last; ++row) {
        listview_paint_row(row);
    }
}

// A single row cannot be painted into an image that is out of date. All of it is painted instead,
// or during a batch left for the next redraw.
bool ListView::ready_for_partial_paint() {
    if (!body_stale_) return body_image_.graphics() != nullptr;
    if (batches_ == 0) repaint();
    return false;
}

void ListView::listview_repaint_row(int row) {
    if (!ready_for_partial_paint() || !in_view(row)) return;
    const RectF rect = listview_row_rect(row);
    replace_pixels(body_image_.graphics(), rect, transparent);
    listview_paint_row(row);
    draw_focus_frame(row);
    present(intersection(adjust_rectf(rect, layout_.body.x - scroll_.x, layout_.body.y, 0, 0),
                         layout_.view));
}

void ListView::listview_repaint_rows_from(int row) {
    if (ready_for_partial_paint() && row <= listview_last_visible()) repaint();
}

// The row's part of the body image is empty when this is called.
void ListView::listview_paint_row(int row) {
    GpGraphics* const graphics = body_image_.graphics();
    if (!graphics || !has_row(row)) return;
    const ListViewRow& record = rows_[row - 1];
    const RowColours colours =
        row_colours(record.state, record.text_colour, options_, element_host()->colour());
    const RectF rect = listview_row_rect(row);
    const RectF face = icon_grid() ? inset(rect, 1) : rect;

    set_clip_rect(graphics, face);
    if (colours.back != transparent) replace_pixels(graphics, face, colours.back);
    if (report()) {
        draw_report_row(row, colours.text);
    } else if (!columns_.empty()) {
        draw_icon_row(row, face, colours.text);
    }
    if (!icon_grid()) draw_grid_lines(rect);
    reset_clip(graphics);
}

void ListView::draw_report_row(int row, Argb colour) {
    GpGraphics* const graphics = body_image_.graphics();
    const ListViewRow& record = rows_[row - 1];
    if (const RectF box = check_box_rect(row); !box.empty()) {
        draw_image_at(graphics, check_box_cell(record.checked).get(), box);
    }
    RectF place = listview_row_rect(row);
    for (std::size_t index = 0; index < columns_.size(); ++index) {
        const ListViewColumn& column = columns_[index];
        const Cell& cell = record.cells[index];
        place.width = column.width;
        if (column.width > 0) {
            draw_cell(
                graphics, index == 0 ? first_cell_rect(row) : adjust_rectf(place, 1, 1, -3, -2),
                cell.text, list_icon(row_image_list_, cell.icon).get(), column.alignment, colour);
        }
        place.x += column.width;
    }
}

// A cell of the report or of its header: the icon at the left edge, and the text in the rest.
void ListView::draw_cell(GpGraphics* graphics, const RectF& area, std::string_view text,
                         GpImage* icon, StringAlignment alignment, Argb colour) {
    // GDI+ takes a rectangle without width for one without limit.
    if (area.empty()) return;
    const std::wstring wide = text_to_utf16(text);
    string_format_.text_format_align(alignment);
    GpStringFormat* const format = string_format_.text_format_handle();
    const IconTextLayout places =
        layout_icon_text(icon, IconArrangement::icon_at_left_edge, area,
                         text_size(graphics, wide, font_.get(), format, area), {.x_offset = 1});
    draw_image_at(graphics, icon, places.icon);
    if (wide.empty() || places.text.empty()) return;
    draw_text_halo(graphics, places.text, wide, font_.get(), colour, {.format = format});
}

void ListView::draw_icon_row(int row, const RectF& face, Argb colour) {
    constexpr IconTextSpacing grid_spacing{.y_offset = 3, .gap = 2};
    constexpr IconTextSpacing list_spacing{.x_offset = 2, .gap = 2};
    GpGraphics* const graphics = body_image_.graphics();
    const Cell& cell = rows_[row - 1].cells.front();
    const Bitmap icon = list_icon(row_image_list_, cell.icon);
    const std::wstring text = text_to_utf16(cell.text);
    string_format_.text_format_align(columns_.front().alignment);
    GpStringFormat* const format = string_format_.text_format_handle();

    IconTextLayout places = layout_icon_text(
        icon.get(),
        icon_grid() ? IconArrangement::icon_at_top_edge : IconArrangement::icon_at_left_edge, face,
        text_size(graphics, text, font_.get(), format, face),
        icon_grid() ? grid_spacing : list_spacing);
    draw_image_at(graphics, icon.get(), places.icon);
    if (text.empty()) return;
    places.text.x -= 2;
    places.text.width = face.width;
    draw_text_halo(graphics, places.text, text, font_.get(), colour, {.format = format});
}

void ListView::draw_grid_lines(const RectF& row_rect) {
    GpGraphics* const graphics = body_image_.graphics();
    if (report() && shows(*options_.grid_lines, GridLines::columns)) {
        float x = -1;
        for (const ListViewColumn& column : columns_) {
            x += column.width;
            if (column.width > 0)
                draw_line(graphics, line_colour, x, row_rect.y, x, row_rect.bottom());
        }
    }
    if (shows(*options_.grid_lines, GridLines::rows)) {
        const float y = row_rect.bottom() - 1;
        draw_line(graphics, line_colour, row_rect.x, y, row_rect.right(), y);
    }
}

// The frame goes around the current row, in place of one around the whole list.
void ListView::draw_focus_frame(int row) {
    if (!element_shows_focus_frame() || row != current_row_ || !listview_row_selected(row)) return;
    RectF frame = listview_row_rect(row);
    if (report()) frame.width = columns_width();
    draw_border(body_image_.graphics(), frame, BorderStyle::dashed);
    element_host()->input().focus_frame = ElementHandle::none;
}

}  // namespace corvanta
