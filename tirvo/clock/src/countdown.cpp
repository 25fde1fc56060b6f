#include <algorithm>

#include "tirvo/clock/control.h"

namespace tirvo::clock {

namespace {

constexpr int64_t kSecond = 1000;
constexpr int64_t kTickZone = 10 * kSecond;

// A fresh period for the side.
Side nextPeriod(const Control& c, Side s) {
  s.overtime = true;
  s.ms = c.periodMs;
  if (c.kind == Kind::Canadian) s.stones = c.stones;
  return s;
}

// Tick moments where the time left becomes a whole second of the zone within (lo, hi].
int64_t wholeSecondsIn(int64_t lo, int64_t hi) {
  hi = std::min(hi, kTickZone);
  lo = std::max(lo, int64_t{0});
  return hi > lo ? hi / kSecond - lo / kSecond : 0;
}

}  // namespace

Side start(const Control& c) {
  Side s;
  s.ms = c.mainMs;
  if (c.kind == Kind::ByoYomi) s.periods = c.periods;
  if (c.mainMs == 0 && (c.kind == Kind::ByoYomi || c.kind == Kind::Canadian)) s = nextPeriod(c, s);
  return s;
}

bool out(const Side& s) { return s.ms <= 0; }

Side advance(const Control& c, Side s, int64_t ms) {
  if (ms <= 0 || out(s) || c.kind == Kind::Off) return s;
  if (ms < s.ms) {
    s.ms -= ms;
    return s;
  }
  ms -= s.ms;  // what runs on beyond the current stretch
  s.ms = 0;
  if (!s.overtime) {
    if (c.kind == Kind::Absolute) return s;
    s = nextPeriod(c, s);
    return advance(c, s, ms);
  }
  if (c.kind == Kind::ByoYomi) {
    // The period ran out: it costs one, and so does every further one the time covers.
    const int64_t lost = 1 + ms / c.periodMs;
    if (lost >= s.periods) {
      s.periods = 0;
      return s;
    }
    s.periods -= static_cast<int32_t>(lost);
    s.ms = c.periodMs - ms % c.periodMs;
  }
  return s;
}

Side moved(const Control& c, Side s) {
  if (out(s) || !s.overtime) return s;
  if (c.kind == Kind::ByoYomi) s.ms = c.periodMs;
  if (c.kind == Kind::Canadian && --s.stones <= 0) s = nextPeriod(c, s);
  return s;
}

int64_t untilOut(const Control& c, const Side& s) {
  if (out(s)) return 0;
  int64_t later = 0;  // full periods after the current stretch
  if (c.kind == Kind::ByoYomi) later = (s.overtime ? s.periods - 1 : s.periods) * c.periodMs;
  if (c.kind == Kind::Canadian && !s.overtime) later = c.periodMs;
  return s.ms + later;
}

int64_t stretchMs(const Control& c, const Side& s) { return s.overtime ? c.periodMs : c.mainMs; }

bool lastStretch(const Control& c, const Side& s) { return s.overtime || c.kind == Kind::Absolute; }

int64_t ticksWithin(const Control& c, const Side& s, int64_t ms) {
  if (ms <= 0 || out(s) || c.kind == Kind::Off) return 0;
  // The moments of a stretch with `left` ms at run time t0 fall at t0 + left - k s.
  auto within = [&](int64_t left, int64_t t0) {
    const int64_t run = std::clamp(ms - t0, int64_t{0}, left);
    return wholeSecondsIn(left - run, left);
  };
  int64_t ticks = lastStretch(c, s) ? within(s.ms, 0) : 0;
  int64_t t0 = s.ms;  // where the first full period would begin
  int64_t full = 0;   // full periods after the current stretch
  if (c.kind == Kind::ByoYomi) full = s.overtime ? s.periods - 1 : s.periods;
  if (c.kind == Kind::Canadian && !s.overtime) full = 1;
  if (full == 0 || ms <= t0) return ticks;
  const int64_t passed = std::min(full, (ms - t0) / c.periodMs);  // full periods run through
  ticks += passed * wholeSecondsIn(0, c.periodMs);
  if (passed < full) ticks += within(c.periodMs, t0 + passed * c.periodMs);
  return ticks;
}

}  // namespace tirvo::clock
