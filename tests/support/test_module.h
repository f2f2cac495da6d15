// The started element library that the tests of one program share.
#pragma once

#include "ui/controls/standard_module.h"

namespace corvanta {

inline StandardModule& test_module() {
    static StandardModule ui_module;
    if (!ui_module.gdiplus_token()) ui_module.ui_module_startup();
    return ui_module;
}

}  // namespace corvanta
