// The game record in the Go world's format, SGF (FF[4]), beside our own record file.
//
// Written: one game tree, the root `GM[1]FF[4]CA[UTF-8]AP[tirvo]SZ[n]TV[STEP]KM[komi]RU[NZ]`
// (and `RE[B+3.5]`, `RE[W+0.5]` or `RE[0]` when the game was scored), then one node
// per recorded move up to STEPEND, `B` at odd steps and `W` at even ones; a point is two
// letters, column then row, `a` for 1, counted from the top-left; a pass is `[]`.
//
// Read: the main line of the first game tree (the first variation at every branch; text before
// the tree's "(;" is skipped, what follows the tree is not read), as UTF-16 when the file starts
// with a UTF-16 byte-order mark. The root gives SZ (2 to 26, 19 when absent; `SZ[n:n]` is n,
// other rectangles are refused), GM (1 or absent), AP and our own TV (the step to show: 0 to
// the number of steps; the last one when absent) and KM (the komi, any number, rounded to half
// points; a KM that is no number, or beyond 10000, is passed over).
// The steps, every position from moves and passes:
//  - setup stones (AB, AW; points or rectangles "ab:cd") in the nodes up to the first move's
//    become the opening steps, black and white stones in turn in file order, a pass of the
//    other colour between two stones of one colour;
//  - then the moves, the B and W properties in order, at most one per node; a pass is `[]` or,
//    on boards up to 19, `[tt]`. Wherever the colour to play is not the side to move (white
//    first, one colour twice in a row, the first move after the setup), a pass of the other
//    colour comes first. Without moves, PL chooses the side to move after the setup the same way;
//  - the game replayed on the rules engine: passes after the pass that ends the game are
//    dropped when only passes follow (not in files that name this program in AP, whose record
//    is the line as played).
// AB, AW and AE in or after the node of the last move are passed over (marks of dead stones);
// before or between moves AE, and AB or AW after the first move, refuse the file. Refused as
// well: a tree that is not well formed, a point off the board, a setup stone on a stone or one
// that does not stand (a capture), more than MAXSTEP steps. Every other property (HA among
// them: the stones themselves are read) is ignored, wherever it stands.
#pragma once

#include <functional>
#include <istream>
#include <optional>
#include <string>

#include "tirvo/record/record.h"
#include "tirvo/rules/game.h"
#include "tirvo/score/score.h"

namespace tirvo::record {

inline constexpr const char* kSgfName = "tirvo.sgf";  // F7 writes it, F8 reads it

// What the root says beyond the moves: the komi in half points and the result ("B+3.5", "W+0.5",
// "0"; empty when the game was not scored).
struct SgfRoot {
  int32_t komi = score::kStartKomi;
  std::string result;
};

// Properties written beside those: `root` at the end of the root node, `node(K)` at the end of
// the node of move K (either may be empty).
struct SgfExtra {
  std::string root;
  std::function<std::string(int32_t K)> node;
};

// The record as SGF; without a root, the start-up komi and no result.
std::string writeSgf(const rules::Game& game, const SgfRoot& root = {}, const SgfExtra& extra = {});
std::optional<Saved> readSgf(std::istream& in);  // the record of an SGF text; nothing if refused

}  // namespace tirvo::record
