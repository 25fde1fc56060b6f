#include "tirvo/rules/game.h"

namespace tirvo::rules {

void Game::CALCQ() {
  for (int32_t& c : SC) c = 0;
  const Board& bd = BD[STEP];
  for (int32_t x = 1; x <= BDSZ; ++x)
    for (int32_t y = 1; y <= BDSZ; ++y) {
      const int32_t v = bd[x][y];
      if (v == 0) SC[LSTQ[BDQ[x][y]]] += 1;  // the owner value of the point's empty region
      if (v == 1) SC[1] += 1;
      if (v == 2) SC[2] += 1;
    }
}

}  // namespace tirvo::rules
