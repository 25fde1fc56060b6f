// A small fast board for random playouts: one-dimensional with a border, groups as circular
// stone lists with pseudo-liberty counts. Suicide and the simple ko recapture are refused; no
// superko (a playout has a move cap instead).
#pragma once

#include <array>
#include <cstdint>

#include "tirvo/rules/game.h"

namespace tirvo::score {

class PlayoutBoard {
 public:
  static constexpr int32_t kWidth = rules::MAXBDSZ + 2;  // one border line on each side
  static constexpr int32_t kCells = kWidth * kWidth;
  static constexpr int32_t kBorder = 3;  // cell value of the border; 0 empty, 1 black, 2 white

  PlayoutBoard(const rules::Board& bd, int32_t bdsz);  // the position of points 1..bdsz

  static int32_t cell(int32_t x, int32_t y) { return y * kWidth + x; }
  int32_t at(int32_t c) const { return colour_[c]; }
  int32_t emptyCount() const { return emptyCount_; }
  int32_t empty(int32_t i) const {
    return empties_[i];
  }  // the i-th empty cell, 0 <= i < emptyCount

  // A move of `colour` on the empty cell c a playout may make: not the ko recapture, not
  // suicide, not filling its own one-point eye, not putting a group of more than `maxSacrifice`
  // stones into atari without capturing.
  bool playable(int32_t c, int32_t colour, int32_t maxSacrifice) const;
  void play(int32_t c, int32_t colour);  // a stone on empty c, with captures; sets the ko point
  void pass() { ko_ = 0; }               // a pass lifts the ko

  // The owner of cell c at the end of a playout: its stone, or the colour around an empty point
  // that only one colour touches; 0 otherwise.
  int32_t owner(int32_t c) const;

 private:
  struct Group {
    int32_t stones = 0;
    int32_t libs = 0;  // pseudo-liberties: one per (stone, empty neighbour) pair
    int64_t libSum = 0;
    int64_t libSumSq = 0;
  };

  bool inAtari(int32_t head) const;  // the group has exactly one liberty
  bool ownEye(int32_t c, int32_t colour) const;
  void addLib(int32_t head, int32_t c);
  void removeLib(int32_t head, int32_t c);
  void merge(int32_t into, int32_t from);
  int32_t capture(int32_t head);  // removes the group; returns its stone count

  std::array<int32_t, 4> offsets_{};
  std::array<int8_t, kCells> colour_{};
  std::array<int32_t, kCells> head_{};  // the group head of a stone's cell
  std::array<int32_t, kCells> next_{};  // next stone of the same group (circular)
  std::array<Group, kCells> groups_{};  // valid at head cells
  std::array<int32_t, kCells> empties_{};
  std::array<int32_t, kCells> emptyIndex_{};
  int32_t emptyCount_ = 0;
  int32_t ko_ = 0;  // the cell the side to move may not take back now; 0 none
};

}  // namespace tirvo::score
