// The element library as the program's windows use it: the core together with these controls.
#pragma once

#include <memory>

#include "ui/core/ui_module.h"

namespace corvanta {

class StandardModule : public UiModule {
public:
    StandardModule();
    ~StandardModule() override;

    PopupMenu& edit_context_menu() override;
    std::unique_ptr<CaptionParts> make_caption_parts() override;
    const MenuLook& menu_look() const override;

private:
    void fill_edit_context_menu() override;

    std::unique_ptr<PopupMenu> edit_context_menu_;
};

}  // namespace corvanta
