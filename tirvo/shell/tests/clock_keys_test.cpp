// The clock in the program: C and P in the input table, the game's operations heard by the
// clock, and each loop turn's check of the time on a fake GETTIME.
#include <gtest/gtest.h>

#include <memory>

#include "deliver.h"
#include "display/events.h"
#include "display/timer.h"
#include "tirvo/shell/shell.h"

namespace tirvo::shell {
namespace {

using namespace display;
using clock::Player;

uint32_t fakeMs = 0;
uint32_t readFake() { return fakeMs; }

class ClockKeys : public ::testing::Test {
 protected:
  void SetUp() override {
    fakeMs = 1000;
    s = std::make_unique<Shell>();
    s->INIT();
    s->clockTime = WideTime(readFake);
    s->game.RESTART();
  }
  void press(uint32_t key) { deliver(*s, WM_KEYDOWN, static_cast<int32_t>(key)); }
  std::unique_ptr<Shell> s;
};

TEST_F(ClockKeys, CStepsThroughThePresetsAndPPauses) {
  for (int32_t expected : {1, 2, 3, 4, 0, 1}) {
    press(K_C);
    EXPECT_EQ(s->clock.preset(), expected);
  }
  press(K_TAB);  // a pass starts white's clock
  EXPECT_EQ(s->clock.running(), Player::White);
  press(K_P);
  EXPECT_TRUE(s->clock.paused());
  press(K_P);
  EXPECT_EQ(s->clock.running(), Player::White);
  press(K_LEFT);  // undo: black to move at step 0, its clock running on
  EXPECT_EQ(s->clock.running(), Player::Black);
  press(K_RIGHT);
  EXPECT_EQ(s->clock.running(), Player::White);
  press(K_F2);  // a new game waits for the first move
  EXPECT_EQ(s->clock.running(), Player::None);
  EXPECT_EQ(s->clock.preset(), 1);
}

TEST_F(ClockKeys, EachTurnShowsTheChangedSecondAndEndsTheGameOnTime) {
  EXPECT_EQ(s->clockTurn(), kWaitForever);  // off: nothing to wait for
  press(K_C);
  for (int i = 0; i < 3; ++i) press(K_C);  // "1:00 + 3 x 0:10"
  press(K_TAB);
  fakeMs += 400;
  EXPECT_EQ(s->clockTurn(), 600u);  // white's shown second changes in 600 ms
  const uint32_t changes = s->view.changes;
  fakeMs += 300;
  EXPECT_EQ(s->clockTurn(), 300u);
  EXPECT_EQ(s->view.changes, changes);  // the same second shown
  fakeMs += 300;
  s->clockTurn();
  EXPECT_GT(s->view.changes, changes);  // the next one
  fakeMs += 60'000 + 3 * 10'000;        // main time and three periods
  s->clockTurn();
  EXPECT_TRUE(s->game.GAMEOVER);
  EXPECT_EQ(s->game.STEP, 1);
  EXPECT_EQ(s->clock.loser(), Player::White);
  EXPECT_EQ(s->clockTurn(), kWaitForever);  // nothing runs after the end
  press(K_LEFT);
  EXPECT_FALSE(s->game.GAMEOVER);
  EXPECT_EQ(s->clock.running(), Player::Black);
}

}  // namespace
}  // namespace tirvo::shell
