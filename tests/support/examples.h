// The files of examples/, as a new user has them beside the program.
#pragma once

#include "support/scratch_folder.h"

namespace corvanta {

void copy_examples(const ScratchFolder& folder);

}  // namespace corvanta
