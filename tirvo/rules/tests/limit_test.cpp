// A game that fills the history: MAXSTEP steps are kept, a step beyond is refused and said.
#include <gtest/gtest.h>

#include "play.h"

namespace tirvo::rules {
namespace {

// 1000 steps on 26 lines: black fills the board column by column around the corner (1, 1);
// white passes once and then plays into that corner, where its stone dies at once.
void recordLongGame(Game& g) {
  std::vector<Pt> black{{2, 1}, {1, 2}};
  for (int32_t x = 1; x <= 26; ++x)
    for (int32_t y = 1; y <= 26; ++y)
      if (!(x == 1 && y == 1) && !(x == 2 && y == 1) && !(x == 1 && y == 2))
        black.push_back({x, y});
  for (int32_t s = 1; s <= MAXSTEP; ++s) {
    const Pt p = s % 2 == 1 ? black[s / 2] : s == 2 ? Pt{27, 27} : Pt{1, 1};
    g.STEPX[s] = p.x;
    g.STEPY[s] = p.y;
  }
  g.STEPEND = MAXSTEP;
}

TEST(HistoryLimit, GameReachesTheLimitAndFurtherStepsAreRefused) {
  Table t(26);
  recordLongGame(*t);
  while (t->STEP < MAXSTEP - 2) {
    const int32_t before = t->STEP;
    t->REDO();
    ASSERT_EQ(t->STEP, before + 1);
  }
  // The last two steps are played: the second one's check runs at STEP = MAXSTEP.
  const int32_t x = t->STEPX[MAXSTEP - 1], y = t->STEPY[MAXSTEP - 1];
  t->PUT(x, y);
  t->PUT(1, 1);
  ASSERT_EQ(t->STEP, MAXSTEP);
  EXPECT_EQ(t->STEPEND, MAXSTEP);
  EXPECT_EQ(t->STEPX[MAXSTEP], 1);
  EXPECT_EQ(t->BD[MAXSTEP][x][y], 1);
  EXPECT_EQ(t->SC[1], 26 * 26);  // 500 black stones and every empty point around them
  EXPECT_FALSE(t->BDJ[1][1]);
  EXPECT_TRUE(t->BDJPASS);

  // Full: a stone, a pass (one that would end the game) and a click beyond the board are
  // refused, each saying so; a redo at the end of the record and a click left of the board say
  // nothing.
  t.log.take();
  const auto board = t->BD[MAXSTEP];
  const auto regions = t->BDQ;
  t->PUT(26, 26);
  t->PASS();
  t->PUT(27, 27);
  t->REDO();
  t->PUT(0, 5);
  EXPECT_EQ(t->STEP, MAXSTEP);
  EXPECT_EQ(t->STEPEND, MAXSTEP);
  EXPECT_FALSE(t->GAMEOVER);
  EXPECT_EQ(t->BD[MAXSTEP], board);
  EXPECT_EQ(t->BDQ, regions);  // the refused stone's trial left the region data as it was
  EXPECT_EQ(t.log.take(), (Events{"GO - History full", "GO - History full", "GO - History full"}));

  // The J key and stepping back and forth still work at the limit.
  t->CHECKJ();
  EXPECT_TRUE(t->BDJPASS);
  t->UNDO();
  t->REDO();
  EXPECT_EQ(t->STEP, MAXSTEP);
  EXPECT_EQ(t->BD[MAXSTEP], board);
  EXPECT_EQ(t.log.take(),
            (Events{"GO(999) - Undo A26 <676:0(0)>", "GO(1000) - Redo A26 <676:0(0)>"}));
}

}  // namespace
}  // namespace tirvo::rules
