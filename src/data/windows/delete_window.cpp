#include "data/windows/delete_window.h"

#include "data/extern_user.h"

namespace corvanta {
namespace {

constexpr std::string_view example_words = "|1| |2| |3|";

}  // namespace

DeleteByDataNumberWindow::DeleteByDataNumberWindow(DataExchange& data)
    : DialogWindow(data,
                   {.title = "删除数据号", .width = 420, .height = 230, .created = [this](HWND) {
                        build_delete_window();
                    }}) {}

void DeleteByDataNumberWindow::build_delete_window() {
    attach_host("delete_panel");
    WordListBox.edit_box_create(
        window(), {130, 46, 240, 18}, example_words,
        {.text_colour = grey_text, .back_colour = rgb_to_argb(dialog_field_colour)});
    WordListBox.element_bind_callback(EVENT_FOCUS_LOST,
                                      [this](const ElementEvent&) { restore_example(); });
    bind_tab_key(WordListBox);
    create_button(OkButton, {100, 190, 80, 25}, "确 定", [this] { delete_lines_by_data_number(); });
    create_button(CancelButton, {252, 190, 80, 25}, "取 消", [this] { form_.close(); });
    show(WindowAnimation::zoom);
}

void DeleteByDataNumberWindow::restore_example() {
    if (WordListBox.edit_box_text().empty()) WordListBox.edit_box_text(example_words);
}

void DeleteByDataNumberWindow::delete_lines_by_data_number() {
    const Result<> removed = remove_extern_lines(data_.folder, WordListBox.edit_box_text());
    if (report_failure(data_, removed, window()))
        show_information(data_, window(), "符合数据号自定义文本数据已删除！");
}

}  // namespace corvanta
