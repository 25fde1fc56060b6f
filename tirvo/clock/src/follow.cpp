/*
 * Keeps a Clock in step with a rules::Game: only a one-step advance counts as a move, any changed
 * change count resets, and a loss on time ends the game.
 */
#include "tirvo/clock/follow.h"

namespace tirvo::clock {

void played(Clock& clock, const rules::Game& game, int32_t before) {
  if (game.STEP == before + 1) clock.onMove(game.STEP, game.GAMEOVER);
}

void replaced(Clock& clock, const rules::Game& game, uint32_t changesBefore) {
  if (game.changes != changesBefore) clock.reset(game.STEP);
}

Player endOnTime(Clock& clock, rules::Game& game) {
  const Player loser = clock.expire();
  if (loser == Player::None) return loser;
  game.GAMEOVER = true;
  ++game.changes;
  return loser;
}

}  // namespace tirvo::clock
