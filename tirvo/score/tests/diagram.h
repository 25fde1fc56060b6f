// Positions written as rows of text for the score tests.
#pragma once

#include <string>
#include <vector>

#include "tirvo/rules/game.h"

namespace tirvo::score {

// Rows of text, top row first: X black, O white, x and o stones marked dead, '.' empty.
struct Diagram {
  rules::Board board{};
  rules::Marks dead{};
  int32_t size = 0;
};

inline Diagram diagram(const std::vector<std::string>& rows) {
  Diagram d;
  d.size = static_cast<int32_t>(rows.size());
  for (int32_t y = 1; y <= d.size; ++y)
    for (int32_t x = 1; x <= d.size; ++x) {
      const char c = rows[y - 1][x - 1];
      d.board[x][y] = (c == 'X' || c == 'x') ? 1 : (c == 'O' || c == 'o') ? 2 : 0;
      d.dead[x][y] = c == 'x' || c == 'o';
    }
  return d;
}

// The rows of a position with the marked stones in lower case.
inline std::string picture(const rules::Board& bd, const rules::Marks& dead, int32_t size) {
  std::string out;
  for (int32_t y = 1; y <= size; ++y) {
    for (int32_t x = 1; x <= size; ++x) out += (dead[x][y] ? ".xo" : ".XO")[bd[x][y]];
    out += '\n';
  }
  return out;
}

}  // namespace tirvo::score
