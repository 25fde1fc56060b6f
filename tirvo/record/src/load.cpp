#include <fstream>
#include <utility>

#include "tirvo/record/record.h"

namespace tirvo::record {

using rules::Game;
using rules::Title;

Loader::Loader() : trial_(std::make_unique<Game>(quiet_)) {}

Record::Record(std::string file) : FSAV(std::move(file)) {}

bool REPLAY(Game& game, const Saved& saved) {
  game.BDSZ = saved.BDSZ;
  for (int32_t K = 1; K <= saved.PSTEPEND; ++K) {
    game.STEPX[K] = saved.STEPX[K];
    game.STEPY[K] = saved.STEPY[K];
  }
  game.RESTART();
  game.STEPEND = saved.PSTEPEND;
  while (game.STEP < saved.PSTEPEND) {
    // A record is the line of moves that was played: a pass that ended the game and was taken
    // back can leave the next recorded pass to end it again here, and the moves after it must
    // still be made. For a record that ends at its last step this changes nothing.
    game.GAMEOVER = false;
    const int32_t before = game.STEP;
    game.REDO();
    if (game.STEP == before) return false;  // the recorded move was not made
  }
  while (game.STEP > saved.PSTEP) game.UNDO();
  game.CHECKJB = true;
  game.CHECKJ();
  return true;
}

std::optional<Saved> Loader::LOADFILE(Game& game, const std::string& file,
                                      std::optional<Saved> (*read)(std::istream&), Title done,
                                      Title failed) {
  std::optional<Saved> saved;
  {
    std::ifstream in(file, std::ios::binary);
    if (in) saved = read(in);
  }
  // The whole record is replayed on the scratch game first, so a refused one costs nothing.
  bool ok = saved.has_value();
  if (ok) ok = REPLAY(*trial_, *saved);
  if (!ok) {
    game.out->fixedTitle(failed);
    return std::nullopt;
  }
  REPLAY(game, *saved);
  game.out->fixedTitle(done);
  game.out->refit();
  return saved;
}

void Record::LOAD(Game& game) {
  loader_.LOADFILE(game, FSAV, READREC, Title::Load, Title::LoadFailed);
}

}  // namespace tirvo::record
