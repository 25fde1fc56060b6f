/*
 * Makes each trial position in the scratch board BD[STEP + 1] and marks the points, and the pass,
 * that would repeat an earlier position, by hash or by literal comparison as `checker` selects.
 */
#include "tirvo/rules/game.h"

namespace tirvo::rules {

void Game::tryStone(int32_t M, int32_t N) {
  const int32_t s = STEP;
  copyToNext();
  BD[s + 1][M][N] = (s % 2) + 1;  // replaces a stone already there: occupied points are tried too
  // CHECKQ settles BD[STEP], so STEP briefly names the scratch board; afterwards the region data
  // describe the trial, not BD[STEP].
  STEP = s + 1;
  CHECKQ();
  STEP = s;
}

void Game::CHECKJ(int32_t M, int32_t N) {
  ++changes;
  if (M < 1 || M > BDSZ || N < 1 || N > BDSZ) return;
  tryStone(M, N);
  BDJ[M][N] = checker == Checker::Hashed ? repeatsHashed() : repeatsLiteral();
}

void Game::CHECKJ() {
  ++changes;
  if (checker == Checker::Hashed) return checkAllHashed();
  for (int32_t M = 1; M <= BDSZ; ++M)
    for (int32_t N = 1; N <= BDSZ; ++N) CHECKJ(M, N);
  const int32_t s = STEP;
  copyToNext();  // the pass trial
  STEP = s + 1;
  CHECKQ();
  STEP = s;
  BDJPASS = repeatsLiteral();
  // The trials left the last trial's region data, so BD[STEP] is analysed again before CALCQ reads
  // it.
  CHECKQ();
  CALCQ();
}

}  // namespace tirvo::rules
