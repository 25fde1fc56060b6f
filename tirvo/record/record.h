// The record file: the board size, the two step counters and every recorded move, as text.
//
// Layout, CR LF after every line and one blank between two numbers:
//   BDSZ
//   STEPEND STEP
//   STEPX[K] STEPY[K]      for K = 1..STEPEND; a pass is BDSZ + 1 twice
//
// Reading: bytes 0 to 32 before a number are skipped, across line ends too; a number is the
// next run of bytes above 32 (at most 255), an optional sign and decimal digits that fit 32
// bits; the end of the file (or a byte 26) before a number reads as 0; after the numbers of a
// line the rest of it is skipped through its line end (LF, CR or CR LF).
#pragma once

#include <array>
#include <cstdint>
#include <istream>
#include <optional>
#include <string>

#include "tirvo/rules/game.h"

namespace tirvo::record {

inline constexpr const char* kRecordName = "tirvo.sav";  // FSAV: no directory, the current one

// The contents of a record file, as read.
struct Saved {
  int32_t BDSZ = 0;
  int32_t PSTEPEND = 0;  // the recorded steps
  int32_t PSTEP = 0;     // the step shown when the file was written
  std::array<int32_t, rules::MAXSTEP + 1> STEPX{}, STEPY{};  // moves 1..PSTEPEND
  std::optional<int32_t> komi;  // half points, from an SGF root's KM; never in the record file
};

// Reads a record file; nothing for a number that is not an integer, a read error, or counts
// outside their ranges (size 2..26, 0 <= PSTEP <= PSTEPEND <= MAXSTEP, moves on the board or
// exactly BDSZ + 1 twice).
std::optional<Saved> readRecord(std::istream& in);

// What SAVE writes for the game: the file's bytes.
std::string writeRecord(const rules::Game& game);

// Rebuilds the saved game: size and moves, RESTART, redo to PSTEPEND, undo to PSTEP, CHECKJ.
// Each redo starts with the game running (GAMEOVER false), so the game ends only at the last
// replayed step: a pass that repeats a position there. False, with the game part way through,
// when a recorded move is not made in the replay (an occupied point).
bool replay(rules::Game& game, const Saved& saved);

}  // namespace tirvo::record
