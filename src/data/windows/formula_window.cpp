#include "data/windows/formula_window.h"

#include "data/tdx_link.h"

namespace corvanta {
namespace {

constexpr std::string_view shown_code = "999999";
constexpr KeyCombination main_chart_keys{VK_MENU, 'S'};
constexpr KeyCombination new_formula_keys{VK_CONTROL, 'F'};

}  // namespace

FormulaWindow::FormulaWindow(DataExchange& data)
    : DialogWindow(data, {.width = 700, .height = 300, .created = [this](HWND) {
                              build_formula_window();
                          }}) {}

Result<> FormulaWindow::open(Formula formula) {
    formula_ = std::move(formula);
    return load({.owner = data_.main_hwnd}, "无法打开公式窗口。");
}

void FormulaWindow::build_formula_window() {
    form_.title(formula_.caption);
    attach_host("formula_panel");
    FormulaBox.edit_box_create(
        window(), {20, 40, 667, 248}, formula_.text,
        {.back_colour = rgb_to_argb(dialog_field_colour, 200), .multi_line = true});
    create_import_button(NewFormulaButton, new_formula_keys, !formula_.for_main_chart);
    create_import_button(MainChartButton, main_chart_keys, formula_.for_main_chart);
    show(WindowAnimation::fade);
}

void FormulaWindow::create_import_button(TextButton& button, const KeyCombination& keys,
                                         bool visible) {
    create_button(button, {550, 9, 70, 23}, "导入公式",
                  [this, keys] { show_tdx_code_and_press(keys); },
                  {.text_colour = grey_text, .visible = visible});
}

void FormulaWindow::show_tdx_code_and_press(const KeyCombination& keys) {
    const Result<HWND> tdx = post_code_to_tdx(tdx_code_number(shown_code));
    if (tdx && !*tdx) return data_.show_modal_notice("请打开通达信软件");
    report_failure(data_, tdx ? press_keys_in_tdx(*tdx, keys) : tdx.failure(), window());
}

}  // namespace corvanta
