#include <fstream>
#include <utility>

#include "tirvo/record/record.h"

namespace tirvo::record {

using rules::Game;
using rules::Title;

Record::Record(std::string file) : FSAV(std::move(file)), trial_(std::make_unique<Game>(quiet_)) {}

bool REPLAY(Game& game, const Saved& saved) {
  game.BDSZ = saved.BDSZ;
  for (int32_t K = 1; K <= saved.PSTEPEND; ++K) {
    game.STEPX[K] = saved.STEPX[K];
    game.STEPY[K] = saved.STEPY[K];
  }
  game.RESTART();
  game.STEPEND = saved.PSTEPEND;
  while (game.STEP < saved.PSTEPEND) {
    const int32_t before = game.STEP;
    game.REDO();
    if (game.STEP == before) return false;  // the recorded move was not made
  }
  while (game.STEP > saved.PSTEP) game.UNDO();
  game.CHECKJB = true;
  game.CHECKJ();
  return true;
}

void Record::LOAD(Game& game) {
  std::optional<Saved> saved;
  {
    std::ifstream in(FSAV, std::ios::binary);
    if (in) saved = READREC(in);
  }
  // The whole record is replayed on the scratch game first, so a refused one costs nothing.
  bool ok = saved.has_value();
  if (ok) ok = REPLAY(*trial_, *saved);
  if (!ok) {
    game.out->fixedTitle(Title::LoadFailed);
    return;
  }
  REPLAY(game, *saved);
  game.out->fixedTitle(Title::Load);
  game.out->refit();
}

}  // namespace tirvo::record
