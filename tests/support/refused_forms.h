// Has the system refuse every form window that the test's thread asks for, as it does when it has
// no more windows to give.
#pragma once

#include <windows.h>

#include "platform/owned.h"

namespace corvanta {

class RefusedForms {
public:
    RefusedForms();

private:
    Owned<HHOOK, UnhookWindowsHookEx> hook_;
};

}  // namespace corvanta
