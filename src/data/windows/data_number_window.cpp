#include "data/windows/data_number_window.h"

#include "data/item_list.h"
#include "platform/text.h"

namespace corvanta {
namespace {

constexpr std::string_view placeholder = "请输入数据号";
constexpr Argb placeholder_back_colour = rgb_to_argb(RGB(192, 192, 192), 150);
constexpr Argb typing_back_colour = rgb_to_argb(dialog_field_colour, 220);

}  // namespace

DataNumberWindow::DataNumberWindow(DataExchange& data)
    : DialogWindow(data, {.title = "设置数据号",
                          .width = 307,
                          .height = 105,
                          .created = [this](HWND) { build_data_number_window(); },
                          .may_close = [this] { return save_items_on_close(); }}) {}

Result<> DataNumberWindow::open(std::string number) {
    data_number_input_ = std::move(number);
    return load({.owner = data_.main_hwnd}, "无法打开“设置数据号”窗口，数据号未改动。");
}

void DataNumberWindow::build_data_number_window() {
    attach_host();
    NumberBox.edit_box_create(window(), {55, 40, 100, 25}, data_number_input_,
                              {.text_colour = grey_text,
                               .back_colour = placeholder_back_colour,
                               .input_kind = EditInputKind::integer});
    placeholder_shown_ = true;
    bind_tab_key(NumberBox);
    NumberBox.element_bind_callback(EVENT_FOCUS_GAINED,
                                    [this](const ElementEvent&) { placeholder_on_focus(); });
    NumberBox.element_bind_callback(EVENT_FOCUS_LOST,
                                    [this](const ElementEvent&) { placeholder_on_blur(); });
    create_button(ApplyButton, {177, 39, 80, 28}, "确定修改", [this] { apply_data_number(); }, {});
    show(WindowAnimation::fade);
}

void DataNumberWindow::placeholder_on_focus() {
    if (!placeholder_shown_) return;
    placeholder_shown_ = false;
    NumberBox.edit_box_text("");
    NumberBox.edit_box_back_colour(typing_back_colour);
}

void DataNumberWindow::placeholder_on_blur() {
    if (!NumberBox.edit_box_text().empty()) return;
    placeholder_shown_ = true;
    NumberBox.edit_box_back_colour(placeholder_back_colour);
    NumberBox.edit_box_text(placeholder);
}

void DataNumberWindow::apply_data_number() {
    const std::string number = NumberBox.edit_box_text();
    if (!is_digits(number)) {
        report_failure(data_, Failure{"数据号只能是数字，未作修改。"}, window());
        return;
    }
    // The check for a shared number takes "01" for 1, but an update would not find the lines
    // under 1.
    set_checked_items_number(data_, without_leading_zeros(number));
    form_.destroy();
    report_failure(data_, save_item_list(data_));
}

// The window closes even when the list cannot be saved, or it could never be closed at all.
bool DataNumberWindow::save_items_on_close() {
    report_failure(data_, save_item_list(data_));
    return true;
}

}  // namespace corvanta
