#include <fstream>

#include "tirvo/record/game_file.h"

namespace tirvo::record {

using rules::Game;

bool replay(Game& game, const Saved& saved) {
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

Loader::Loader() : trial_(std::make_unique<Game>(quiet_)) {}

std::optional<Saved> Loader::load(Game& game, const GameFile& file) {
  std::optional<Saved> saved;
  {
    std::ifstream in(file.name, std::ios::binary);
    if (in) saved = file.read(in);
  }
  // The whole record is replayed on the scratch game first, so a refused one costs nothing.
  if (!saved || !replay(*trial_, *saved)) return std::nullopt;
  replay(game, *saved);
  return saved;
}

}  // namespace tirvo::record
