// The loop's pause on a fake clock: waiting for the next message or frame, and drawing only a
// changed picture, shows the same pictures at the same times as a turn every millisecond that
// draws every frame, in far fewer turns.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <random>
#include <utility>
#include <vector>

#include "tirvo/shell/pacing.h"

namespace tirvo::shell {
namespace {

constexpr uint32_t kFrame = 30;

// Messages by the millisecond they arrive at; true for one that changes the picture.
using Messages = std::map<uint32_t, bool>;
// The pictures a player sees: (time shown, picture) each time the picture changes.
using Seen = std::vector<std::pair<uint32_t, int>>;

void see(Seen& seen, uint32_t now, int picture) {
  if (seen.empty() || seen.back().second != picture) seen.emplace_back(now, picture);
}

// One turn per millisecond: every frame drawn, one message taken, a 1 ms sleep.
Seen everyMillisecond(const Messages& messages, uint32_t end) {
  Seen seen;
  uint32_t STARTTIME = 0;
  int picture = 0;
  for (uint32_t now = 0; now <= end; ++now) {
    pace(
        STARTTIME, kFrame, [&] { return now; }, [&] { see(seen, now, picture); });
    if (auto m = messages.find(now); m != messages.end() && m->second) ++picture;
  }
  return seen;
}

// The loop as it runs: a frame only for a changed picture, then a wait for the next message
// or for the frame due. Counts its turns.
Seen waiting(const Messages& messages, uint32_t end, int& turns) {
  Seen seen;
  uint32_t STARTTIME = 0;
  int picture = 0;
  int shown = -1;
  uint32_t now = 0;
  auto next = messages.begin();
  for (turns = 0; now <= end; ++turns) {
    pace(
        STARTTIME, kFrame, [&] { return now; },
        [&] {
          if (picture == shown) return;
          shown = picture;
          see(seen, now, picture);
        });
    if (next != messages.end() && next->first <= now) {
      if (next->second) ++picture;
      ++next;
    }
    const uint32_t pause = framePause(STARTTIME, kFrame, now, picture != shown);
    uint32_t wake = pause == UINT32_MAX ? end + 1 : now + pause;
    if (next != messages.end()) wake = std::min(wake, next->first);
    now = std::max(now, wake);
  }
  return seen;
}

TEST(Loop, WaitingShowsTheSamePicturesAtTheSameTimes) {
  std::mt19937 rng(14);
  for (int run = 0; run < 20; ++run) {
    Messages messages;
    uint32_t t = 0;
    while (t < 20000) {
      // Bursts one to a few milliseconds apart (a held key, the pointer moving), then quiet.
      t += std::uniform_int_distribution<uint32_t>(1, rng() % 4 == 0 ? 3000 : 40)(rng);
      messages[t] = rng() % 3 != 0;
    }
    int turns = 0;
    const Seen expected = everyMillisecond(messages, 25000);
    EXPECT_EQ(waiting(messages, 25000, turns), expected) << "run " << run;
    EXPECT_LT(turns, 2 * static_cast<int>(messages.size() + expected.size()) + 2);
  }
}

TEST(Loop, AnIdleLoopWaitsWithoutLimit) {
  EXPECT_EQ(framePause(1000, kFrame, 1040, false), UINT32_MAX);
  EXPECT_EQ(framePause(1000, kFrame, 1010, true), 21u);  // the frame falls due at 1031
  EXPECT_EQ(framePause(1000, kFrame, 1031, true), 0u);
  EXPECT_EQ(framePause(1000, kFrame, 1100, true), 0u);  // held up: the frame is due at once
}

}  // namespace
}  // namespace tirvo::shell
