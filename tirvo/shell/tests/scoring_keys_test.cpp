// R, K and clicks after the end, through the input table of a real (offscreen) window, whose
// title is read back.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "deliver.h"
#include "display/colors.h"
#include "display/events.h"
#include "display/window.h"
#include "tests/support/scratch.h"
#include "tirvo/shell/shell.h"

namespace tirvo::shell {
namespace {

using namespace display;

class ScoringKeys : public testing::Test {
 protected:
  std::unique_ptr<Shell> s = std::make_unique<Shell>();

  void SetUp() override {
    s->INIT();
    CREATEWIN(600, 600, BLACK, WHITE);
    s->game.SETSIZE(5);
    s->view.SZ = 100;  // cell (x, y) is the pixels from (x - 1) * 100 on
  }
  void TearDown() override { CLOSEWIN(); }

  void send(uint32_t message, int32_t wparam) { deliver(*s, message, wparam); }
  void press(uint32_t key) { send(WM_KEYDOWN, static_cast<int32_t>(key)); }
  void click(int32_t x, int32_t y) {
    SDL_WarpMouseInWindow(SDL_GetWindowFromID(_HW), (x - 1) * 100 + 50, (y - 1) * 100 + 50);
    send(WM_LBUTTONDOWN, 0);
  }
  std::string title() const { return SDL_GetWindowTitle(SDL_GetWindowFromID(_HW)); }
  void setTitle() { SETTITLE("unchanged"); }

  // Black walls off column 2, white column 4, a lone black stone in white's area; two passes.
  void playToTheEnd() {
    for (int32_t y = 1; y <= 5; ++y) {
      s->game.PUT(2, y);
      s->game.PUT(4, y);
    }
    s->game.PUT(5, 3);  // black, inside white's area
    s->game.PASS();
    s->game.PASS();
    ASSERT_TRUE(s->game.GAMEOVER);
  }
};

TEST_F(ScoringKeys, BeforeTheEndRAndClicksOnStonesScoreNothing) {
  s->game.PUT(2, 2);
  setTitle();
  press(K_R);
  click(2, 2);
  EXPECT_FALSE(s->scoring.active());
  EXPECT_EQ(title(), "unchanged");
  EXPECT_EQ(s->game.STEP, 1) << "a click on a stone before the end is refused as before";
}

TEST_F(ScoringKeys, RScoresWithTheGuessAndAClickTogglesAGroup) {
  playToTheEnd();
  const uint32_t changes = s->game.changes;
  press(K_R);
  ASSERT_TRUE(s->scoring.active());
  EXPECT_TRUE(s->scoring.dead()[5][3]) << "the lone stone in white's area";
  // Each side: 5 stones and 5 points (white's with the dead stone's); column 3 is neutral.
  EXPECT_EQ(title(), "GO(13) - White wins by 7.5 <10:10(5)> komi 7.5");
  click(5, 3);
  EXPECT_FALSE(s->scoring.dead()[5][3]);
  EXPECT_EQ(title(), "GO(13) - White wins by 1.5 <11:5(9)> komi 7.5");
  click(2, 1);  // the whole black wall
  for (int32_t y = 1; y <= 5; ++y) EXPECT_TRUE(s->scoring.dead()[2][y]);
  EXPECT_EQ(s->game.changes, changes) << "the game itself is untouched";
  setTitle();
  click(3, 3);  // an empty point: nothing
  EXPECT_EQ(title(), "unchanged");
  EXPECT_EQ(s->game.STEP, 13);
}

TEST_F(ScoringKeys, AClickStartsScoringWithoutMarks) {
  playToTheEnd();
  click(4, 1);
  ASSERT_TRUE(s->scoring.active());
  EXPECT_TRUE(s->scoring.dead()[4][5]);
  EXPECT_FALSE(s->scoring.dead()[5][3]) << "no guess";
}

TEST_F(ScoringKeys, KCyclesTheKomi) {
  const char* titles[] = {"GO - Komi 6.5", "GO - Komi 5.5", "GO - Komi 0.5",
                          "GO - Komi 0",   "GO - Komi 7",   "GO - Komi 7.5"};
  for (const char* expected : titles) {
    press(K_K);
    EXPECT_EQ(title(), expected);
  }
  playToTheEnd();
  press(K_R);
  press(K_K);
  EXPECT_EQ(title(), "GO(13) - White wins by 6.5 <10:10(5)> komi 6.5") << "while scoring";
  press(K_F2);
  EXPECT_EQ(s->scoring.komi(), 13) << "a new game keeps the komi";
}

TEST_F(ScoringKeys, UndoNewGameSizeAndLoadEndScoring) {
  struct Case {
    const char* what;
    uint32_t message;
    int32_t wparam;
  };
  for (Case c : {Case{"left", WM_KEYDOWN, static_cast<int32_t>(K_LEFT)},
                 Case{"right button", WM_RBUTTONDOWN, 0}, Case{"wheel", WM_MOUSEWHEEL, 120 << 16},
                 Case{"new game", WM_KEYDOWN, static_cast<int32_t>(K_N)},
                 Case{"size", WM_KEYDOWN, static_cast<int32_t>(K_F6)}}) {
    s->game.SETSIZE(5);
    playToTheEnd();
    press(K_R);
    send(c.message, c.wparam);
    EXPECT_FALSE(s->scoring.active()) << c.what;
    EXPECT_FALSE(s->scoring.anyDead()) << c.what;
    press(K_RIGHT);  // a redone pass does not end the game again: no marks come back
    EXPECT_FALSE(s->scoring.active()) << c.what;
  }
}

TEST_F(ScoringKeys, OnlyASuccessfulLoadEndsScoring) {
  support::ScratchDir dir("scoring");
  dir.enter();
  playToTheEnd();
  press(K_R);
  press(K_L);  // no record file yet
  EXPECT_TRUE(s->scoring.active()) << "a failed load changes nothing";
  press(K_S);
  press(K_L);
  EXPECT_FALSE(s->scoring.active());
}

}  // namespace
}  // namespace tirvo::shell
