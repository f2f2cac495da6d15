#include "data/windows/content_settings_window.h"

#include <tuple>

#include "data/export_columns.h"
#include "platform/resource.h"

namespace corvanta {
namespace {

constexpr int field_name_column = 2;

struct PlacedPicture {
    const char* name;
    RectF rect;
};

constexpr std::array<PlacedPicture, 4> frame_layout = {{
    {"settings_fields_heading", {10, 30, 180, 25}},
    {"settings_line", {10, 212, 180, 1}},
    {"settings_line", {189, 30, 1, 200}},
    {"settings_columns_heading", {10, 212, 180, 25}},
}};

// In the order of the columns.
constexpr std::array<RectF, record_columns.size()> column_box_layout = {{
    {7, 239, 60, 23},
    {53, 239, 74, 23},
    {124, 239, 63, 23},
    {7, 266, 63, 23},
    {53, 266, 63, 23},
}};

}  // namespace

ContentSettingsWindow::ContentSettingsWindow(DataExchange& data)
    : DialogWindow(data,
                   {.title = "设置保存内容", .width = 200, .height = 350, .created = [this](HWND) {
                        build_content_settings_window();
                    }}) {}

Result<> ContentSettingsWindow::open(Item item) {
    const Result<ItemSettings> settings = read_item_settings(data_.folder, item);
    if (!settings) return settings.failure();
    clear_export_columns(data_);
    return open_with(item, *settings, item_info(item).offers_date);
}

Result<ItemSettings> ContentSettingsWindow::open_and_confirm(Item item) {
    const Result<ItemSettings> settings = read_item_settings(data_.folder, item);
    if (!settings) return settings.failure();
    if (const Result<> opened = open_with(item, *settings, false); !opened) return opened.failure();
    close_content_settings();
    // Not what the boxes show: while it was fading in, the window may have been closed, or opened
    // for another item.
    for (const RecordColumn column : record_columns)
        toggle_export_column(data_, column, settings->columns.contains(column));
    // It only writes back what has just been read, so a file that refuses that loses nothing.
    std::ignore = apply_save_content_settings(item, *settings);
    return settings;
}

Result<> ContentSettingsWindow::open_with(Item item, const ItemSettings& settings,
                                          bool offers_date) {
    settings_item_ = item;
    stored_settings_ = settings;
    offers_date_ = offers_date;
    return load({.owner = data_.main_hwnd}, "无法打开“设置保存内容”窗口，设置未改动。");
}

void ContentSettingsWindow::build_content_settings_window() {
    attach_host();
    create_field_list();
    create_column_boxes();
    create_pictures();
    create_button(OkButton, {25, 308, 60, 22}, "确 定", [this] { confirm(); });
    create_button(CancelButton, {110, 308, 60, 22}, "取 消", [this] { close_content_settings(); });
    fill_content_field_list();
    show_stored_settings();
    show(WindowAnimation::fade);
}

void ContentSettingsWindow::create_field_list() {
    FieldList.listview_create(window(), {10, 55, 180, 158},
                              {.hide_header = true,
                               .grid_lines = GridLines::rows,
                               .check_boxes = true,
                               .text_colour = rgb_to_argb(dialog_field_colour),
                               .hover_back_colour = 0x1E000000,
                               .selected_back_colour = 0x3C000000,
                               .back_colour = 0x28000000,
                               .border = BorderStyle::single});
    FieldList.listview_insert_column("序号", {.width = 20});
    FieldList.listview_insert_column("项目名称", {.width = 150});
    row_images_.imagelist_create(77, 16);
    FieldList.listview_set_image_lists({.row_image_list = row_images_.imagelist_handle()});
}

void ContentSettingsWindow::create_column_boxes() {
    for (auto rect = column_box_layout.begin(); const RecordColumn column : record_columns) {
        create_button(box_of(column), *rect++, "", [this, column] { copy_column_flag(column); },
                      {});
    }
    box_of(RecordColumn::date).element_disabled(!offers_date_);
}

// The boxes' captions go underneath, so that the boxes get the clicks.
void ContentSettingsWindow::create_pictures() {
    box_captions_.picture_create(window(), {10, 232, 180, 64}, resource_bytes("settings_columns"));
    box_captions_.element_z_order(ZOrder::bottom);
    for (auto picture = frame_pictures_.begin(); const auto& [name, rect] : frame_layout)
        (picture++)->picture_create(window(), rect, resource_bytes(name));
}

void ContentSettingsWindow::fill_content_field_list() {
    const ListViewBatch batch(FieldList);
    FieldList.listview_clear();
    for (const std::string& name : item_field_names(settings_item_))
        FieldList.listview_set_cell_text(FieldList.listview_add_row(), field_name_column, name);
}

void ContentSettingsWindow::show_stored_settings() {
    for (const RecordColumn column : stored_settings_.columns) {
        box_of(column).checkbox_checked(true);
        copy_column_flag(column);
    }
    for (const int field : stored_settings_.fields.fields())
        FieldList.listview_set_row_checked(field, true);
}

void ContentSettingsWindow::copy_column_flag(RecordColumn column) {
    toggle_export_column(data_, column, box_of(column).checkbox_checked());
}

ItemSettings ContentSettingsWindow::shown_settings() {
    ItemSettings settings;
    for (int row = 1; row <= FieldList.listview_row_count(); ++row) {
        if (FieldList.listview_row_checked(row)) settings.fields.add(row);
    }
    for (const RecordColumn column : record_columns) {
        if (box_of(column).checkbox_checked()) settings.columns.insert(column);
    }
    return settings;
}

Result<> ContentSettingsWindow::apply_save_content_settings(Item item,
                                                            const ItemSettings& settings) {
    const auto field_count = std::ssize(item_field_names(item));
    for (int field = 1; field <= field_count; ++field)
        toggle_field_number(data_, field, settings.fields.has(field));
    return write_item_settings(data_.folder, item, settings);
}

// After a failure the window stays, so that the choices are not lost.
void ContentSettingsWindow::confirm() {
    const Result<> saved = apply_save_content_settings(settings_item_, shown_settings());
    if (report_failure(data_, saved, window())) close_content_settings();
}

}  // namespace corvanta
