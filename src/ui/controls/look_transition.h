// How a control animates one change of what it shows, such as a new text or a new image.
#pragma once

#include "ui/core/element.h"

namespace corvanta {

struct LookTransition {
    TransitionKind kind = TransitionKind::fade;
    int frames = 5;
    int interval = 60;  // milliseconds
};

}  // namespace corvanta
