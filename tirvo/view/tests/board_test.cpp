// The board's fixed parts in exact pixels: background, grid, doubled border, star points and
// stones.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "view_fixture.h"

namespace tirvo::view {
namespace {

using display::BLACK;
using display::WHITE;

using BoardTest = ViewTest;

TEST_F(BoardTest, TopLeftCornerHalfLinesAndDoubledBorder) {
  frame();
  ASSERT_EQ(view.SZ, 30);
  // Point (1, 1), centre (14, 14): half lines to the right and down only.
  for (int32_t i = 14; i <= 29; ++i) {
    EXPECT_EQ(at(i, 14), BLACK) << i;
    EXPECT_EQ(at(14, i), BLACK) << i;
  }
  for (int32_t i = 0; i <= 12; ++i) {
    EXPECT_EQ(at(i, 14), BOARD) << "no half line left of the corner " << i;
    EXPECT_EQ(at(14, i), BOARD) << "no half line above the corner " << i;
  }
  // The outer lines one pixel outside meet at (13, 13), diagonally outside the corner.
  for (int32_t i = 13; i <= 29; ++i) {
    EXPECT_EQ(at(i, 13), BLACK) << i;
    EXPECT_EQ(at(13, i), BLACK) << i;
  }
  EXPECT_EQ(at(12, 13), BOARD);
  EXPECT_EQ(at(13, 12), BOARD);
  EXPECT_EQ(at(12, 12), BOARD);
  EXPECT_EQ(at(15, 15), BOARD);
}

TEST_F(BoardTest, BorderRunsClosedAroundTheBoard) {
  frame();
  // The outer lines: rows and columns 13 and 555, from pixel 13 to 555, corners closed.
  for (int32_t i = 13; i <= 555; ++i) {
    EXPECT_EQ(at(i, 13), BLACK) << i;
    EXPECT_EQ(at(i, 555), BLACK) << i;
    EXPECT_EQ(at(13, i), BLACK) << i;
    EXPECT_EQ(at(555, i), BLACK) << i;
  }
  for (const int32_t edge : {12, 556}) {
    for (int32_t i = 12; i <= 556; ++i) {
      EXPECT_EQ(at(i, edge), BOARD) << i << ", " << edge;
      EXPECT_EQ(at(edge, i), BOARD) << edge << ", " << i;
    }
  }
  // The inner lines of the border: rows and columns 14 and 554.
  for (int32_t i = 14; i <= 554; ++i) {
    EXPECT_EQ(at(i, 554), BLACK) << i;
    EXPECT_EQ(at(554, i), BLACK) << i;
  }
  // An inner point is a plain cross of one-pixel lines.
  view.GETRT(2, 2);
  EXPECT_EQ(view.RTX, 44);
  for (int32_t i = 30; i <= 59; ++i) {
    EXPECT_EQ(at(i, 44), BLACK) << i;
    EXPECT_EQ(at(44, i), BLACK) << i;
    if (i == 44) continue;  // the vertical line
    EXPECT_EQ(at(i, 43), BOARD) << i;
    EXPECT_EQ(at(i, 45), BOARD) << i;
  }
}

TEST_F(BoardTest, BackgroundFillsTheClientAreaBeyondTheBoard) {
  client(800, 600);
  frame();
  EXPECT_EQ(view.SZ, 30);
  for (const auto& [x, y] : {std::pair{0, 0}, {599, 599}, {600, 0}, {799, 599}, {700, 300}})
    EXPECT_EQ(at(x, y), BOARD) << x << ", " << y;
}

// Which points of a board carry the 5 x 5 star point square, read from the pixels.
Points starsDrawn(BoardTest& t, View& view, int32_t bdsz) {
  Points stars;
  for (int32_t x = 1; x <= bdsz; ++x) {
    for (int32_t y = 1; y <= bdsz; ++y) {
      view.GETRT(x, y);
      const int32_t cx = view.RTX, cy = view.RTY;
      // The square's corners lie off every grid and border line.
      const bool square = t.at(cx - 2, cy - 2) == BLACK && t.at(cx + 2, cy - 2) == BLACK &&
                          t.at(cx - 2, cy + 2) == BLACK && t.at(cx + 2, cy + 2) == BLACK;
      const bool beyond = t.at(cx - 3, cy - 3) == BLACK || t.at(cx + 3, cy + 3) == BLACK;
      if (square && !beyond) stars.insert({x, y});
    }
  }
  return stars;
}

TEST_F(BoardTest, StarPointsPerBoardSize) {
  for (const auto& [bdsz, expected] : STARPOINTS) {
    game->SETSIZE(bdsz);
    view.refit();
    frame();
    EXPECT_EQ(starsDrawn(*this, view, bdsz), expected) << bdsz << " lines";
  }
}

TEST_F(BoardTest, StarPointIsAFiveByFiveSquare) {
  frame();
  view.GETRT(4, 4);
  EXPECT_EQ(view.RTX, 104);
  for (int32_t x = 101; x <= 107; ++x) {
    for (int32_t y = 101; y <= 107; ++y) {
      const bool inSquare = x >= 102 && x <= 106 && y >= 102 && y <= 106;
      const bool onLine = x == 104 || y == 104;
      EXPECT_EQ(at(x, y), inSquare || onLine ? BLACK : BOARD) << x << ", " << y;
    }
  }
}

// Along the vertical through the centre of cell (19, 19), below the centre: no grid runs there,
// so the pixels show the stone's body, its rim, and then the board.
TEST_F(BoardTest, StonesOfRadiusFourteenWithARimOnWhite) {
  stones({{19, 19, 1}, {1, 1, 2}});
  frame();
  // Black at (19, 19), centre (554, 554), radius 14: solid black down to row 567.
  for (int32_t y = 555; y <= 567; ++y) EXPECT_EQ(at(554, y), BLACK) << y;
  EXPECT_EQ(at(554, 568), BOARD);
  EXPECT_EQ(at(548, 560), BLACK);
  // White at (1, 1), centre (14, 14): a black rim at the cell's edge, white inside it.
  EXPECT_EQ(at(0, 14), BLACK);
  EXPECT_EQ(at(14, 0), BLACK);
  for (int32_t i = 1; i <= 13; ++i) {
    EXPECT_EQ(at(i, 14), WHITE) << i;
    EXPECT_EQ(at(14, i), WHITE) << i;
  }
  EXPECT_EQ(at(14, 14), WHITE);
  EXPECT_EQ(at(20, 20), WHITE);
}

TEST_F(BoardTest, StoneRadiusTwelveInCellsOfTwentyFive) {
  client(800, 500);
  stones({{19, 19, 1}});
  frame();
  ASSERT_EQ(view.SZ, 25);
  view.GETRT(19, 19);
  EXPECT_EQ(view.RTX, 462);
  EXPECT_EQ(view.RTY, 462);
  for (int32_t y = 463; y <= 473; ++y) EXPECT_EQ(at(462, y), BLACK) << y;
  EXPECT_EQ(at(462, 474), BOARD);
}

TEST_F(BoardTest, EmptyPointShowsNoDisc) {
  frame();
  // Cell (10, 9) holds only its cross: no disc, not even in the board colour over the grid.
  view.GETRT(10, 9);
  EXPECT_EQ(at(view.RTX, view.RTY), BLACK);
  EXPECT_EQ(at(view.RTX + 5, view.RTY), BLACK);
  EXPECT_EQ(at(view.RTX + 5, view.RTY + 5), BOARD);
}

}  // namespace
}  // namespace tirvo::view
