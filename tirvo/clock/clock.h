// The Go clock: both players' time under one time control, kept with the game's history.
//
// Pure like the rules: no window, no files, no sound. Time comes only from a TimeSource of
// monotonic milliseconds that the owner passes in (the program's GETTIME, a test's ManualTime),
// so tests and the replay tool advance it without waiting. Nothing adds up frames: every reading
// is the state at the last event plus the source's time since.
//
// How the program drives it (step numbers are the engine's STEP after its operation):
//  - C: cycle(STEP) steps off -> four presets -> off; controlTitle(control()) names the result.
//    Choosing sets both clocks to the control; nothing runs until the next stone or pass.
//  - after a stone or pass the engine made: onMove(STEP, GAMEOVER). The mover's clock stops, the
//    other's starts (or stays stopped while paused, or once the game ended).
//  - after UNDO and REDO: onUndo(STEP), onRedo(STEP): both clocks as recorded at that step; the
//    clock of the side to move runs on from there. A call that leaves the step where it was
//    changes nothing, except an undo after the game's end (UNDO ends it even at step 0).
//  - new game, size change, load, import: reset(STEP): both clocks to the control again.
//  - P: togglePause(), then pauseTitle(paused()); false (no title) with the clock off or after
//    the game's end. Resuming runs the side to move's clock, even before the first move.
//  - every turn of the main loop, before any input: expire(); a side it returns has lost on
//    time: the program ends the game (GAMEOVER, no new step) and shows lostTitle(side).
//  - for the frame: text(side), red(side); ticksDue() for the tick sound; nextChange() for when
//    a shown text next changes, so an idle loop knows when to draw again.
// Black moves at odd steps, so black is to move at even ones.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "tirvo/clock/control.h"
#include "tirvo/rules/game.h"

namespace tirvo::clock {

// Monotonic milliseconds; never goes back.
struct TimeSource {
  virtual ~TimeSource() = default;
  virtual int64_t now() = 0;
};

// Time that moves only when told: for tests and the replay tool's `tick MS`.
struct ManualTime final : TimeSource {
  int64_t ms = 0;
  int64_t now() override { return ms; }
  void advance(int64_t by) { ms += by; }
};

enum class Player { None, Black, White };

Player toMove(int32_t step);  // black at even steps, white at odd ones
Player mover(int32_t step);   // who made the move of step (black at odd steps)

class Clock {
 public:
  using Both = std::array<Side, 2>;  // black's clock, then white's

  explicit Clock(TimeSource& time) : time_(&time) {}

  // Time control.
  int32_t cycle(int32_t step);  // the next preset (after a custom one: off); its number
  void set(const Control& control, int32_t step);  // a valid control (else off), then reset
  const Control& control() const { return control_; }
  int32_t preset() const { return presetNumber(control_); }  // 0..4, or kCustom
  bool on() const { return control_.kind != Kind::Off; }

  // The game's events.
  void onMove(int32_t step, bool ended);  // the move of `step` made; ended: it ended the game
  void onUndo(int32_t step);  // clocks as recorded at step; also ends an end at the same step
  void onRedo(int32_t step);  // clocks as recorded at step; a redo that made no move: nothing
  void reset(int32_t step);   // both clocks and every step's record to the control; waits
  bool togglePause();  // paused -> running, else -> paused; false when off or the game is over

  // The end on time.
  Player expire();                         // the side whose time ran out now, once; stops all
  Player loser() const { return loser_; }  // the side that lost on time, until an undo or reset

  // Reading, at the source's time now.
  Side state(Player p);    // the side's clock (its time running, if it runs)
  Player running() const;  // whose clock runs: None while waiting or paused
  bool paused() const { return phase_ == Phase::Paused; }
  std::string text(Player p);           // "m:ss", then " (3)" periods left or " 12/25" stones owed
  bool red(Player p);                   // the running clock in the last 10 s of a last stretch
  int64_t ticksDue();                   // tick moments passed since the last call
  std::optional<int64_t> nextChange();  // source time when a shown text next changes

  // The history: both clocks as they stood when each step was made (step 0: the start).
  const Both& recorded(int32_t step) const;  // a step outside 0..MAXSTEP reads step 0
  // An import: the movers' clocks after steps 1..movers.size() (none: as at the step before)
  // recorded over a fresh history, the clocks then as at `step` (at most the last of them),
  // waiting for the next move.
  void restore(std::span<const std::optional<Side>> movers, int32_t step);

 private:
  enum class Phase { Waiting, Running, Paused, Over };

  void goTo(int32_t step);
  void startRun(int64_t at);  // the side to move's clock runs from `at`
  void stopRun(int64_t at);   // the running clock stands at `at`'s state
  static size_t index(Player p) { return p == Player::White ? 1 : 0; }
  Side& side(Player p) { return now_[index(p)]; }

  TimeSource* time_;  // never owning
  Control control_;
  Phase phase_ = Phase::Waiting;
  Player loser_ = Player::None;
  int32_t step_ = 0;                                // the engine's current step
  Both now_{};                                      // both clocks when the run began
  int64_t runStart_ = 0;                            // source time the running clock started
  int64_t ticksTaken_ = 0;                          // tick moments of this run already due
  int64_t ticksKept_ = 0;                           // moments of ended runs not yet asked for
  std::array<Both, rules::MAXSTEP + 1> history_{};  // both clocks per step
};

}  // namespace tirvo::clock
