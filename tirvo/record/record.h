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
#include <memory>
#include <optional>
#include <string>

#include "tirvo/rules/game.h"

namespace tirvo::record {

// The contents of a record file, as read.
struct Saved {
  int32_t BDSZ = 0;
  int32_t PSTEPEND = 0;  // the recorded steps
  int32_t PSTEP = 0;     // the step shown when the file was written
  std::array<int32_t, rules::MAXSTEP + 1> STEPX{}, STEPY{};  // moves 1..PSTEPEND
  std::optional<int32_t> KOMI;  // half points, from an SGF root's KM; never in the record file
};

// Reads a record file; nothing for a number that is not an integer, a read error, or counts
// outside their ranges (size 2..26, 0 <= PSTEP <= PSTEPEND <= MAXSTEP, moves on the board or
// exactly BDSZ + 1 twice).
std::optional<Saved> READREC(std::istream& in);

// What SAVE writes for the game: the file's bytes.
std::string WRITEREC(const rules::Game& game);

// Rebuilds the saved game: size and moves, RESTART, redo to PSTEPEND, undo to PSTEP, CHECKJ.
// Each redo starts with the game running (GAMEOVER false), so the game ends only at the last
// replayed step: a pass that repeats a position there. False, with the game part way through,
// when a recorded move is not made in the replay (an occupied point).
bool REPLAY(rules::Game& game, const Saved& saved);

// Writes text to a new file beside `file`, syncs it to disk, renames it into place and syncs the
// directory. A symbolic link stays: the file it leads to is replaced. An existing file keeps its
// permission bits, and is replaced only if it is a regular file this user may write.
// False on any failure: then `file` stays as it was and nothing is left beside it, except when
// only the directory's sync fails, after the new file is already in place.
bool writeBeside(const std::string& file, const std::string& text);

// Loads records into a game only when they replay: each one on a scratch game first (made once).
class Loader {
 public:
  Loader();

  // Reads `file` with `read` and replays it (REPLAY): the replay's signals, then `done` and a
  // refit. A missing or unreadable file, a record `read` refuses, or one whose replay fails
  // leaves the game untouched and sets `failed`. Returns the record replayed, if any.
  std::optional<Saved> LOADFILE(rules::Game& game, const std::string& file,
                                std::optional<Saved> (*read)(std::istream&), rules::Title done,
                                rules::Title failed);

 private:
  rules::NoSignals quiet_;
  std::unique_ptr<rules::Game> trial_;  // where a record is replayed first
};

class Record {
 public:
  explicit Record(std::string file = "tirvo.sav");

  std::string FSAV;  // the record file; no directory: the current one

  // Writes the game to a new file beside FSAV and renames it into place: "GO - Save"; on any
  // failure "GO - Save failed", and the previous file stays as it was.
  void SAVE(const rules::Game& game) const;

  // Reads FSAV and replays it: sound and "GO - New" (RESTART), the replay's titles, then
  // "GO - Load" and a refit. A missing, unreadable or refused record, including one whose
  // replay fails, leaves the game untouched and sets "GO - Load failed".
  void LOAD(rules::Game& game);

 private:
  Loader loader_;
};

}  // namespace tirvo::record
