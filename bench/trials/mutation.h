// Damage for replies and files.
#pragma once

#include <string>

#include "trial.h"

namespace corvanta {

// The text after one to four random changes.
std::string mutated(std::string text, Dice& dice);

// Fails the trial unless the text is whole lines of that many fields. Gives the number of lines.
int expect_lines_of(int fields, std::string_view text);

}  // namespace corvanta
