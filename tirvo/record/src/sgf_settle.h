// The imported record tried on the rules engine before it is handed on.
#pragma once

#include <cstdint>

#include "tirvo/record/record.h"

namespace tirvo::record {

// Replays `s` on a scratch game. False when a stone of the first `opening` steps (the setup
// stones) lands on a stone or does not stand after them (a capture). Else, unless
// `keepAfterEnd`, the passes after the first step that ends the game are cut off, when only
// passes follow it; PSTEP is kept within the record.
bool settleOpening(Saved& s, int32_t opening, bool keepAfterEnd);

}  // namespace tirvo::record
