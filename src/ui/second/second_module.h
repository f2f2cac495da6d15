// A second instance of the element library. It runs the same classes on a state of its own, and
// differs in its plain menus, in how it reads a title, and in leaving an empty picture unpainted.
#pragma once

#include <string>

#include "ui/controls/standard_module.h"

namespace corvanta {

class SecondModule : public StandardModule {
public:
    const MenuLook& menu_look() const override;
    // At most 511 characters.
    std::string window_title_text(HWND window) const override;
    bool paints_empty_pictures() const override { return false; }
};

}  // namespace corvanta
