// The area with dead stones taken off, the result and its texts, the komi cycle.
#include "tirvo/score/score.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/board_rows.h"

namespace tirvo::score {
namespace {

using support::Diagram;
using support::diagram;

// Each row gives a position together with its expected black, white and neutral point counts.
TEST(Area, CountsWithDeadStonesOff) {
  struct Row {
    const char* name;
    std::vector<std::string> rows;
    int32_t black, white, neutral;
  };
  // Take the dead-stone row: X and O hold columns 3 and 4. The 10 points to the left, the dead o
  // included, go to X, which with its 5 stones makes 15. The right column and O's 5 stones make
  // 10.
  const std::vector<Row> rows = {
      {"the empty board is neutral", {"...", "...", "..."}, 0, 0, 9},
      {"one colour owns the board", {"...", ".X.", "..."}, 9, 0, 0},
      {"walls split the board", {"X..O", "X..O", "X..O", "X..O"}, 4, 4, 8},
      {"a dead stone's point counts for the side around it",
       {"..XO.", ".oXO.", "..XO.", "..XO.", "..XO."},
       15,
       10,
       0},
      {"dead stones between the walls leave the gap neutral",
       {"X.xO", "X.oO", "X..O", "X..O"},
       4,
       4,
       8},
      {"every stone dead: nothing borders the region", {"x..", "...", "..o"}, 0, 0, 9},
      {"a dead group next to live stones of its own colour makes the region shared",
       {"X.o", "...", "O.."},
       1,
       1,
       7},
  };
  for (const Row& r : rows) {
    const Diagram p = diagram(r.rows);
    const Area a = countArea(p.board, p.size, p.dead);
    EXPECT_EQ(a.black, r.black) << r.name;
    EXPECT_EQ(a.white, r.white) << r.name;
    EXPECT_EQ(a.neutral, r.neutral) << r.name;
    // Each point counts once, whatever the marks.
    EXPECT_EQ(a.black + a.white + a.neutral, p.size * p.size) << r.name;
  }
}

TEST(Area, OwnersAreTheRegionDotsWithoutTheDead) {
  // X holds column 1, so the region of columns 2 and 3, the dead stone's point included, is owned
  // by black (1); live stones get 0.
  const Diagram p = diagram({"X.o", "X..", "X.."});
  const rules::Board own = owners(p.board, p.size, p.dead);
  EXPECT_EQ(own[1][1], 0);  // a live stone
  EXPECT_EQ(own[3][1], 1);  // a dead stone's point
  EXPECT_EQ(own[2][2], 1);
  // Both colours border the single region, so it is neutral (3).
  const Diagram q = diagram({"X.O", "...", "..."});
  EXPECT_EQ(owners(q.board, q.size, q.dead)[2][2], 3);
}

TEST(Area, GroupAtFollowsOneColour) {
  const Diagram p = diagram({"XX.", "XOO", ".XO"});
  // (1, 2) is the X of row 2. The X at (2, 3) is cut off by O stones and an empty point, so it
  // belongs to a different group.
  const rules::Marks g = groupAt(p.board, p.size, 1, 2);
  EXPECT_TRUE(g[1][1] && g[2][1] && g[1][2]);
  EXPECT_FALSE(g[2][3] || g[2][2] || g[3][1]);
  EXPECT_EQ(groupAt(p.board, p.size, 3, 1), rules::Marks{});  // empty
  EXPECT_EQ(groupAt(p.board, p.size, 0, 1), rules::Marks{});  // off the board
  EXPECT_EQ(groupAt(p.board, p.size, 4, 1), rules::Marks{});
}

TEST(Result, TitlesAndSgf) {
  struct Row {
    Area area;
    int32_t komi;
    const char* title;
    const char* sgf;
  };
  // Komi and result are in half points. 184 − 173 = 11 gives 22 − 15 = 7, so black wins by 3.5.
  // With 180 − 173 the same komi gives −1, so white wins by 0.5, and komi 14 gives a draw.
  const std::vector<Row> rows = {
      {{184, 173, 4}, 15, "GO(212) - Black wins by 3.5 <184:173(4)> komi 7.5", "B+3.5"},
      {{180, 173, 8}, 15, "GO(212) - White wins by 0.5 <180:173(8)> komi 7.5", "W+0.5"},
      {{180, 173, 8}, 14, "GO(212) - Draw <180:173(8)> komi 7", "0"},
      {{180, 173, 8}, 0, "GO(212) - Black wins by 7 <180:173(8)> komi 0", "B+7"},
      {{10, 20, 0}, -5, "GO(212) - White wins by 7.5 <10:20(0)> komi -2.5", "W+7.5"},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(resultTitle(212, r.area, r.komi), r.title);
    EXPECT_EQ(sgfResult(r.area, r.komi), r.sgf);
  }
}

TEST(Komi, CycleAndTitle) {
  std::vector<std::string> seen;
  int32_t komi = kStartKomi;
  // The six-step cycle starting from kStartKomi comes back to 7.5 on the seventh title.
  for (int i = 0; i < 7; ++i) {
    seen.push_back(komiTitle(komi));
    komi = nextKomi(komi);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"GO - Komi 7.5", "GO - Komi 6.5", "GO - Komi 5.5",
                                            "GO - Komi 0.5", "GO - Komi 0", "GO - Komi 7",
                                            "GO - Komi 7.5"}));
  // Off the cycle: on from the nearest value.
  EXPECT_EQ(nextKomi(12), 11);    // 6 -> nearest 6.5 -> 5.5
  EXPECT_EQ(nextKomi(200), 13);   // 100 -> nearest 7.5 -> 6.5
  EXPECT_EQ(nextKomi(-200), 14);  // -100 -> nearest 0 -> 7
  // The sign is kept even when the whole part is 0.
  EXPECT_EQ(halves(-1), "-0.5");
}

}  // namespace
}  // namespace tirvo::score
