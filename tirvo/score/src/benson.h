// Unconditional life (Benson): the groups that no sequence of the other side's moves can
// capture, even if their own side only passes.
#pragma once

#include <cstdint>

#include "tirvo/rules/game.h"

namespace tirvo::score {

// The stones of `bd` (points 1..bdsz) in groups that are unconditionally alive.
rules::Marks unconditionallyAlive(const rules::Board& bd, int32_t bdsz);

}  // namespace tirvo::score
