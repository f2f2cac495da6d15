// The window that deletes the lines of some data numbers from extern_user.txt.
#pragma once

#include "data/windows/dialog_window.h"

namespace corvanta {

class DeleteByDataNumberWindow : public DialogWindow {
public:
    explicit DeleteByDataNumberWindow(DataExchange& data);

    Result<> open() { return load({}, "无法打开“删除数据号”窗口，extern_user.txt 未改动。"); }

    EditBox WordListBox;
    TextButton OkButton;
    TextButton CancelButton;

private:
    void build_delete_window();
    void restore_example();
    void delete_lines_by_data_number();
};

}  // namespace corvanta
