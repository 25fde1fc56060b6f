// Test support: one file's bytes brought into a game in the middle of play through the real
// path (the loader, from a game file on disk: the record file or the SGF file). Either the game
// becomes what the file's reader reads from the bytes, replayed, and writes back as that record,
// or the file is refused with no signal and the game untouched.
// Shared by the fuzzers in fuzz/ and the corpus replay in tirvo/record/tests/corpus_test.cpp.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "fuzz/invariants.h"
#include "tests/support/recorder.h"
#include "tests/support/same_game.h"
#include "tests/support/scratch.h"
#include "tirvo/record/game_file.h"

namespace tirvo::check {

// Whether two records hold the same size, counters and moves.
inline bool sameRecord(const record::Saved& a, const record::Saved& b) {
  return a.BDSZ == b.BDSZ && a.PSTEPEND == b.PSTEPEND && a.PSTEP == b.PSTEP && a.STEPX == b.STEPX &&
         a.STEPY == b.STEPY;
}

// The game a file is loaded into: 9 lines, a capture, a pass, two steps undone.
inline void inPlay(rules::Game& game) {
  game.SETSIZE(9);
  for (auto [x, y] : {std::pair{2, 2},
                      {1, 2},
                      {5, 5},
                      {3, 2},
                      {6, 6},
                      {2, 1},
                      {7, 7},
                      {2, 3},
                      {10, 10},
                      {4, 4},
                      {8, 8}})
    game.PUT(x, y);
  game.UNDO();
  game.UNDO();
}

class FileCheck {
 public:
  // Checks files of `kind`'s format, written under its name in a scratch directory.
  explicit FileCheck(record::GameFile kind) : file_(std::move(kind)) {
    file_.name = dir_.file(file_.name);
    log_.game = start_.get();
    inPlay(*start_);
    log_.game = game_.get();
  }

  // "" when the bytes load as the reader reads them or are refused cleanly; else what went wrong.
  std::string operator()(std::string_view bytes) {
    const std::string text(bytes);
    support::writeFile(file_.name, text);
    *game_ = *start_;
    log_.events.clear();
    const bool loaded = loader_.load(*game_, file_).has_value();

    std::istringstream in{text};
    const std::optional<record::Saved> saved = file_.read(in);
    bool replays = false;
    if (saved) {
      *expect_ = *start_;
      expect_->out = &quiet_;  // the copy took the logged game's signals
      replays = record::replay(*expect_, *saved);
    }
    if (!replays) {
      if (loaded || !log_.events.empty()) return "refused: " + said();
      if (!support::sameGame(*game_, *start_)) return "a refused file changed the game";
      return "";
    }
    const std::vector<std::string>& e = log_.events;
    if (!loaded || e.size() < 2 || e[0] != "sound" ||
        e[1] != view::fixedTitle(*game_, rules::Title::New))
      return "loaded: " + said();
    if (!support::sameGame(*game_, *expect_)) return "the load differs from a replay of the record";
    if (game_->BDSZ != saved->BDSZ || game_->STEPEND != saved->PSTEPEND ||
        game_->STEP != saved->PSTEP)
      return "size or counters differ from the record";
    for (int32_t K = 1; K <= saved->PSTEPEND; ++K)
      if (game_->STEPX[K] != saved->STEPX[K] || game_->STEPY[K] != saved->STEPY[K])
        return "move " + std::to_string(K) + " differs from the record";
    if (std::string fault = gameFault(*game_); !fault.empty()) return fault;
    // What the game writes of the loaded game reads back as the same record.
    std::istringstream again(file_.write(*game_, {}, {}));
    const std::optional<record::Saved> back = file_.read(again);
    if (!back || !sameRecord(*back, *saved)) return "the loaded game does not write as its record";
    return "";
  }

 private:
  std::string said() const {
    std::string text;
    for (const std::string& e : log_.events) text += e + "; ";
    return text;
  }

  support::ScratchDir dir_{"check"};
  record::GameFile file_;
  record::Loader loader_;
  support::Recorder log_;
  rules::NoSignals quiet_;
  std::unique_ptr<rules::Game> start_ = std::make_unique<rules::Game>(log_);
  std::unique_ptr<rules::Game> game_ = std::make_unique<rules::Game>(log_);
  std::unique_ptr<rules::Game> expect_ = std::make_unique<rules::Game>(quiet_);
};

// The fuzzers' entry: a fault stops the run, so libFuzzer keeps the input.
inline int fuzzOne(FileCheck& check, const uint8_t* data, size_t size) {
  const std::string fault = check({reinterpret_cast<const char*>(data), size});
  if (!fault.empty()) {
    std::fprintf(stderr, "file check: %s\n", fault.c_str());
    std::abort();
  }
  return 0;
}

}  // namespace tirvo::check
