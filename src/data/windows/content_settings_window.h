// The window in which the user chooses an item's fields and the columns of its exports.
//
// A column box acts on `ExportColumnSpec` at once. The fields take effect, and sc.ini is written,
// only when the window is confirmed.
#pragma once

#include <array>

#include "data/windows/dialog_window.h"
#include "ui/controls/check_box.h"
#include "ui/controls/image_list.h"
#include "ui/controls/picture_box.h"

namespace corvanta {

class ContentSettingsWindow : public DialogWindow {
    // Only sets the height of the rows. It stands first because it must outlive the list.
    ImageList row_images_;

public:
    explicit ContentSettingsWindow(DataExchange& data);

    // Neither opens the window when sc.ini cannot be read: confirming would then wipe the settings.
    Result<> open(Item item);
    // Gives the settings that it has applied.
    Result<ItemSettings> open_and_confirm(Item item);

    CheckBox& box_of(RecordColumn column) { return column_boxes_[static_cast<int>(column) - 1]; }

    ListView FieldList;
    TextButton OkButton;
    TextButton CancelButton;

private:
    Result<> open_with(Item item, const ItemSettings& settings, bool offers_date);
    void build_content_settings_window();
    void create_field_list();
    void create_column_boxes();
    void create_pictures();
    void fill_content_field_list();
    void show_stored_settings();
    void copy_column_flag(RecordColumn column);
    ItemSettings shown_settings();
    Result<> apply_save_content_settings(Item item, const ItemSettings& settings);
    void confirm();
    void close_content_settings() const { form_.close(); }

    Item settings_item_ = Item::main_business;
    ItemSettings stored_settings_;
    bool offers_date_ = false;
    std::array<CheckBox, record_columns.size()> column_boxes_;
    std::array<PictureBox, 4> frame_pictures_;
    PictureBox box_captions_;
};

}  // namespace corvanta
