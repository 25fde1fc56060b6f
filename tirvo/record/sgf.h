// The game record in the Go world's format, SGF (FF[4]), beside our own record file.
//
// Written: one game tree, the root `GM[1]FF[4]CA[UTF-8]AP[tirvo]SZ[n]TV[STEP]`, then one node
// per recorded move up to STEPEND, `B` at odd steps and `W` at even ones; a point is two
// letters, column then row, `a` for 1, counted from the top-left; a pass is `[]`.
//
// Read: the main line of the first game tree (the first variation at every branch; text before
// the tree's "(;" is skipped, what follows the tree is not read). The root gives SZ (2 to 26,
// 19 when absent; `SZ[n:n]` is n, other rectangles are refused), GM (1 or absent) and our own
// TV (the step to show: 0 to the number of moves; the last one when absent).
// The moves are the B and W properties in order, at most one per node, black first and the
// colours alternating; a pass is `[]` or, on boards up to 19, `[tt]`. Refused: a tree that is
// not well formed, setup stones (AB, AW, AE), a handicap (HA other than 0 or 1: HA[1] is an even
// game without komi, black moving first), a point off the board, more than MAXSTEP moves.
// Every other property is ignored, wherever it stands.
#pragma once

#include <istream>
#include <optional>
#include <string>

#include "tirvo/record/record.h"
#include "tirvo/rules/game.h"

namespace tirvo::record {

std::string WRITESGF(const rules::Game& game);   // the game's record as SGF text
std::optional<Saved> READSGF(std::istream& in);  // the record of an SGF text; nothing if refused

class Sgf {
 public:
  explicit Sgf(std::string file = "tirvo.sgf");

  std::string FSGF;  // the SGF file; no directory: the current one

  // WRITESGF to a new file beside FSGF, renamed into place: "GO - Export SGF"; on any failure
  // "GO - Export SGF failed", and the previous file stays as it was.
  void EXPORT(const rules::Game& game) const;

  // Reads FSGF and replays it as LOAD does: "GO - Import SGF" and a refit. A missing or refused
  // file, or one whose replay fails (a stone on a stone), leaves
  // the game untouched and sets "GO - Import SGF failed".
  void IMPORT(rules::Game& game);

 private:
  Loader loader_;
};

}  // namespace tirvo::record
