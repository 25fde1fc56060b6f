// The clock kept in step with the engine. The program's input table and the replay tool both
// call these around the engine's operations, so the two follow one set of rules.
//  - after PUT or PASS from step `before`: played(); the clock hears of a move only if one was
//    made (a refused click, a click after the end, a redo's replay make none);
//  - after UNDO and REDO: clock.onUndo(STEP), clock.onRedo(STEP);
//  - after a new game, a size change, a load or an import: replaced(), with the game's change
//    counter from before; a size out of range or a failed load left the game as it was, and the
//    clocks keep their state too;
//  - every turn, before any input: endOnTime().
#pragma once

#include <cstdint>

#include "tirvo/clock/clock.h"
#include "tirvo/rules/game.h"

namespace tirvo::clock {

void played(Clock& clock, const rules::Game& game, int32_t before);
void replaced(Clock& clock, const rules::Game& game, uint32_t changesBefore);

// The side whose time ran out now, or None. Its loss ends the game as a repeating pass does
// (GAMEOVER: the frame shows the end) without a new step; the caller shows lostTitle(side).
Player endOnTime(Clock& clock, rules::Game& game);

}  // namespace tirvo::clock
