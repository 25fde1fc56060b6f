#include "tirvo/shell/pacing.h"

#include <gtest/gtest.h>

#include <vector>

namespace tirvo::shell {
namespace {

// Runs the loop's pacing once per millisecond from `from` to `to` on a fake clock; returns the
// times at which frames were drawn.
std::vector<uint32_t> frames(uint32_t& STARTTIME, uint32_t from, uint32_t to) {
  std::vector<uint32_t> drawn;
  for (uint32_t now = from; now <= to; ++now) {
    pace(
        STARTTIME, 30, [&] { return now; }, [&] { drawn.push_back(now); });
  }
  return drawn;
}

TEST(Pacing, FramesFollowTheThirtyMillisecondGrid) {
  uint32_t STARTTIME = 1000;
  EXPECT_EQ(frames(STARTTIME, 1000, 1095), (std::vector<uint32_t>{1031, 1061, 1091}));
  EXPECT_EQ(STARTTIME, 1090u);
}

TEST(Pacing, ALongHoldDrawsOneFrameAndDropsTheMissedOnes) {
  uint32_t STARTTIME = 1090;
  EXPECT_EQ(frames(STARTTIME, 1100, 1100), std::vector<uint32_t>{});
  // The loop stands still from 1100 to 2100 (a long load, the help box).
  EXPECT_EQ(frames(STARTTIME, 2100, 2100), std::vector<uint32_t>{2100});
  EXPECT_EQ(STARTTIME, 2080u);
  EXPECT_EQ(frames(STARTTIME, 2101, 2141), (std::vector<uint32_t>{2111, 2141}));
}

TEST(Pacing, AClockBehindTheStartDrawsNothing) {
  // The difference is signed: a start ahead of the clock is not a huge unsigned gap.
  uint32_t STARTTIME = 5000;
  EXPECT_EQ(frames(STARTTIME, 4900, 5030), std::vector<uint32_t>{});
  EXPECT_EQ(STARTTIME, 5000u);
}

}  // namespace
}  // namespace tirvo::shell
