// Regions, liberty contacts and capture order.
#include <gtest/gtest.h>

#include "play.h"

namespace tirvo::rules {
namespace {

TEST(Regions, EmptyBoardIsOneRegionOwnedByBoth) {
  Table t;
  EXPECT_EQ(t->K, 1);
  EXPECT_EQ(t->LSTQ[1], 3);
  for (int32_t x = 1; x <= 19; ++x)
    for (int32_t y = 1; y <= 19; ++y) ASSERT_EQ(t->BDQ[x][y], 1);
}

TEST(Regions, GroupValueCountsLibertyContacts) {
  Table t;
  t->PUT(1, 1);  // a lone stone in the corner: two contacts, the rest owned by black
  EXPECT_EQ(t->K, 2);
  EXPECT_EQ(t->LSTQ[1], -2);
  EXPECT_EQ(t->LSTQ[2], 1);
  play(*t, {PASSPT, {2, 1}, PASSPT, {1, 2}});
  // (2, 2) touches two stones of the group: four contacts on three liberties.
  EXPECT_EQ(t->LSTQ[t->BDQ[1][1]], -4);
}

TEST(Regions, OpponentIsCapturedBeforeTheMoverIsJudged) {
  Table t(5);
  // White's stone at (1, 1) has no liberty of its own but takes the last one of black (2, 1).
  play(*t, {{2, 1}, {3, 1}, {1, 2}, {2, 2}, {5, 5}, {1, 3}, {4, 5}, {1, 1}});
  EXPECT_EQ(t->BD[t->STEP][2][1], 0);
  EXPECT_EQ(t->BD[t->STEP][1][1], 2);
  // It was the last liberty of black (1, 2) too.
  EXPECT_EQ(t->BD[t->STEP][1][2], 0);
}

TEST(Regions, LoneStoneIsCapturedByFourthSide) {
  Table t;
  play(*t, {{2, 2}, {1, 2}, {10, 10}, {3, 2}, {11, 11}, {2, 1}, {12, 12}, {2, 3}});
  EXPECT_EQ(t->BD[t->STEP][2][2], 0);
  for (Pt p : {Pt{1, 2}, Pt{3, 2}, Pt{2, 1}, Pt{2, 3}}) EXPECT_EQ(t->BD[t->STEP][p.x][p.y], 2);
}

TEST(Regions, SuicideRemovesTheWholeGroupOfTheMover) {
  Table t(3);
  // Black (1, 1) and (1, 2) in the corner; white walls them in with (2, 1), (2, 2), then black
  // fills its own last liberty at (1, 3), capturing nothing: the three black stones go.
  play(*t, {{1, 1}, {2, 1}, {1, 2}, {2, 2}, PASSPT, {2, 3}, {1, 3}});
  EXPECT_EQ(t->STEP, 7);
  EXPECT_EQ(rows(*t), (std::vector<std::string>{".O.", ".O.", ".O."}));
}

TEST(Regions, BoardFilledByOneColourStays) {
  Table t(2);
  play(*t, {{1, 1}, PASSPT, {2, 1}, PASSPT, {1, 2}, PASSPT, {2, 2}});
  EXPECT_EQ(rows(*t), (std::vector<std::string>{"XX", "XX"}));
  EXPECT_EQ(t->K, 1);
  EXPECT_EQ(t->LSTQ[1], 3);
  EXPECT_EQ(t->SC[1], 4);
}

}  // namespace
}  // namespace tirvo::rules
