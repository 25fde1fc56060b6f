// One side's countdown: period changes, running out, moves, tick moments.
#include <gtest/gtest.h>

#include "sides.h"

namespace tirvo::clock {
namespace {

using namespace test;

// One row: a side under a control, the ms it runs (unused for moves), and the side expected after.
struct Case {
  const char* what;
  Control control;
  Side from;
  int64_t ms;
  Side to;
};

TEST(Countdown, RunsThroughMainTimeAndPeriods) {
  // "periods in one run": with 12 s left, 42005 ms runs 30005 past the period. That costs 1 +
  // 30005 / 30000 = 2 of the 3 periods and leaves 30000 - 5 = 29995 ms in the last one.
  const Case runs[] = {
      {"absolute", kAbsolute, start(kAbsolute), 1000, mainTime(599'000)},
      {"absolute, last ms", kAbsolute, start(kAbsolute), 599'999, mainTime(1)},
      {"absolute runs out", kAbsolute, start(kAbsolute), 600'000, mainTime(0)},
      {"absolute long after", kAbsolute, start(kAbsolute), 9'000'000, mainTime(0)},
      {"no time", kAbsolute, start(kAbsolute), 0, mainTime(600'000)},
      {"byo-yomi main", kByoYomi, start(kByoYomi), 599'999, mainTime(1, 5)},
      {"first period, full", kByoYomi, start(kByoYomi), 600'000, byoYomi(30'000, 5)},
      {"first period runs", kByoYomi, start(kByoYomi), 629'999, byoYomi(1, 5)},
      {"first overrun", kByoYomi, start(kByoYomi), 630'000, byoYomi(30'000, 4)},
      {"last period", kByoYomi, start(kByoYomi), 749'999, byoYomi(1, 1)},
      {"last period runs out", kByoYomi, start(kByoYomi), 750'000, byoYomi(0, 0)},
      {"periods in one run", kByoYomi, byoYomi(12'000, 3), 42'005, byoYomi(29'995, 1)},
      {"all periods in one run", kByoYomi, byoYomi(12'000, 3), 72'000, byoYomi(0, 0)},
      {"far beyond", kBlitz, start(kBlitz), 1'000'000'000'000, byoYomi(0, 0)},
      {"Canadian main", kCanadian, start(kCanadian), 299'000, mainTime(1000)},
      {"Canadian period", kCanadian, start(kCanadian), 301'000, canadian(299'000, 25)},
      {"Canadian period runs", kCanadian, canadian(1000, 3), 999, canadian(1, 3)},
      {"Canadian runs out owing", kCanadian, canadian(1000, 3), 1000, canadian(0, 3)},
      {"Canadian main to out", kCanadian, start(kCanadian), 600'000, canadian(0, 25)},
      {"out stays out", kByoYomi, byoYomi(0, 0), 5000, byoYomi(0, 0)},
  };
  for (const Case& r : runs) {
    EXPECT_EQ(advance(r.control, r.from, r.ms), r.to) << r.what;
    // Cross-checks advance against untilOut: a run ends out exactly when it is at least the time
    // untilOut reports.
    if (r.ms > 0 && !out(r.from)) {  // the time until out is what running out takes
      EXPECT_EQ(out(r.to), r.ms >= untilOut(r.control, r.from)) << r.what;
    }
  }
}

TEST(Countdown, MovesRestartByoYomiPeriodsAndCountCanadianStones) {
  // A move refills a byo-yomi period, takes one Canadian stone and starts a fresh period after the
  // last stone. It leaves main time, absolute time and a side that is out unchanged.
  const Case moves[] = {
      {"main time stays", kByoYomi, mainTime(1234, 5), 0, mainTime(1234, 5)},
      {"period starts full", kByoYomi, byoYomi(1234, 3), 0, byoYomi(30'000, 3)},
      {"a stone less", kCanadian, canadian(5000, 12), 0, canadian(5000, 11)},
      {"last stone owed", kCanadian, canadian(5000, 1), 0, canadian(300'000, 25)},
      {"Canadian main", kCanadian, mainTime(5000), 0, mainTime(5000)},
      {"absolute", kAbsolute, mainTime(5000), 0, mainTime(5000)},
      {"out", kCanadian, canadian(0, 4), 0, canadian(0, 4)},
  };
  for (const Case& m : moves) EXPECT_EQ(moved(m.control, m.from), m.to) << m.what;
}

// Zero main time puts the side straight into its first period; otherwise byo-yomi keeps its full
// period count waiting.
TEST(Countdown, NoMainTimeStartsInTheFirstPeriod) {
  EXPECT_EQ(start({Kind::ByoYomi, 0, 3, 0, 20'000}), byoYomi(20'000, 3));
  EXPECT_EQ(start({Kind::Canadian, 0, 0, 10, 60'000}), canadian(60'000, 10));
  EXPECT_EQ(start(kByoYomi), mainTime(600'000, 5));
}

// Ticks fall where a last stretch's time left passes a whole second of its final 10 s, including
// 10 s itself. In "absolute, at 0:10", 590001 ms leaves 9999 and crosses 10 s once. In "within a
// period", 4500 falls to 2500 and crosses 4 s and 3 s. Byo-yomi main time is not a last stretch,
// and neither is Canadian main time.
TEST(Countdown, TicksInTheLastTenSecondsOfLastStretches) {
  const struct {
    const char* what;
    Control control;
    Side from;
    int64_t ms;
    int64_t ticks;
  } cases[] = {
      {"absolute, all", kAbsolute, start(kAbsolute), 600'000, 10},
      {"absolute, before 0:10", kAbsolute, start(kAbsolute), 590'000, 0},
      {"absolute, at 0:10", kAbsolute, start(kAbsolute), 590'001, 1},
      {"no time", kAbsolute, mainTime(10'000), 0, 0},
      {"a 10 s stretch ticks at its start", kAbsolute, mainTime(10'000), 1, 1},
      {"byo-yomi main time is silent", kByoYomi, start(kByoYomi), 620'000, 0},
      {"first period at 0:10", kByoYomi, start(kByoYomi), 620'001, 1},
      {"first period through", kByoYomi, start(kByoYomi), 630'001, 10},
      {"every period", kByoYomi, start(kByoYomi), 750'000, 50},
      {"10 s periods start ticking", kBlitz, start(kBlitz), 60'001, 1},
      {"10 s periods", kBlitz, start(kBlitz), 90'000, 30},
      {"far beyond", kBlitz, start(kBlitz), 1'000'000'000'000, 30},
      {"within a period", kBlitz, byoYomi(4500, 2), 2000, 2},
      {"Canadian, one period", kCanadian, start(kCanadian), 1'000'000, 10},
      {"Canadian period", kCanadian, canadian(10'500, 3), 1501, 2},
      {"out", kCanadian, canadian(0, 3), 1501, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(ticksWithin(c.control, c.from, c.ms), c.ticks) << c.what;
}

}  // namespace
}  // namespace tirvo::clock
