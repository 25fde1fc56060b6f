// The scoring step after the end of a game: the dead marks, the komi and whether scoring runs.
//
// The shell owns one `Scoring` beside the game; the view reads `dead()` and watches `version()`,
// which every change of what it draws or titles bumps. Until `start` or `toggle` runs, scoring is
// inactive and nothing about the end of the game differs from a game without this step.
#pragma once

#include <cstdint>
#include <string>

#include "tirvo/rules/game.h"
#include "tirvo/score/score.h"

namespace tirvo::score {

class Scoring {
 public:
  bool active() const { return active_; }
  const Marks& dead() const { return dead_; }  // all false while inactive
  bool anyDead() const;                        // some stone is marked dead
  int32_t komi() const { return komi_; }       // half points; kStartKomi at start-up
  uint64_t version() const { return version_; }

  // R: only after the end of the game (GAMEOVER); scoring starts, or starts again, with the
  // marks of the first guess. False (nothing changes) before the end.
  bool start(const rules::Game& game);

  // A click on (x, y): only after the end of the game and on a stone; starts scoring without
  // marks if it has not started, then toggles the stone's whole group. False (nothing changes)
  // before the end, on an empty point or off the board.
  bool toggle(const rules::Game& game, int32_t x, int32_t y);

  // Undo, a new game, a size change, a load: no marks, no result. The komi stays.
  void end();

  void stepKomi();                 // K: the next komi of the cycle (nextKomi)
  void setKomi(int32_t halfKomi);  // any komi, in half points

  // The area and result of BD[STEP] with the marks; meaningful while active.
  Area area(const rules::Game& game) const;
  std::string resultTitle(const rules::Game& game) const;  // "GO(212) - Black wins by ..."
  std::string sgfResult(const rules::Game& game) const;    // "B+3.5", "W+0.5", "0"

  // The title after K: the result title while scoring, otherwise "GO - Komi 7.5".
  std::string komiTitle(const rules::Game& game) const;

 private:
  bool active_ = false;
  Marks dead_{};
  int32_t komi_ = kStartKomi;
  uint64_t version_ = 0;
};

}  // namespace tirvo::score
