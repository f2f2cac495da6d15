#include "data/data_exchange.h"

#include "data/windows/content_settings_window.h"
#include "data/windows/data_number_window.h"
#include "data/windows/delete_window.h"
#include "data/windows/formula_window.h"
#include "platform/resource.h"
#include "ui/controls/message_box.h"

namespace corvanta {
namespace {

// The look of every message box of the program.
MessageBoxOptions box_options(MessageBoxIcon icon) {
    return {.icon = icon,
            .own_look = {{.background_image = resource_bytes("message_box"),
                          .colour = RGB(2, 0, 0),
                          .alpha = 230,
                          .shape = FrameShape::small_window}},
            .show_animation = WindowAnimation::zoom,
            .close_animation = WindowAnimation::swell,
            .glow_buttons = true};
}

}  // namespace

DataExchange::DataExchange(UiModule& ui, Path program_folder)
    : ui_module(ui),
      folder(std::move(program_folder)),
      data_number_window(std::make_unique<DataNumberWindow>(*this)),
      content_settings_window(std::make_unique<ContentSettingsWindow>(*this)),
      delete_window(std::make_unique<DeleteByDataNumberWindow>(*this)),
      formula_window(std::make_unique<FormulaWindow>(*this)) {}

DataExchange::~DataExchange() = default;

void show_information(DataExchange& data, HWND owner, std::string_view text) {
    show_message_box(data.ui_module, owner, text, box_options(MessageBoxIcon::information));
}

bool report_failure(DataExchange& data, const Result<>& outcome, HWND owner) {
    if (outcome) return true;
    show_message_box(data.ui_module, owner ? owner : data.main_hwnd, outcome.reason(),
                     box_options(MessageBoxIcon::exclamation));
    return false;
}

}  // namespace corvanta
