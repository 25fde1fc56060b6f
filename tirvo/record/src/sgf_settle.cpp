#include "sgf_settle.h"

#include <algorithm>
#include <memory>

namespace tirvo::record {

namespace {

bool isPass(const Saved& s, int32_t K) { return s.STEPX[K] > s.BDSZ; }

}  // namespace

bool settleOpening(Saved& s, int32_t opening, bool keepAfterEnd) {
  rules::NoSignals quiet;
  const auto game = std::make_unique<rules::Game>(quiet);
  Saved first = s;
  first.PSTEPEND = first.PSTEP = opening;
  if (!replay(*game, first)) return false;
  for (int32_t K = 1; K <= opening; ++K)
    if (!isPass(s, K) && game->BD[opening][s.STEPX[K]][s.STEPY[K]] != (K % 2 == 1 ? 1 : 2))
      return false;
  if (keepAfterEnd) return true;

  // Redo step by step from the opening until a pass ends the game.
  game->STEPX = s.STEPX;
  game->STEPY = s.STEPY;
  game->STEPEND = s.PSTEPEND;
  while (game->STEP < s.PSTEPEND && !game->GAMEOVER) {
    const int32_t before = game->STEP;
    game->REDO();
    if (game->STEP == before) return true;  // not made: the loader's replay refuses the file
  }
  if (!game->GAMEOVER) return true;
  const int32_t end = game->STEP;
  for (int32_t K = end + 1; K <= s.PSTEPEND; ++K)
    if (!isPass(s, K)) return true;  // play went on after the end: kept as played
  for (int32_t K = end + 1; K <= s.PSTEPEND; ++K) s.STEPX[K] = s.STEPY[K] = 0;
  s.PSTEPEND = end;
  s.PSTEP = std::min(s.PSTEP, end);
  return true;
}

}  // namespace tirvo::record
