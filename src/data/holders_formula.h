// The TDX formula of the ten largest circulating holders: a grid of ten rows beside a panel of
// statistics, drawn from the data numbers 201 to 232.
#pragma once

#include <string>

namespace corvanta {

std::string holders_formula_text();

}  // namespace corvanta
