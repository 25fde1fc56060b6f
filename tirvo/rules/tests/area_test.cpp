// The area count of a position.
#include <gtest/gtest.h>

#include "play.h"

namespace tirvo::rules {
namespace {

// One position to count: the stones to place and the expected SC array.
struct AreaCase {
  const char* name;
  int32_t size;
  std::vector<Pt> black, white;  // placed in turn, the shorter side passing
  // Index 1 is black's area, 2 white's and 3 the points that count for neither; every case here
  // expects 0 at index 0.
  std::array<int32_t, 4> sc;
};

class Area : public testing::TestWithParam<AreaCase> {};

TEST_P(Area, CountsStonesAndRegionsOwnedByOneSide) {
  const AreaCase& c = GetParam();
  Table t(c.size);
  for (size_t i = 0; i < std::max(c.black.size(), c.white.size()); ++i) {
    if (i < c.black.size())
      t->PUT(c.black[i].x, c.black[i].y);
    else
      t->PASS();
    // After black's last stone no white pass follows, so the count is of the board right after it:
    // FilledBlack ends at step 17.
    if (i < c.white.size())
      t->PUT(c.white[i].x, c.white[i].y);
    else if (i + 1 < c.black.size())
      t->PASS();
  }
  EXPECT_EQ(t->SC, c.sc);
  // Index 3 absorbs every point the two sides don't own, so the three always cover the board.
  EXPECT_EQ(t->SC[1] + t->SC[2] + t->SC[3], c.size * c.size);
}

std::vector<Pt> column(int32_t x, int32_t size) {
  std::vector<Pt> out;
  for (int32_t y = 1; y <= size; ++y) out.push_back({x, y});
  return out;
}

// Walls on 9 lines: black owns columns 1 to 3 (27), white 6 to 9 (36), and columns 4 and 5 stay
// unowned (18).
INSTANTIATE_TEST_SUITE_P(
    Cases, Area,
    testing::Values(AreaCase{"Empty", 19, {}, {}, {0, 0, 0, 361}},
                    AreaCase{"OneBlack", 19, {{4, 4}}, {}, {0, 361, 0, 0}},
                    AreaCase{"OneEach", 19, {{4, 4}}, {{16, 16}}, {0, 1, 1, 359}},
                    AreaCase{"Walls", 9, column(3, 9), column(6, 9), {0, 27, 36, 18}},
                    AreaCase{
                        "FilledBlack",
                        3,
                        {{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {2, 3}, {3, 1}, {3, 2}, {3, 3}},
                        {},
                        {0, 9, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tirvo::rules
