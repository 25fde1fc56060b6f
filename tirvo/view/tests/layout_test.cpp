// The layout's arithmetic: cells, fits, font cell, radii, label texts and star points.
#include "tirvo/view/layout.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <utility>

#include "expected_layout.h"
#include "tirvo/rules/game.h"
#include "tirvo/view/view.h"

namespace tirvo::view {
namespace {

// Cell (x, y) spans SZ pixels starting at (x - 1) * SZ, and its centre lies 14 pixels in: cell 19
// covers 540..569 with centre 554, and row 20 covers 570..599.
TEST(Layout, CellsOfThirtyPixels) {
  NoSignals signals;
  auto game = std::make_unique<rules::Game>(signals);
  View view(*game);
  ASSERT_EQ(view.SZ, 30);
  view.GETRT(1, 1);
  EXPECT_EQ(view.RTL, 0);
  EXPECT_EQ(view.RTR, 29);
  EXPECT_EQ(view.RTU, 0);
  EXPECT_EQ(view.RTD, 29);
  EXPECT_EQ(view.RTX, 14);
  EXPECT_EQ(view.RTY, 14);
  view.GETRT(19, 20);
  EXPECT_EQ(view.RTL, 540);
  EXPECT_EQ(view.RTR, 569);
  EXPECT_EQ(view.RTX, 554);
  EXPECT_EQ(view.RTU, 570);
  EXPECT_EQ(view.RTD, 599);
  EXPECT_EQ(view.RTY, 584);
  // 30 * 0.46 = 13.8 rounds to 14.
  EXPECT_EQ(view.stoneRadius(), 14);
}

TEST(Layout, StoneRadiusRoundsToNearest) {
  EXPECT_EQ(stoneRadius(30, 0.46), 14);  // 13.8
  EXPECT_EQ(stoneRadius(25, 0.46), 12);  // a hair above 11.5
  EXPECT_EQ(stoneRadius(60, 0.46), 28);  // 27.6
  EXPECT_EQ(stoneRadius(1, 0.46), 0);
  EXPECT_EQ(stoneRadius(0, 0.46), 0);
}

TEST(Layout, FitsOfTheWindow) {
  struct Case {
    int32_t w, h, bdsz, sz;
    uint32_t fw, fh;
  };
  // SZ is min(w, h) / (bdsz + 1) in whole pixels, e.g. 800 x 500 at 19 gives 500 / 20 = 25. The
  // heights match FW * 2.2 rounded, e.g. 8 gives 17.6, so 18.
  const Case cases[] = {
      {600, 600, 19, 30, 10, 22},  // the start-up window
      {600, 600, 9, 60, 20, 44},   {800, 500, 19, 25, 8, 18},  {800, 600, 19, 30, 10, 22},
      {400, 600, 19, 20, 6, 13},   {600, 600, 13, 42, 14, 31}, {600, 600, 26, 22, 7, 15},
      {600, 600, 2, 200, 66, 145}, {27, 27, 26, 1, 0, 0},  // the smallest usable window of 26 lines
      {26, 600, 26, 0, 0, 0},                              // thinner than BDSZ + 1 pixels
      {0, 0, 19, 0, 0, 0},                                 // minimized
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << " x " << c.h << " at " << c.bdsz);
    const int32_t sz = cellSide(c.w, c.h, c.bdsz);
    EXPECT_EQ(sz, c.sz);
    // The label font's width is a third of the cell, truncated.
    EXPECT_EQ(static_cast<uint32_t>(sz / 3), c.fw);
    EXPECT_EQ(labelHeight(c.fw), c.fh);
  }
}

TEST(Layout, CellSideRefusesWhatNoWindowOrBoardGives) {
  EXPECT_EQ(cellSide(-5, 600, 19), 0);
  EXPECT_EQ(cellSide(600, 600, 0), 0);
  EXPECT_EQ(cellSide(600, 600, -1), 0);
  EXPECT_EQ(cellSide(600, 600, 27), 0);
  // The largest window still divides cleanly, with no overflow from bdsz + 1 = 27.
  EXPECT_EQ(cellSide(2147483647, 2147483647, 26), 2147483647 / 27);
}

TEST(Layout, ColumnLabelsSkipI) {
  const std::pair<int32_t, const char*> cases[] = {{1, "A"},  {8, "H"},  {9, "J"},
                                                   {19, "T"}, {25, "Z"}, {26, "["}};
  for (const auto& [x, text] : cases) EXPECT_EQ(columnLabel(x), text) << x;
}

TEST(Layout, RowLabelsCountFromTheBottom) {
  EXPECT_EQ(rowLabel(19, 1), "19");
  // Rows count down from bdsz, so y maps to bdsz - y + 1, and 19 - 19 + 1 = 1.
  EXPECT_EQ(rowLabel(19, 19), "1");
  EXPECT_EQ(rowLabel(9, 4), "6");
  EXPECT_EQ(rowLabel(26, 1), "26");
}

// Asks isStarPoint about every point of the board and gathers the ones it accepts, so the result
// can be compared as a set.
Points starPoints(int32_t bdsz) {
  Points points;
  for (int32_t x = 1; x <= bdsz; ++x)
    for (int32_t y = 1; y <= bdsz; ++y)
      if (isStarPoint(bdsz, x, y)) points.insert({x, y});
  return points;
}

TEST(Layout, StarPointsPerBoardSize) {
  for (const auto& [bdsz, expected] : STARPOINTS) EXPECT_EQ(starPoints(bdsz), expected) << bdsz;
}

}  // namespace
}  // namespace tirvo::view
