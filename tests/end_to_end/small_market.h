// Four stocks, written out so that every expected line can be worked out from them by hand: one
// with everything, one with awkward texts, one with gaps, and one whose code is of neither
// exchange.
#pragma once

#include "support/made_up_market.h"

namespace corvanta {

std::vector<MadeUpStock> small_market();

}  // namespace corvanta
