// Test support: positions written as rows of text, top row (y = 1) first: 'X' black, 'O' white,
// '.' empty; 'x' and 'o' are stones with a mark (a dead stone in scoring).
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "tirvo/rules/game.h"

namespace support {

struct Diagram {
  tirvo::rules::Board board{};
  tirvo::rules::Marks dead{};  // the stones written in lower case
  int32_t size = 0;            // the number of rows, at most MAXBDSZ
};

// The position of the rows; a row's missing characters, and any other character, are empty.
inline Diagram diagram(const std::vector<std::string>& rows) {
  Diagram d;
  d.size = std::min(static_cast<int32_t>(rows.size()), tirvo::rules::MAXBDSZ);
  for (int32_t y = 1; y <= d.size; ++y) {
    const std::string& row = rows[y - 1];
    for (int32_t x = 1; x <= d.size && x <= static_cast<int32_t>(row.size()); ++x) {
      const char c = row[x - 1];
      d.board[x][y] = (c == 'X' || c == 'x') ? 1 : (c == 'O' || c == 'o') ? 2 : 0;
      d.dead[x][y] = c == 'x' || c == 'o';
    }
  }
  return d;
}

// The rows of points 1..size of a board, the stones of `dead` (if given) in lower case.
inline std::vector<std::string> rows(const tirvo::rules::Board& board, int32_t size,
                                     const tirvo::rules::Marks* dead = nullptr) {
  std::vector<std::string> out;
  for (int32_t y = 1; y <= size; ++y) {
    std::string row;
    for (int32_t x = 1; x <= size; ++x) row += (dead && (*dead)[x][y] ? ".xo" : ".XO")[board[x][y]];
    out.push_back(row);
  }
  return out;
}

// The rows of the position the game shows, BD[STEP].
inline std::vector<std::string> rows(const tirvo::rules::Game& game) {
  return rows(game.BD[game.STEP], game.BDSZ);
}

// The same rows as one text, each ending in a line break.
inline std::string picture(const tirvo::rules::Board& board, const tirvo::rules::Marks& dead,
                           int32_t size) {
  std::string out;
  for (const std::string& row : rows(board, size, &dead)) out += row + '\n';
  return out;
}

}  // namespace support
