// The program's first guess of the dead stones of a finished position.
#pragma once

#include <cstdint>

#include "tirvo/rules/game.h"

namespace tirvo::score {

// The stones of `bd` (points 1..bdsz, bdsz 2 to 26) judged dead, whole groups at a time.
// Deterministic: the same position gives the same marks. Groups proved unconditionally alive
// (Benson) stay alive; the others are judged by seeded random playouts from the position, in
// which no side fills its own one-point eyes or throws a large group into atari (so seki stays
// seki): a group is dead when its points end as the other side's in most playouts.
rules::Marks guessDead(const rules::Board& bd, int32_t bdsz);

}  // namespace tirvo::score
