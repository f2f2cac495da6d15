// The window that shows an item's formula, with a button that calls up the place in TDX where the
// user pastes it.
#pragma once

#include "data/formulas.h"
#include "data/windows/dialog_window.h"
#include "platform/keys.h"

namespace corvanta {

class FormulaWindow : public DialogWindow {
public:
    explicit FormulaWindow(DataExchange& data);

    Result<> open(Formula formula);

    EditBox FormulaBox;
    // They share one place, and only the one that suits the formula shows.
    TextButton MainChartButton;
    TextButton NewFormulaButton;

private:
    void build_formula_window();
    void create_import_button(TextButton& button, const KeyCombination& keys, bool visible);
    void show_tdx_code_and_press(const KeyCombination& keys);

    Formula formula_;
};

}  // namespace corvanta
