#include "tirvo/rules/game.h"

namespace tirvo::rules {

void Game::TAKEQ() {
  for (int32_t x = 1; x <= BDSZ; ++x)
    for (int32_t y = 1; y <= BDSZ; ++y) BDQ[x][y] = 0;
  for (int32_t r = 1; r <= BDSZ * BDSZ; ++r) LSTQ[r] = 0;
  K = 0;
  for (int32_t x = 1; x <= BDSZ; ++x)
    for (int32_t y = 1; y <= BDSZ; ++y)
      if (BDQ[x][y] == 0) {
        K = K + 1;
        FILLQ(K, x, y, BD[STEP][x][y]);
      }
  // A single region touches no other region: the empty board, or a board of one colour.
  if (K == 1) LSTQ[1] = 3;
}

void Game::FILLQ(int32_t K, int32_t I, int32_t J, int32_t D) {
  if (BDQ[I][J] == K) return;
  const int32_t v = BD[STEP][I][J];
  if (v == D) {
    BDQ[I][J] = K;
    if (I > 1) FILLQ(K, I - 1, J, D);
    if (I < BDSZ) FILLQ(K, I + 1, J, D);
    if (J > 1) FILLQ(K, I, J - 1, D);
    if (J < BDSZ) FILLQ(K, I, J + 1, D);
    return;
  }
  // A bordering point: a liberty contact of a group, or an owner of an empty region.
  if (D > 0 && v == 0) LSTQ[K] = LSTQ[K] - 1;
  if (D == 0) LSTQ[K] = LSTQ[K] | v;
}

bool Game::TAKEC(int32_t Q) {
  Board& bd = BD[STEP];
  bool taken = false;
  for (int32_t L = 1; L <= K; ++L) {
    if (LSTQ[L] != 0) continue;
    for (int32_t x = 1; x <= BDSZ; ++x)
      for (int32_t y = 1; y <= BDSZ; ++y)
        if (BDQ[x][y] == L && bd[x][y] == Q) {
          bd[x][y] = 0;
          taken = true;
        }
  }
  return taken;
}

void Game::CHECKQ() {
  const int32_t s = STEP;
  // A region pass over a board no removal changed gives the data it already has: the passes
  // after the first follow only a removal.
  TAKEQ();
  if (TAKEC((s % 2) + 1)) TAKEQ();        // the side now to move loses its dead groups first
  if (TAKEC(((s + 1) % 2) + 1)) TAKEQ();  // then the mover's own: suicide
}

}  // namespace tirvo::rules
