// Move notation and every window title, as pure functions of the engine's state.
#pragma once

#include <cstdint>
#include <string>

#include "tirvo/rules/game.h"

namespace tirvo::view {

// The move of step STP: "Pass", or the column's letter (no letter skipped) and the row counted
// from the bottom ("D16"). "" for a step outside 1..MAXSTEP.
std::string XY2STR(const rules::Game& game, int32_t STP);

// "GO(" STEP middle XY2STR(stp) " <" SC[1] ":" SC[2] "(" SC[3] ")>", e.g. "GO(1) - D16 <361:0(0)>".
std::string statusTitle(const rules::Game& game, rules::Middle middle, int32_t stp);

// A fixed title, e.g. "GO - New"; "GO - Size " carries BDSZ.
std::string fixedTitle(const rules::Game& game, rules::Title title);

}  // namespace tirvo::view
