// Frame pacing: frames on a fixed grid of FRAMETIME milliseconds, late frames dropped.
#pragma once

#include <cstdint>

namespace tirvo::shell {

// Draws a frame when more than FRAMETIME ms have passed since STARTTIME (a signed 64-bit
// difference), then moves STARTTIME on in whole FRAMETIME steps until it is no more than
// FRAMETIME behind the clock: frames missed while the loop was held up are not caught up.
// `now` reads the clock in milliseconds; `draw` draws one frame.
template <class Clock, class Draw>
void pace(uint32_t& STARTTIME, uint32_t FRAMETIME, Clock&& now, Draw&& draw) {
  auto behind = [&] { return int64_t{now()} - int64_t{STARTTIME} > int64_t{FRAMETIME}; };
  if (!behind()) return;
  draw();
  while (behind()) STARTTIME += FRAMETIME;
}

// The loop's pause after a turn: until the next frame falls due (the first millisecond more
// than FRAMETIME after STARTTIME) while the picture shown is stale, 0 when that is now, and
// without limit while it is not: then only a message can change it.
inline uint32_t framePause(uint32_t STARTTIME, uint32_t FRAMETIME, uint32_t now, bool stale) {
  if (!stale) return UINT32_MAX;
  const int64_t due = int64_t{STARTTIME} + int64_t{FRAMETIME} + 1 - int64_t{now};
  return due > 0 ? static_cast<uint32_t>(due) : 0;
}

}  // namespace tirvo::shell
