// Stones and passes: what is made, recorded and raised, and what is refused.
#include <gtest/gtest.h>

#include "play.h"

namespace tirvo::rules {
namespace {

TEST(Moves, FirstStoneIsRecordedSoundedAndTitled) {
  Table t;
  t->PUT(4, 4);
  EXPECT_EQ(t->STEP, 1);
  EXPECT_EQ(t->STEPEND, 1);
  EXPECT_EQ(t->STEPX[1], 4);
  EXPECT_EQ(t->STEPY[1], 4);
  EXPECT_EQ(t->BD[1][4][4], 1);
  EXPECT_EQ(t.log.take(), (Events{"sound", "GO(1) - D16 <361:0(0)>"}));
  play(*t, {{5, 5}, {6, 6}});
  EXPECT_EQ(t->STEP, 3);
  EXPECT_EQ(t->STEPX[3], 6);
  EXPECT_EQ(t->BD[3][5][5], 2);
  EXPECT_EQ(t->BD[3][6][6], 1);
}

TEST(Moves, RefusedMovesChangeNothing) {
  Table t;
  play(*t, {{4, 4}, {5, 5}});
  t.log.take();
  const auto before = rows(*t);
  const auto bdq = t->BDQ;
  const auto lstq = t->LSTQ;
  for (Pt p : {Pt{4, 4}, Pt{5, 5}, Pt{0, 3}, Pt{3, 0}, Pt{-1, 25}, Pt{0, 0}}) {
    t->PUT(p.x, p.y);
    EXPECT_EQ(t->STEP, 2) << p.x << "," << p.y;
    EXPECT_EQ(t->STEPEND, 2);
    EXPECT_EQ(rows(*t), before);
    EXPECT_TRUE(t.log.events.empty());
  }
  // The trial of the clicked point is undone: the region data describe the shown board.
  EXPECT_EQ(t->BDQ, bdq);
  EXPECT_EQ(t->LSTQ, lstq);
}

TEST(Moves, ClickBeyondTheBoardPasses) {
  for (Pt p : {Pt{20, 5}, Pt{5, 20}, Pt{20, 20}, Pt{400, 1}}) {
    Table t;
    t->PUT(p.x, p.y);
    EXPECT_EQ(t->STEP, 1);
    EXPECT_EQ(t->STEPX[1], 20);
    EXPECT_EQ(t->STEPY[1], 20);
    EXPECT_EQ(t.log.take(), (Events{"sound", "GO(1) - Pass <0:0(361)>"}));
  }
  Table t(9);
  t->PASS();
  EXPECT_EQ(t->STEPX[1], 10);
  EXPECT_EQ(t->STEPY[1], 10);
}

TEST(Moves, TwoPassesEndTheGame) {
  Table t;
  t->PUT(4, 4);
  t->PASS();
  EXPECT_TRUE(t->BDJPASS);
  EXPECT_FALSE(t->GAMEOVER);
  t->PASS();
  EXPECT_TRUE(t->GAMEOVER);
  EXPECT_EQ(t->STEP, 3);
  EXPECT_EQ(t->STEPX[3], 20);
  EXPECT_EQ(t.log.take(), (Events{"sound", "GO(1) - D16 <361:0(0)>", "sound",
                                  "GO(2) - Pass <361:0(0)>", "sound", "GO(3) - Pass <361:0(0)>"}));
  // Over: clicks and passes change nothing, not even the region data shown as dots.
  const auto bdq = t->BDQ;
  const auto lstq = t->LSTQ;
  t->PUT(10, 10);
  t->PASS();
  t->PUT(20, 20);
  EXPECT_EQ(t->STEP, 3);
  EXPECT_EQ(t->STEPEND, 3);
  EXPECT_EQ(t->BDQ, bdq);
  EXPECT_EQ(t->LSTQ, lstq);
  EXPECT_TRUE(t.log.events.empty());
}

TEST(Moves, LoneStoneWithoutLibertyDiesAndThePassRepeats) {
  Table t;
  play(*t, {{1, 2}, {10, 10}, {2, 1}});
  t->PUT(1, 1);  // white in black's corner: removed at once, nothing captured
  EXPECT_EQ(t->STEP, 4);
  EXPECT_EQ(t->STEPX[4], 1);
  EXPECT_EQ(t->BD[4], t->BD[3]);
  EXPECT_TRUE(t->BDJPASS);
  t->PASS();  // black's pass repeats BD[3]'s position
  EXPECT_TRUE(t->GAMEOVER);
}

TEST(Moves, NewMoveAfterUndoCutsTheRecord) {
  Table t;
  play(*t, {{4, 4}, {5, 5}, {6, 6}, {7, 7}});
  t->UNDO();
  t->UNDO();
  t->PUT(8, 8);
  EXPECT_EQ(t->STEP, 3);
  EXPECT_EQ(t->STEPEND, 3);
  t.log.take();
  t->REDO();
  EXPECT_EQ(t->STEP, 3);
  EXPECT_TRUE(t.log.events.empty());
}

}  // namespace
}  // namespace tirvo::rules
