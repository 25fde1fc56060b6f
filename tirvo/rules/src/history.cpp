#include "tirvo/rules/game.h"

namespace tirvo::rules {

void Game::SAVESTEP(int32_t X, int32_t Y) {
  if (STEP < 1 || STEP > MAXSTEP) return;  // only a step just made has a record slot
  STEPX[STEP] = X;
  STEPY[STEP] = Y;
  STEPEND = STEP;
}

void Game::copyToNext() {
  const Board& from = BD[STEP];
  Board& to = BD[STEP + 1];
  for (int32_t x = 1; x <= BDSZ; ++x)
    for (int32_t y = 1; y <= BDSZ; ++y) to[x][y] = from[x][y];
}

}  // namespace tirvo::rules
