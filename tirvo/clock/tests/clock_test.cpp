// Both clocks through a game: starting, moves, pause, undo and redo, the end on time, ticks.
#include "tirvo/clock/clock.h"

#include <gtest/gtest.h>

#include "sides.h"
#include "tirvo/clock/texts.h"

namespace tirvo::clock {
namespace {

using namespace test;

// A clock on manual time with a control set at step 0.
struct Table {
  explicit Table(const Control& control) { clock.set(control, 0); }

  // The move of `step`, made `after` ms from now.
  void move(int32_t step, int64_t after = 0, bool ended = false) {
    time.advance(after);
    clock.onMove(step, ended);
  }
  void wait(int64_t ms) { time.advance(ms); }

  ManualTime time;
  Clock clock{time};
};

TEST(Clock, TheFirstMoveStartsTheOtherSidesClock) {
  Table t(kAbsolute);
  t.wait(5000);
  EXPECT_EQ(t.clock.running(), Player::None);  // waiting for the first move
  EXPECT_EQ(t.clock.state(Player::Black), mainTime(600'000));
  t.move(1);
  EXPECT_EQ(t.clock.running(), Player::White);
  t.move(2, 3000);
  EXPECT_EQ(t.clock.running(), Player::Black);
  t.wait(1000);
  EXPECT_EQ(t.clock.state(Player::Black), mainTime(599'000));
  EXPECT_EQ(t.clock.state(Player::White), mainTime(597'000));
  EXPECT_EQ(t.clock.recorded(1), (Clock::Both{mainTime(600'000), mainTime(600'000)}));
  EXPECT_EQ(t.clock.recorded(2), (Clock::Both{mainTime(600'000), mainTime(597'000)}));
}

TEST(Clock, ByoYomiPeriodsThroughAGame) {
  Table t(kBlitz);  // 1:00 + 3 x 0:10
  t.move(1);
  t.move(2, 1000);
  t.move(3, 65'000);  // 5 s into the first period: the next one starts full
  EXPECT_EQ(t.clock.recorded(3)[0], byoYomi(10'000, 3));
  t.move(4, 1000);
  t.wait(25'000);  // two periods run out, 5 s into the last
  EXPECT_EQ(t.clock.state(Player::Black), byoYomi(5000, 1));
  EXPECT_EQ(t.clock.text(Player::Black), "0:05 (1)");
  EXPECT_TRUE(t.clock.red(Player::Black));
  EXPECT_FALSE(t.clock.red(Player::White));  // not running
  t.move(5);
  EXPECT_EQ(t.clock.state(Player::Black), byoYomi(10'000, 1));
  EXPECT_EQ(t.clock.text(Player::White), "0:58 (3)");
  t.clock.onUndo(4);  // black gets back the periods it had at step 4
  EXPECT_EQ(t.clock.state(Player::Black), byoYomi(10'000, 3));
  EXPECT_EQ(t.clock.running(), Player::Black);
}

TEST(Clock, CanadianStonesOwedAndANewPeriod) {
  Table t(kCanadian);  // 5:00 + 25 / 5:00
  t.move(1);
  t.move(2, 301'000);  // white in the period: one of 25 stones made
  EXPECT_EQ(t.clock.text(Player::White), "4:59 24/25");
  int32_t step = 2;
  for (int32_t stone = 2; stone <= 25; ++stone) {
    t.move(++step, 0);     // black, in main time
    t.move(++step, 1000);  // white
  }
  EXPECT_EQ(t.clock.state(Player::White), canadian(300'000, 25));  // the next period, full
  EXPECT_EQ(t.clock.text(Player::Black), "5:00");
}

TEST(Clock, RunningOutEndsTheGameOnceAndUndoGoesOn) {
  const struct {
    const char* what;
    Control control;
    int64_t until;  // white's time until out, from its first turn
    Side lost;
    const char* text;
  } cases[] = {
      {"absolute", kAbsolute, 600'000, mainTime(0), "0:00"},
      {"byo-yomi", kBlitz, 90'000, byoYomi(0, 0), "0:00 (0)"},
      {"Canadian, stones owed", kCanadian, 600'000, canadian(0, 25), "0:00 25/25"},
  };
  for (const auto& c : cases) {
    Table t(c.control);
    t.move(1);
    t.wait(c.until - 1);
    EXPECT_EQ(t.clock.expire(), Player::None) << c.what;
    t.wait(1);
    EXPECT_EQ(t.clock.expire(), Player::White) << c.what;
    EXPECT_EQ(t.clock.expire(), Player::None) << c.what;  // reported once
    EXPECT_EQ(t.clock.loser(), Player::White);
    EXPECT_EQ(lostTitle(t.clock.loser()), "GO - White lost on time");
    EXPECT_EQ(t.clock.running(), Player::None);
    EXPECT_EQ(t.clock.state(Player::White), c.lost) << c.what;
    EXPECT_EQ(t.clock.text(Player::White), c.text) << c.what;
    EXPECT_FALSE(t.clock.togglePause());
    EXPECT_FALSE(t.clock.nextChange());
    t.clock.onRedo(1);  // a redo refused at the end changes nothing
    EXPECT_EQ(t.clock.loser(), Player::White);
    t.clock.onUndo(0);  // one step back: black to move, on its recorded clock
    EXPECT_EQ(t.clock.loser(), Player::None);
    EXPECT_EQ(t.clock.running(), Player::Black) << c.what;
    EXPECT_EQ(t.clock.state(Player::White), start(c.control)) << c.what;
  }
}

TEST(Clock, AMoveAfterTheFlagFellCountsAsMadeInTheLastMillisecond) {
  Table t(kBlitz);
  t.move(1);
  t.move(2, 95'000);  // beyond white's 90 s, before anyone asked
  EXPECT_EQ(t.clock.recorded(2)[1], byoYomi(10'000, 1));
  EXPECT_EQ(t.clock.running(), Player::Black);
}

TEST(Clock, PauseStopsBothClocksAndMovesStillSwitchSides) {
  Table t(kByoYomi);
  t.move(1);
  t.wait(1000);
  EXPECT_TRUE(t.clock.togglePause());
  EXPECT_TRUE(t.clock.paused());
  EXPECT_EQ(pauseTitle(t.clock.paused()), "GO - Clock paused");
  t.move(2, 5000);
  EXPECT_EQ(t.clock.running(), Player::None);
  EXPECT_EQ(t.clock.state(Player::White), mainTime(599'000, 5));
  EXPECT_EQ(t.clock.state(Player::Black), mainTime(600'000, 5));
  t.wait(1000);
  EXPECT_TRUE(t.clock.togglePause());
  EXPECT_EQ(pauseTitle(t.clock.paused()), "GO - Clock running");
  t.wait(500);
  EXPECT_EQ(t.clock.state(Player::Black), mainTime(599'500, 5));

  Clock off(t.time);
  EXPECT_FALSE(off.togglePause());
  EXPECT_FALSE(off.paused());
}

TEST(Clock, PauseBeforeTheFirstMoveAndResumeStartsTheSideToMove) {
  Table t(kAbsolute);
  EXPECT_TRUE(t.clock.togglePause());
  EXPECT_TRUE(t.clock.togglePause());
  t.wait(2000);
  EXPECT_EQ(t.clock.state(Player::Black), mainTime(598'000));
}

TEST(Clock, UndoAndRedoGiveBackTheRecordedClocks) {
  Table t(kAbsolute);
  t.move(1);
  t.move(2, 2000);
  t.move(3, 3000);
  t.move(4, 4000);
  t.wait(7000);
  const Clock::Both at3{mainTime(597'000), mainTime(598'000)};
  t.clock.onUndo(3);
  EXPECT_EQ(t.clock.state(Player::Black), at3[0]);
  EXPECT_EQ(t.clock.state(Player::White), at3[1]);
  t.wait(1000);  // white's clock runs on from there
  EXPECT_EQ(t.clock.state(Player::White), mainTime(597'000));
  t.clock.onUndo(3);  // the step did not change: nothing
  EXPECT_EQ(t.clock.state(Player::White), mainTime(597'000));
  t.clock.onUndo(2);
  EXPECT_EQ(t.clock.running(), Player::Black);
  EXPECT_EQ(t.clock.state(Player::Black), mainTime(600'000));
  t.clock.onRedo(3);
  EXPECT_EQ(t.clock.state(Player::Black), at3[0]);
  EXPECT_EQ(t.clock.state(Player::White), at3[1]);
  t.move(4, 500);  // a new move replaces the recorded one
  EXPECT_EQ(t.clock.recorded(4), (Clock::Both{at3[0], mainTime(597'500)}));
  EXPECT_EQ(t.clock.recorded(5000), t.clock.recorded(0));  // outside the history: step 0
}

TEST(Clock, TheEndOfAGameStopsTheClocksUntilAnUndo) {
  Table t(kAbsolute);
  t.move(1);
  t.move(2, 1000);
  t.move(3, 1000, true);  // the pass that ended the game
  t.wait(5000);
  EXPECT_EQ(t.clock.running(), Player::None);
  EXPECT_EQ(t.clock.state(Player::White), mainTime(599'000));
  EXPECT_FALSE(t.clock.togglePause());
  t.clock.onUndo(2);
  EXPECT_EQ(t.clock.running(), Player::Black);
}

TEST(Clock, PresetsCycleAndAResetKeepsTheControl) {
  Table t(kAbsolute);
  t.move(1);
  t.clock.onUndo(0);
  std::vector<std::string> titles;
  for (int32_t n = 0; n < kPresetCount; ++n) {
    const int32_t next = t.clock.cycle(5);
    EXPECT_EQ(next, t.clock.preset());
    titles.push_back(controlTitle(t.clock.control()));
  }
  EXPECT_EQ(titles, (std::vector<std::string>{
                        "GO - Clock 10:00 + 5 x 0:30", "GO - Clock 5:00 + 25 / 5:00",
                        "GO - Clock 1:00 + 3 x 0:10", "GO - Clock off", "GO - Clock 10:00"}));
  EXPECT_EQ(t.clock.running(), Player::None);  // a choice waits for the next move
  t.move(6, 1000);
  t.move(7, 4000);
  t.clock.reset(0);
  EXPECT_EQ(t.clock.control(), kAbsolute);
  EXPECT_EQ(t.clock.running(), Player::None);
  EXPECT_EQ(t.clock.recorded(7), t.clock.recorded(0));
  EXPECT_EQ(t.clock.state(Player::Black), start(kAbsolute));

  t.clock.set({Kind::ByoYomi, 60'000, 2, 0, 20'000}, 0);
  EXPECT_EQ(t.clock.preset(), kCustom);
  EXPECT_EQ(t.clock.cycle(0), 0);                         // a custom clock is followed by off
  t.clock.set({Kind::ByoYomi, 60'000, 0, 0, 20'000}, 0);  // cannot run: off
  EXPECT_FALSE(t.clock.on());
}

TEST(Clock, EachTickMomentIsDueOnce) {
  // White's 1:00 + 3 x 0:10 run out to the end, asked at several paces, once paused on a
  // tick moment: 10 ticks in each period.
  for (const int64_t pace : {1, 250, 999, 1000, 7000, 1'000'000}) {
    Table t(kBlitz);
    t.move(1);
    int64_t ticks = 0;
    for (int64_t ran = 0; ran < 90'000;) {
      const int64_t by = std::min(pace, 90'000 - ran);
      t.wait(by);
      ran += by;
      if (ran == 75'000) {  // 5 s of the second period left: a tick moment
        t.clock.togglePause();
        ticks += t.clock.ticksDue();
        t.clock.togglePause();
      }
      ticks += t.clock.ticksDue();
    }
    EXPECT_EQ(t.clock.expire(), Player::White);
    ticks += t.clock.ticksDue();
    EXPECT_EQ(ticks, 30) << "asked every " << pace << " ms";
    EXPECT_EQ(t.clock.ticksDue(), 0);
  }
}

TEST(Clock, TicksOfARunEndedByAMoveStayDue) {
  Table t(kAbsolute);
  t.move(1);
  t.move(2, 595'000);  // white passed 0:10 to 0:06 before anyone asked
  EXPECT_EQ(t.clock.ticksDue(), 5);
  EXPECT_EQ(t.clock.ticksDue(), 0);
}

TEST(Clock, NextChangeIsWhereTheShownSecondTurns) {
  Table t(kAbsolute);
  EXPECT_FALSE(t.clock.nextChange());  // nothing runs
  t.move(1);
  t.wait(300);
  const std::string before = t.clock.text(Player::White);
  const int64_t next = *t.clock.nextChange();
  EXPECT_EQ(next, t.time.ms + 700);
  t.wait(699);
  EXPECT_EQ(t.clock.text(Player::White), before);
  t.wait(1);
  EXPECT_NE(t.clock.text(Player::White), before);
  EXPECT_EQ(*t.clock.nextChange(), t.time.ms + 1000);
  t.wait(600'000);  // white's time ran out, not yet noticed: due at once
  EXPECT_EQ(*t.clock.nextChange(), t.time.ms);
}

TEST(Clock, RestoreRecordsTheMoversClocksOfAnImport) {
  Table t(kCanadian);
  const std::optional<Side> movers[] = {mainTime(290'000), std::nullopt, canadian(12'000, 20)};
  t.clock.restore(movers, 2);
  EXPECT_EQ(t.clock.recorded(1), (Clock::Both{mainTime(290'000), start(kCanadian)}));
  EXPECT_EQ(t.clock.recorded(2), t.clock.recorded(1));
  EXPECT_EQ(t.clock.recorded(3), (Clock::Both{canadian(12'000, 20), start(kCanadian)}));
  EXPECT_EQ(t.clock.state(Player::Black), mainTime(290'000));
  EXPECT_EQ(t.clock.running(), Player::None);
  t.clock.onRedo(3);
  EXPECT_EQ(t.clock.state(Player::Black), canadian(12'000, 20));
}

}  // namespace
}  // namespace tirvo::clock
