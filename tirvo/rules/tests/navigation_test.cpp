// Undo, redo, new game and board size.
#include <gtest/gtest.h>

#include "play.h"

namespace tirvo::rules {
namespace {

TEST(Navigation, UndoAtStepZeroIsSilent) {
  Table t;
  t->UNDO();
  EXPECT_EQ(t->STEP, 0);
  EXPECT_TRUE(t.log.events.empty());
}

TEST(Navigation, UndoAndRedoTitlesNameTheMove) {
  Table t;
  t->PUT(4, 4);
  t.log.take();
  t->UNDO();
  EXPECT_EQ(t->STEP, 0);
  EXPECT_EQ(t->SC, (std::array<int32_t, 4>{0, 0, 0, 361}));
  EXPECT_EQ(t.log.take(), (Events{"GO(0) - Undo D16 <0:0(361)>"}));
  t->REDO();
  EXPECT_EQ(t->STEP, 1);
  EXPECT_EQ(t->SC, (std::array<int32_t, 4>{0, 361, 0, 0}));
  EXPECT_EQ(t.log.take(), (Events{"GO(1) - Redo D16 <361:0(0)>"}));  // no sound, no second record
  t->REDO();  // at the end of the record: nothing at all
  EXPECT_TRUE(t.log.events.empty());
}

TEST(Navigation, UndoThenRedoGivesTheSameGameBack) {
  Table t(9);
  play(*t, {{2, 2}, {1, 2}, {5, 5}, {3, 2}, {6, 6}, {2, 1}, {7, 7}, {2, 3}, PASSPT});
  const auto board = t->BD[t->STEP];
  const auto stepx = t->STEPX;
  const auto stepy = t->STEPY;
  const auto sc = t->SC;
  for (int i = 0; i < 9; ++i) t->UNDO();
  EXPECT_EQ(t->STEP, 0);
  for (int i = 0; i < 9; ++i) t->REDO();
  EXPECT_EQ(t->STEP, 9);
  EXPECT_EQ(t->STEPEND, 9);
  EXPECT_EQ(t->BD[9], board);
  EXPECT_EQ(t->STEPX, stepx);
  EXPECT_EQ(t->STEPY, stepy);
  EXPECT_EQ(t->SC, sc);
  EXPECT_EQ(t->BD[8][2][2], 0);  // the capture at step 8 was replayed
}

TEST(Navigation, RedoneFinalPassLeavesTheGameRunning) {
  Table t;
  play(*t, {{4, 4}, PASSPT, PASSPT});
  ASSERT_TRUE(t->GAMEOVER);
  t->UNDO();
  EXPECT_FALSE(t->GAMEOVER);
  EXPECT_FALSE(t->BDJPASS);
  t->REDO();
  EXPECT_EQ(t->STEP, 3);
  EXPECT_FALSE(t->GAMEOVER);
  EXPECT_TRUE(t->BDJPASS);
  t.log.take();
  t->PASS();  // this one ends it
  EXPECT_TRUE(t->GAMEOVER);
  EXPECT_EQ(t->STEP, 4);
  EXPECT_EQ(t.log.take(), (Events{"sound", "GO(4) - Pass <361:0(0)>"}));
}

TEST(Navigation, PassAfterUndoReplacesTheFinalPass) {
  Table t;
  play(*t, {{4, 4}, PASSPT, PASSPT});
  t->UNDO();
  t->PASS();  // the undo cleared the flag: accepted, not ending the game
  EXPECT_FALSE(t->GAMEOVER);
  EXPECT_EQ(t->STEP, 3);
  EXPECT_EQ(t->STEPEND, 3);
  t->PASS();
  EXPECT_TRUE(t->GAMEOVER);
  EXPECT_EQ(t->STEPEND, 4);
}

TEST(Navigation, RedoOfAPassOnTheLargestBoard) {
  Table t(26);
  t->PUT(27, 27);
  EXPECT_EQ(t->STEPX[1], 27);
  t->UNDO();
  t.log.take();
  t->REDO();
  EXPECT_EQ(t->STEP, 1);
  EXPECT_TRUE(t->BDJPASS);
  // The replayed pass titles itself, then the redo sets the same title again.
  EXPECT_EQ(t.log.take(), (Events{"GO(1) - Redo Pass <0:0(676)>", "GO(1) - Redo Pass <0:0(676)>"}));
}

TEST(Navigation, RestartAndSetSize) {
  Table t;
  play(*t, {{4, 4}, PASSPT, PASSPT});
  t.log.take();
  t->RESTART();
  EXPECT_EQ(t->STEP, 0);
  EXPECT_EQ(t->STEPEND, 0);
  EXPECT_FALSE(t->GAMEOVER);
  EXPECT_EQ(t.log.take(), (Events{"sound", "GO - New"}));
  for (int32_t n : {1, 27, 0, -5}) {
    t->SETSIZE(n);
    EXPECT_EQ(t->BDSZ, 19);
    EXPECT_TRUE(t.log.events.empty()) << n;
  }
  // A stone in the corner of the board before, then the new size.
  const std::pair<int32_t, const char*> sizes[] = {
      {2, "GO(1) - A19 <361:0(0)>"}, {26, "GO(1) - A2 <4:0(0)>"}, {9, "GO(1) - A26 <676:0(0)>"}};
  for (const auto& [n, stone] : sizes) {
    t->PUT(1, 1);
    t->SETSIZE(n);
    EXPECT_EQ(t->BDSZ, n);
    EXPECT_EQ(t->STEP, 0);
    EXPECT_EQ(t->STEPEND, 0);
    EXPECT_EQ(t->SC[3], n * n);
    EXPECT_EQ(t.log.take(), (Events{"sound", stone, "sound", "GO - New",
                                    "GO - Size " + std::to_string(n), "refit"}));
  }
}

TEST(Navigation, SmallerBoardIgnoresOldStonesOutsideIt) {
  Table t;
  play(*t, {{15, 15}, {3, 3}, {10, 2}});
  t->SETSIZE(9);
  EXPECT_EQ(t->SC[3], 81);
  t->PUT(3, 3);
  EXPECT_EQ(t->SC[1], 81);
  EXPECT_EQ(t->BD[1][15][15], 1);  // left over, never read
}

}  // namespace
}  // namespace tirvo::rules
