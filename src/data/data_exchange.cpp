#include "data/data_exchange.h"

#include "data/windows/content_settings_window.h"
#include "data/windows/data_number_window.h"
#include "data/windows/delete_window.h"
#include "data/windows/formula_window.h"
#include "ui/controls/message_box.h"

namespace corvanta {

DataExchange::DataExchange(UiModule& ui, Path program_folder)
    : ui_module(ui),
      folder(std::move(program_folder)),
      data_number_window(std::make_unique<DataNumberWindow>(*this)),
      content_settings_window(std::make_unique<ContentSettingsWindow>(*this)),
      delete_window(std::make_unique<DeleteByDataNumberWindow>(*this)),
      formula_window(std::make_unique<FormulaWindow>(*this)) {}

DataExchange::~DataExchange() = default;

void show_information(DataExchange& data, HWND owner, std::string_view text) {
    show_message_box(data.ui_module, owner, text, {.icon = MessageBoxIcon::information});
}

bool report_failure(DataExchange& data, const Result<>& outcome, HWND owner) {
    if (outcome) return true;
    show_message_box(data.ui_module, owner ? owner : data.main_hwnd, outcome.reason(),
                     {.icon = MessageBoxIcon::exclamation});
    return false;
}

}  // namespace corvanta
