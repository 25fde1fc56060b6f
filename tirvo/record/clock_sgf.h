// The Go clock in the SGF record: written beside the moves on export, read back on import.
//   root: TM[main seconds], OT[5x30 byo-yomi] or OT[25/300 Canadian], RE[B+T] or RE[W+T] after
//         a loss on time;
//   move nodes: the mover's time left after the move, BL or WL, and its periods or stones left
//         in overtime, OB or OW.
#pragma once

#include <istream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tirvo/clock/clock.h"
#include "tirvo/record/game_file.h"
#include "tirvo/record/sgf.h"
#include "tirvo/rules/game.h"
#include "tirvo/score/scoring.h"

namespace tirvo::record {

// The clock's properties for writeSgf (none with the clock off); after a loss on time its
// result replaces the root's. The clock is read when the text is made, so it must outlive the
// returned value's use.
SgfExtra addClock(SgfRoot& root, clock::Clock& clock, const rules::Game& game);

// The clock's properties of an SGF text's main line, as written.
struct SgfTimes {
  std::string TM, OT, RE;
  // Per move node in order: the mover's time left (BL or WL) and overtime count (OB or OW).
  std::vector<std::pair<std::string, std::string>> movers;
};
std::optional<SgfTimes> readSgfTimes(std::istream& in);  // nothing for a tree not well formed

// After an import of the game: the clock set from TM and OT (nothing changes when they name no
// clock), and, when the file's moves are the game's steps one for one (no setup stones or
// passes put in), every recorded step's clocks from the move nodes, the clocks then as at the
// step shown. A loss on time in RE is not restored: the game plays on from there.
void restoreClock(clock::Clock& clock, const rules::Game& game, const SgfTimes& times);

// restoreClock from the SGF file `file` just imported; nothing when it cannot be read.
void restoreClock(clock::Clock& clock, const rules::Game& game, const std::string& file);

// The SGF export as the program makes it (F7, the replay tool's export): the moves with the
// komi, the result while scoring is on, and the clock; whether the file was written.
bool exportSgf(const GameFile& file, const rules::Game& game, const score::Scoring& scoring,
               clock::Clock& clock);

// After a load of SGF `file` gave `saved` (nothing: refused, the game untouched): the file's komi
// and its clocks are taken.
void importedSgf(const std::optional<Saved>& saved, const GameFile& file, const rules::Game& game,
                 score::Scoring& scoring, clock::Clock& clock);

}  // namespace tirvo::record
