// The state of the data exchange. The application owns it, creates its elements in the main window
// and binds the commands of this folder, which all take it as their first argument.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "data/export_worker.h"
#include "platform/file.h"
#include "ui/controls/combo_box/combo_box.h"
#include "ui/controls/edit_box/edit_box.h"
#include "ui/controls/list_view/list_view.h"

namespace corvanta {

class ContentSettingsWindow;
class DataNumberWindow;
class DeleteByDataNumberWindow;
class FormulaWindow;

struct DataExchange {
    DataExchange(UiModule& ui, Path program_folder);
    ~DataExchange();

    UiModule& ui_module;
    // Where 数据号.txt, sc.ini, the item files and extern_user.txt lie.
    const Path folder;

    // The application sets these two.
    HWND main_hwnd = nullptr;
    // Shows the self-closing notice, and returns once it has closed.
    std::function<void(std::string_view text)> show_modal_notice;

    // Set by the collection for as long as it runs; the import then does nothing.
    bool collection_running = false;

    // Elements of the main window.
    ListView ItemList;
    ListView DataList;
    EditBox ExportColumnSpec;
    EditBox ExportPathBox;
    // Their current entries name the item file.
    ComboBox ProgressItemChoice;
    ComboBox FloatHoldersChoice;

    ExportWorkerWindow worker;
    // 数据号.txt as it was read at the start or last written. Empty when it could not be read: the
    // rows are then not the file's, and must not be saved over it.
    std::optional<std::string> item_list_text;

    // Each is open once at most: opening it again replaces it.
    const std::unique_ptr<DataNumberWindow> data_number_window;
    const std::unique_ptr<ContentSettingsWindow> content_settings_window;
    const std::unique_ptr<DeleteByDataNumberWindow> delete_window;
    const std::unique_ptr<FormulaWindow> formula_window;
};

// The library's message box with the information icon.
void show_information(DataExchange& data, HWND owner, std::string_view text);
// Shows the reason of a failure, over the main window unless another owner is given. Gives whether
// the outcome was a success.
bool report_failure(DataExchange& data, const Result<>& outcome, HWND owner = nullptr);

}  // namespace corvanta
