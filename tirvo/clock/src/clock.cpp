/*
 * Runs both players' clocks from snapshots: now_ holds each side as it stood when the current run
 * began, and any reading adds the source's time since runStart_. stopRun folds the elapsed time
 * and its unclaimed ticks into that snapshot. onMove records each step's clocks in history_, and
 * undo or redo (through goTo) reads them back. phase_ decides whether the side to move runs; reset
 * must come before the others for a clean history.
 */
#include "tirvo/clock/clock.h"

#include <algorithm>

#include "tirvo/clock/texts.h"

namespace tirvo::clock {

namespace {

bool inHistory(int32_t step) { return step >= 0 && step <= rules::MAXSTEP; }

}  // namespace

Player toMove(int32_t step) { return step % 2 == 0 ? Player::Black : Player::White; }
Player mover(int32_t step) { return step % 2 == 1 ? Player::Black : Player::White; }

int32_t Clock::cycle(int32_t step) {
  // A custom control gives kCustom + 1 = 0 (off), and preset 4 wraps to 0.
  const int32_t next = (preset() + 1) % kPresetCount;  // kCustom + 1 is off
  set(clock::preset(next), step);
  return next;
}

void Clock::set(const Control& control, int32_t step) {
  control_ = valid(control) ? control : Control{};
  reset(step);
}

void Clock::reset(int32_t step) {
  const Side fresh = start(control_);
  now_ = {fresh, fresh};
  // Every step starts as the fresh clocks, so an undo to a step never recorded finds the start.
  history_.fill(now_);
  step_ = step;
  phase_ = Phase::Waiting;
  loser_ = Player::None;
  ticksTaken_ = 0;
  ticksKept_ = 0;
}

void Clock::restore(std::span<const std::optional<Side>> movers, int32_t step) {
  reset(step);
  const auto count = std::min(movers.size(), static_cast<size_t>(rules::MAXSTEP));
  for (size_t k = 1; k <= count; ++k) {
    const auto s = static_cast<int32_t>(k);
    // Copying the step before keeps a missing mover's clock and carries the other side along.
    history_[k] = history_[k - 1];
    if (movers[k - 1]) history_[k][index(mover(s))] = *movers[k - 1];
  }
  // For example, step 7 with 5 movers reads history_[5]; a negative step reads 0.
  now_ = history_[std::clamp(static_cast<size_t>(std::max(step, 0)), size_t{0}, count)];
}

void Clock::startRun(int64_t at) {
  runStart_ = at;
  ticksTaken_ = 0;
}

void Clock::stopRun(int64_t at) {
  // Waiting, paused or ended clocks have no run to fold in.
  if (phase_ != Phase::Running) return;
  Side& s = side(toMove(step_));
  const int64_t ran = std::max(int64_t{0}, at - runStart_);
  // Ticks of this run that ticksDue has not handed out are kept for its next call.
  ticksKept_ += ticksWithin(control_, s, ran) - ticksTaken_;
  ticksTaken_ = 0;
  s = advance(control_, s, ran);
}

void Clock::onMove(int32_t step, bool ended) {
  if (!on()) return;
  const int64_t at = time_->now();
  // A move reaching a clock whose time ran out before the loop noticed counts as made in its
  // last millisecond: the record never holds a step made after a loss.
  const int64_t lastMs = runStart_ + untilOut(control_, side(toMove(step_))) - 1;
  stopRun(phase_ == Phase::Running ? std::min(at, lastMs) : at);
  const Player who = mover(step);
  side(who) = moved(control_, side(who));
  step_ = step;
  // Recorded after moved, so the step holds both clocks as they stood once it was made.
  if (inHistory(step)) history_[static_cast<size_t>(step)] = now_;
  if (phase_ == Phase::Over) return;
  if (ended) {
    phase_ = Phase::Over;
  } else if (phase_ != Phase::Paused) {
    phase_ = Phase::Running;
    startRun(at);
  }
}

void Clock::onUndo(int32_t step) {
  // Undo to the same step matters only after the end, when goTo reopens the clock.
  if (step != step_ || phase_ == Phase::Over) goTo(step);
}

void Clock::onRedo(int32_t step) {
  if (step != step_) goTo(step);
}

void Clock::goTo(int32_t step) {
  if (!on()) return;
  const int64_t at = time_->now();
  stopRun(at);
  step_ = step;
  if (inHistory(step)) now_ = history_[static_cast<size_t>(step)];
  loser_ = Player::None;
  // Only an ended clock resumes; paused and waiting ones stay so.
  if (phase_ == Phase::Over) phase_ = Phase::Running;
  if (phase_ == Phase::Running) startRun(at);
}

bool Clock::togglePause() {
  if (!on() || phase_ == Phase::Over) return false;
  const int64_t at = time_->now();
  if (phase_ == Phase::Paused) {
    phase_ = Phase::Running;
    startRun(at);
  } else {
    stopRun(at);
    phase_ = Phase::Paused;
  }
  return true;
}

Player Clock::expire() {
  if (phase_ != Phase::Running) return Player::None;
  const int64_t at = time_->now();
  const Player who = toMove(step_);
  // For example, with 3000 ms until out, 2999 ms of run is no loss and 3000 ms is; Over below
  // makes it report once.
  if (at - runStart_ < untilOut(control_, side(who))) return Player::None;
  stopRun(at);
  phase_ = Phase::Over;
  loser_ = who;
  return who;
}

Side Clock::state(Player p) {
  if (p == Player::None) return {};
  const Side& s = side(p);
  if (p != running()) return s;
  return advance(control_, s, time_->now() - runStart_);
}

std::string Clock::text(Player p) { return p == Player::None ? "" : sideText(control_, state(p)); }

Player Clock::running() const { return phase_ == Phase::Running ? toMove(step_) : Player::None; }

bool Clock::red(Player p) {
  if (p == Player::None || p != running()) return false;
  const Side s = state(p);
  return lastStretch(control_, s) && s.ms <= 10'000;
}

int64_t Clock::ticksDue() {
  // Ticks of ended runs, then this run's new ones; ticksTaken_ keeps each moment from counting
  // twice.
  int64_t due = ticksKept_;
  ticksKept_ = 0;
  if (phase_ == Phase::Running) {
    const int64_t all = ticksWithin(control_, side(toMove(step_)), time_->now() - runStart_);
    due += all - ticksTaken_;
    ticksTaken_ = all;
  }
  return due;
}

std::optional<int64_t> Clock::nextChange() {
  if (phase_ != Phase::Running) return std::nullopt;
  const int64_t at = time_->now();
  const Side s = advance(control_, side(toMove(step_)), at - runStart_);
  // Shown seconds are rounded up, so the text changes where the time left is a whole second.
  const int64_t rest = s.ms % 1000;
  if (out(s)) return at;  // due now: the loss on time is still to be shown
  // For example, 25300 ms left changes in 300 ms; at exactly 25000 the next change is a second
  // away.
  return at + (rest == 0 ? 1000 : rest);
}

const Clock::Both& Clock::recorded(int32_t step) const {
  return history_[inHistory(step) ? static_cast<size_t>(step) : 0];
}

}  // namespace tirvo::clock
