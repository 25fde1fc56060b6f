// The repetition test by whole-board comparison: the reference for any faster test.
#include "tirvo/rules/game.h"

namespace tirvo::rules {

bool Game::repeatsLiteral() const {
  const int32_t s = STEP;
  const Board& trial = BD[s + 1];
  // Only the positions with the same side to move as the trial: k = s - 1, s - 3, ...
  for (int32_t k = (s + 1) % 2; k <= s; k += 2) {
    const Board& earlier = BD[k];
    bool same = true;
    for (int32_t x = 1; x <= BDSZ && same; ++x)
      for (int32_t y = 1; y <= BDSZ && same; ++y)
        if (trial[x][y] != earlier[x][y]) same = false;
    if (same) return true;
  }
  return false;
}

}  // namespace tirvo::rules
