// The TDX formulas that show the items' data, for the user to paste into TDX.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/items.h"

namespace corvanta {

struct Formula {
    std::string_view caption;
    bool for_main_chart = false;  // added to the main chart's indicator, not a formula by itself
    std::string text;
};

// The last two items have none.
std::optional<Formula> item_formula(Item item);

}  // namespace corvanta
