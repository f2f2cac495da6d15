#include "ui/controls/standard_module.h"

#include "ui/controls/menu/menu_look.h"
#include "ui/controls/menu/popup_menu.h"
#include "ui/controls/standard_caption.h"

namespace corvanta {

StandardModule::StandardModule() : edit_context_menu_(std::make_unique<PopupMenu>(*this)) {}

StandardModule::~StandardModule() = default;

PopupMenu& StandardModule::edit_context_menu() {
    return *edit_context_menu_;
}

std::unique_ptr<CaptionParts> StandardModule::make_caption_parts() {
    return std::make_unique<StandardCaption>();
}

const MenuLook& StandardModule::menu_look() const {
    return standard_menu_look();
}

// Each command is the key that does the same together with Ctrl.
void StandardModule::fill_edit_context_menu() {
    PopupMenu& menu = edit_context_menu();
    menu.menu_clear();
    menu.menu_add_item("剪切(&T)", {.command_id = 'X'});
    menu.menu_add_item("复制(&C)", {.command_id = 'C'});
    menu.menu_add_item("粘贴(&P)", {.command_id = 'V'});
    menu.menu_add_item("", {.kind = MenuItemKind::separator});
    menu.menu_add_item("全部选择(&A)", {.command_id = 'A'});
}

}  // namespace corvanta
