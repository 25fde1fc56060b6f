// The repetition marks and the pass flag.
#include <gtest/gtest.h>

#include "play.h"

namespace tirvo::rules {
namespace {

int32_t marked(const Game& g) {
  int32_t n = 0;
  for (int32_t x = 1; x <= g.BDSZ; ++x)
    for (int32_t y = 1; y <= g.BDSZ; ++y) n += g.BDJ[x][y];
  return n;
}

// Black (4, 3), (3, 4), (4, 5); white (5, 3), (6, 4), (5, 5), (4, 4); black to move.
void koShape(Game& g) {
  play(g, {{4, 3}, {5, 3}, {3, 4}, {6, 4}, {4, 5}, {5, 5}, {16, 16}, {4, 4}});
}

TEST(Repetition, KoRetakeIsRefusedUntilBothPlayElsewhere) {
  Table t;
  koShape(*t);
  t->PUT(5, 4);  // takes the white stone at (4, 4)
  ASSERT_EQ(t->BD[9][4][4], 0);
  EXPECT_TRUE(t->BDJ[4][4]);
  EXPECT_EQ(marked(*t), 1);
  t.log.take();
  t->PUT(4, 4);
  EXPECT_EQ(t->STEP, 9);
  EXPECT_EQ(t->STEPEND, 9);
  EXPECT_TRUE(t.log.events.empty());
  play(*t, {{16, 4}, {4, 16}});
  EXPECT_FALSE(t->BDJ[4][4]);
  t->PUT(4, 4);
  EXPECT_EQ(t->STEP, 12);
  EXPECT_EQ(t->BD[12][5][4], 0);  // the retake captures black's ko stone
}

TEST(Repetition, StaleMarkNeitherRefusesNorAllows) {
  Table t;
  koShape(*t);
  t->PUT(5, 4);
  t->UNDO();  // back to the position before the capture; BDJ still holds the later marks
  ASSERT_TRUE(t->BDJ[4][4]);
  t->REDO();  // a redone stone leaves the marks as they were
  EXPECT_TRUE(t->BDJ[4][4]);
  t->UNDO();
  t->UNDO();     // white to move again, (4, 4) occupied by white's own stone
  t->PUT(5, 4);  // white's stone at the point black would capture from: allowed, mark renewed
  EXPECT_EQ(t->STEP, 8);
  EXPECT_EQ(t->BD[8][5][4], 2);
}

TEST(Repetition, NewGameClearsMarksAndPassFlag) {
  Table t(9);
  play(*t, {{1, 2}, {5, 5}, {2, 1}, PASSPT});
  // Black to move after white's pass: only black's own stones repeat (the trial changes
  // nothing there); the corner (1, 1) joins black's stones, and (5, 5) loses white's stone.
  EXPECT_TRUE(t->BDJPASS);
  EXPECT_TRUE(t->BDJ[1][2]);
  EXPECT_TRUE(t->BDJ[2][1]);
  EXPECT_EQ(marked(*t), 2);
  t->RESTART();
  EXPECT_EQ(marked(*t), 0);
  EXPECT_FALSE(t->BDJPASS);
  t->PASS();  // on the empty board no point repeats, but the pass does
  EXPECT_EQ(marked(*t), 0);
  EXPECT_TRUE(t->BDJPASS);
  t->PASS();
  EXPECT_TRUE(t->GAMEOVER);
}

TEST(Repetition, LoneStoneThatDiesAtOnceIsMarkedAfterPass) {
  Table t(9);
  play(*t, {{1, 2}, {9, 9}, {2, 1}, {9, 8}, PASSPT});
  // White to move: a white stone in black's corner (1, 1) is removed at once, giving back the
  // board before black's pass with black to move; white's own stones change nothing.
  EXPECT_TRUE(t->BDJ[1][1]);
  EXPECT_TRUE(t->BDJ[9][9]);
  EXPECT_TRUE(t->BDJ[9][8]);
  EXPECT_EQ(marked(*t), 3);
  t.log.take();
  t->PUT(1, 1);
  EXPECT_EQ(t->STEP, 5);
  EXPECT_TRUE(t.log.events.empty());
}

}  // namespace
}  // namespace tirvo::rules
