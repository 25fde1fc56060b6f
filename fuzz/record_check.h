// Test support: one record file's bytes loaded into a game in the middle of play, through the
// real path (Record::LOAD of a file on disk). Either the game becomes what READREC reads from
// the bytes, replayed, or the load is refused with "GO - Load failed" and the game untouched.
// Shared by fuzz/record_fuzz.cpp and the corpus replay in tirvo/record/tests/corpus_test.cpp;
// its starting game and record comparison also serve the SGF check (fuzz/sgf_check.h).
#pragma once

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/invariants.h"
#include "tirvo/record/record.h"

namespace tirvo::check {

// Every field of two games, the scratch board beyond the history included.
inline bool sameGame(const rules::Game& a, const rules::Game& b) {
  return a.BDSZ == b.BDSZ && a.BD == b.BD && a.STEP == b.STEP && a.STEPEND == b.STEPEND &&
         a.STEPX == b.STEPX && a.STEPY == b.STEPY && a.CHECKJB == b.CHECKJB &&
         a.GAMEOVER == b.GAMEOVER && a.REPLAYB == b.REPLAYB && a.BDJPASS == b.BDJPASS &&
         a.BDQ == b.BDQ && a.LSTQ == b.LSTQ && a.K == b.K && a.BDJ == b.BDJ && a.SC == b.SC;
}

// A fresh directory in the system's temporary one for a check's file, removed with it.
class ScratchDir {
 public:
  ScratchDir() {
    std::random_device rd;
    path_ = std::filesystem::temp_directory_path() / ("tirvo-check-" + std::to_string(rd()));
    std::filesystem::create_directories(path_);
  }
  ~ScratchDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  std::string file(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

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

// Whether two records hold the same size, counters and moves.
inline bool sameRecord(const record::Saved& a, const record::Saved& b) {
  return a.BDSZ == b.BDSZ && a.PSTEPEND == b.PSTEPEND && a.PSTEP == b.PSTEP && a.STEPX == b.STEPX &&
         a.STEPY == b.STEPY;
}

class RecordCheck {
 public:
  RecordCheck() {
    rec_ = std::make_unique<record::Record>(dir_.file("tirvo.sav"));
    inPlay(*start_);
  }
  RecordCheck(const RecordCheck&) = delete;
  RecordCheck& operator=(const RecordCheck&) = delete;

  // "" when the bytes load as READREC reads them or are refused cleanly; else what went wrong.
  std::string operator()(std::string_view bytes) {
    std::ofstream(rec_->FSAV, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    *game_ = *start_;
    log_.events.clear();
    rec_->LOAD(*game_);

    std::istringstream in{std::string(bytes)};
    const std::optional<record::Saved> saved = record::READREC(in);
    bool replays = false;
    if (saved) {
      *expect_ = *start_;
      expect_->out = &quiet_;  // the copy took the logged game's signals
      replays = record::REPLAY(*expect_, *saved);
    }
    if (!replays) {
      if (log_.events != std::vector<std::string>{"load failed"}) return "refused: " + said();
      if (!sameGame(*game_, *start_)) return "a refused record changed the game";
      return "";
    }
    if (log_.events.size() < 4 || log_.events[0] != "sound" || log_.events[1] != "new" ||
        log_.events[log_.events.size() - 2] != "load" || log_.events.back() != "refit")
      return "loaded: " + said();
    if (!sameGame(*game_, *expect_)) return "the load differs from a replay of the record";
    if (game_->BDSZ != saved->BDSZ || game_->STEPEND != saved->PSTEPEND ||
        game_->STEP != saved->PSTEP)
      return "size or counters differ from the record";
    for (int32_t K = 1; K <= saved->PSTEPEND; ++K)
      if (game_->STEPX[K] != saved->STEPX[K] || game_->STEPY[K] != saved->STEPY[K])
        return "move " + std::to_string(K) + " differs from the record";
    if (std::string fault = gameFault(*game_); !fault.empty()) return fault;
    // What a save writes of the loaded game reads back as the same record.
    std::istringstream again(record::WRITEREC(*game_));
    const std::optional<record::Saved> back = record::READREC(again);
    if (!back || !sameRecord(*back, *saved)) return "the loaded game does not save as its record";
    return "";
  }

 private:
  struct Log : rules::Signals {
    std::vector<std::string> events;
    void PLAYWAV() override { events.push_back("sound"); }
    void statusTitle(rules::Middle, int32_t) override { events.push_back("status"); }
    void fixedTitle(rules::Title t) override {
      using rules::Title;
      events.push_back(t == Title::New          ? "new"
                       : t == Title::Load       ? "load"
                       : t == Title::LoadFailed ? "load failed"
                                                : "other title");
    }
    void refit() override { events.push_back("refit"); }
  };
  std::string said() const {
    std::string text;
    for (const std::string& e : log_.events) text += e + "; ";
    return text;
  }

  ScratchDir dir_;
  std::unique_ptr<record::Record> rec_;
  Log log_, quiet_;
  std::unique_ptr<rules::Game> start_ = std::make_unique<rules::Game>(log_);
  std::unique_ptr<rules::Game> game_ = std::make_unique<rules::Game>(log_);
  std::unique_ptr<rules::Game> expect_ = std::make_unique<rules::Game>(quiet_);
};

}  // namespace tirvo::check
