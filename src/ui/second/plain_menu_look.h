// The second module's menus, whose colours are the same whatever their owner window's are.
#pragma once

#include "ui/controls/menu/menu_look.h"

namespace corvanta {

const MenuLook& plain_menu_look();

}  // namespace corvanta
