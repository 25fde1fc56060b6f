// The score of a finished position: area with dead stones taken off, komi, the result and its
// texts. Pure functions of a board and the marks; no state.
//
// Komi and margins are held in half points (7.5 is 15), so every sum is exact.
#pragma once

#include <cstdint>
#include <string>

#include "tirvo/rules/game.h"

namespace tirvo::score {

using rules::Board;
using rules::Marks;

inline constexpr int32_t kStartKomi = 15;  // 7.5, in half points

// Area of each side under New Zealand rules (area scoring).
struct Area {
  int32_t black = 0;    // live black stones plus empty points of regions bordering only them
  int32_t white = 0;    // the same for white
  int32_t neutral = 0;  // empty points of regions bordering both colours' live stones, or none
};

// Who owns each point once the dead stones are off: 0 a live stone, 1 black, 2 white, 3 neutral
// (the owner values of the region dots). Points outside 1..bdsz are 0.
Board owners(const Board& bd, int32_t bdsz, const Marks& dead);

// The area count of `bd` (points 1..bdsz) with the stones marked in `dead` taken off.
Area countArea(const Board& bd, int32_t bdsz, const Marks& dead);

// The connected stones of one colour that hold (x, y); no marks for an empty point or a point
// off the board.
Marks groupAt(const Board& bd, int32_t bdsz, int32_t x, int32_t y);

// Black's lead in half points once komi is added to white: > 0 black wins, < 0 white, 0 a draw.
int32_t margin(const Area& area, int32_t komi);

// Half points written without a trailing ".0": 15 -> "7.5", 14 -> "7", -1 -> "-0.5".
std::string halves(int32_t value);

// "GO(212) - Black wins by 3.5 <184:173(4)> komi 7.5", "GO(9) - Draw <40:33(8)> komi 7".
std::string resultTitle(int32_t step, const Area& area, int32_t komi);

// The SGF result: "B+3.5", "W+0.5", "0" for a draw.
std::string sgfResult(const Area& area, int32_t komi);

// The K key's cycle: 7.5, 6.5, 5.5, 0.5, 0, 7 and back to 7.5. A komi off the cycle goes on
// from the nearest value of the cycle (the first of equally near ones).
int32_t nextKomi(int32_t komi);

// "GO - Komi 7.5".
std::string komiTitle(int32_t komi);

}  // namespace tirvo::score
