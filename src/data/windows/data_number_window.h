// The window in which the user gives the checked items another data number.
#pragma once

#include "data/windows/dialog_window.h"

namespace corvanta {

class DataNumberWindow : public DialogWindow {
public:
    explicit DataNumberWindow(DataExchange& data);

    // The number stands in the box as a placeholder does: the first click clears it.
    Result<> open(std::string number);

    EditBox NumberBox;
    TextButton ApplyButton;

private:
    void build_data_number_window();
    void placeholder_on_focus();
    void placeholder_on_blur();
    void apply_data_number();
    bool save_items_on_close();

    std::string data_number_input_;
    bool placeholder_shown_ = true;
};

}  // namespace corvanta
