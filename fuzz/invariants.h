// Test support: the invariants of the board and history model, as a text naming the first one
// broken ("" when all hold). Shared by the fuzzers, the corpus replay and the input storm.
#pragma once

#include <cstdint>
#include <string>

#include "tirvo/rules/game.h"

namespace tirvo::check {

inline std::string gameFault(const rules::Game& g) {
  using rules::MAXBDSZ;
  using rules::MAXSTEP;
  if (g.BDSZ < 2 || g.BDSZ > MAXBDSZ) return "BDSZ " + std::to_string(g.BDSZ);
  if (g.STEP < 0 || g.STEP > g.STEPEND || g.STEPEND > MAXSTEP)
    return "STEP " + std::to_string(g.STEP) + " STEPEND " + std::to_string(g.STEPEND);
  if (!g.CHECKJB || g.REPLAYB) return "a redo left its flags set";
  if (g.BD[0] != rules::Board{}) return "BD[0] written";
  const int32_t n = g.BDSZ;
  for (int32_t s = 1; s <= g.STEPEND; ++s) {
    const int32_t x = g.STEPX[s], y = g.STEPY[s];
    const bool point = x >= 1 && x <= n && y >= 1 && y <= n;
    if (!point && !(x == n + 1 && y == n + 1))
      return "move " + std::to_string(s) + " off the board";
  }
  for (int32_t s = 0; s <= g.STEP; ++s)
    for (int32_t x = 1; x <= n; ++x)
      for (int32_t y = 1; y <= n; ++y)
        if (g.BD[s][x][y] < 0 || g.BD[s][x][y] > 2) return "a point neither empty nor a stone";
  for (int32_t s = 1; s <= g.STEP; ++s) {
    const int32_t x = g.STEPX[s], y = g.STEPY[s];
    if (x <= n && g.BD[s - 1][x][y] != 0) return "move " + std::to_string(s) + " on a stone";
  }
  if (g.SC[1] + g.SC[2] + g.SC[3] != n * n) return "the count does not cover the board";
  // A redone pass ends the game where the marks say a pass repeats, also before the record's end.
  if (g.GAMEOVER && (g.STEP < 1 || g.STEPX[g.STEP] != n + 1)) return "GAMEOVER away from a pass";
  return "";
}

}  // namespace tirvo::check
