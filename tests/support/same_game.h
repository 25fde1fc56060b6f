// Test support: two games compared field by field. The fields of the rules' Game are listed here
// and nowhere else in the tests; a new field of Game comes here.
#pragma once

#include <cstdint>
#include <string>

#include "tirvo/rules/game.h"

namespace support {

// How much of two games a comparison looks at.
enum class Depth {
  Line,      // size, counters, the record's moves 1..STEPEND and the positions 0..STEP
  Analysis,  // size, counters, the whole record, the flags, the position shown (points
             // 1..BDSZ of BD[STEP]), the regions, the repetition marks and the count
  All,       // every field of the rules' state, every board of the history and the scratch
};

// The first field in which a and b differ at that depth, named ("BD[3] at (4, 5)", "BDJ"), or
// "" when none does. Neither the signals, the change counter nor the way the repetition check is
// computed (checker and its index) is compared: they are not the game's state.
inline std::string gameDifference(const tirvo::rules::Game& a, const tirvo::rules::Game& b,
                                  Depth depth) {
  using tirvo::rules::Board;
  const auto points = [&](const Board& x, const Board& y, const std::string& name) -> std::string {
    for (int32_t i = 1; i <= a.BDSZ; ++i)
      for (int32_t j = 1; j <= a.BDSZ; ++j)
        if (x[i][j] != y[i][j])
          return name + " at (" + std::to_string(i) + ", " + std::to_string(j) + ")";
    return "";
  };
  if (a.BDSZ != b.BDSZ) return "BDSZ";
  if (a.STEP != b.STEP) return "STEP";
  if (a.STEPEND != b.STEPEND) return "STEPEND";
  if (depth == Depth::Line) {
    for (int32_t s = 1; s <= a.STEPEND; ++s)
      if (a.STEPX[s] != b.STEPX[s] || a.STEPY[s] != b.STEPY[s])
        return "the move of step " + std::to_string(s);
    for (int32_t s = 0; s <= a.STEP; ++s)
      if (std::string d = points(a.BD[s], b.BD[s], "BD[" + std::to_string(s) + "]"); !d.empty())
        return d;
    return "";
  }
  if (a.STEPX != b.STEPX) return "STEPX";
  if (a.STEPY != b.STEPY) return "STEPY";
  if (a.GAMEOVER != b.GAMEOVER) return "GAMEOVER";
  if (a.CHECKJB != b.CHECKJB) return "CHECKJB";
  if (a.REPLAYB != b.REPLAYB) return "REPLAYB";
  if (a.BDJPASS != b.BDJPASS) return "BDJPASS";
  if (depth == Depth::Analysis) {
    const std::string shown = "BD[" + std::to_string(a.STEP) + "]";
    if (std::string d = points(a.BD[a.STEP], b.BD[b.STEP], shown); !d.empty()) return d;
  } else {
    for (size_t s = 0; s < a.BD.size(); ++s)
      if (a.BD[s] != b.BD[s]) return "BD[" + std::to_string(s) + "]";
  }
  if (a.BDJ != b.BDJ) return "BDJ";
  if (a.BDQ != b.BDQ) return "BDQ";
  if (a.LSTQ != b.LSTQ) return "LSTQ";
  if (a.K != b.K) return "K";
  if (a.SC != b.SC) return "SC";
  return "";
}

// Whether a and b are the same at that depth.
inline bool sameGame(const tirvo::rules::Game& a, const tirvo::rules::Game& b,
                     Depth depth = Depth::All) {
  return gameDifference(a, b, depth).empty();
}

}  // namespace support
