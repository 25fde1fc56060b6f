// The marks over the board: labels, move numbers, region dots, forbidden points and the pass
// indicator, by exact pixels and by where the glyphs lie.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "display/font.h"
#include "view_fixture.h"

namespace tirvo::view {
namespace {

using display::BLACK;
using display::DRAWTEXTXY;
using display::PBITMAP;
using display::RED;
using display::WHITE;

using OverlaysTest = ViewTest;

struct Text {
  const char* text;
  int32_t x, y;  // where the text's top-left corner must be
  int32_t cellX, cellY;
};

// A label is the only thing in its cell: the cell shows exactly the text drawn at its place on
// the bare board colour, and not the text one pixel off.
TEST_F(OverlaysTest, LabelsStartWhereTheirCellsCentreThem) {
  frame();
  ASSERT_EQ(view.FW, 10u);
  ASSERT_EQ(view.FH, 22u);
  const Text cases[] = {{"A", 9, 573, 1, 20},
                        {"19", 574, 3, 20, 1},
                        {"1", 579, 543, 20, 19},
                        {"T", 549, 573, 19, 20},
                        {"J", 249, 573, 9, 20}};
  for (const Text& c : cases) {
    SCOPED_TRACE(c.text);
    view.GETRT(c.cellX, c.cellY);
    const int32_t x0 = view.RTL, y0 = view.RTU, x1 = view.RTR + 1, y1 = view.RTD + 1;
    PBITMAP bare = plain(BOARD);
    PBITMAP expected = plain(BOARD);
    PBITMAP shifted = plain(BOARD);
    DRAWTEXTXY(expected, c.text, c.x, c.y, BLACK);
    DRAWTEXTXY(shifted, c.text, c.x + 1, c.y, BLACK);
    const Picture now = pictureOf(display::_PMAIN);
    EXPECT_EQ(now.box(x0, y0, x1, y1), pictureOf(expected).box(x0, y0, x1, y1));
    EXPECT_NE(now.box(x0, y0, x1, y1), pictureOf(shifted).box(x0, y0, x1, y1));
    // The glyphs lie inside the text's nominal box, n x FW by FH from its corner.
    const Box glyphs = now.differing(pictureOf(bare), x0, y0, x1, y1);
    ASSERT_LE(glyphs.left, glyphs.right) << "nothing drawn";
    EXPECT_GE(glyphs.left, c.x);
    EXPECT_GE(glyphs.top, c.y);
    EXPECT_LT(glyphs.right, c.x + 10 * static_cast<int32_t>(std::string(c.text).size()));
    EXPECT_LT(glyphs.bottom, c.y + 22);
    for (PBITMAP b : {bare, expected, shifted}) display::RELEASEBMP(b);
  }
}

TEST_F(OverlaysTest, TwentySixLinesEndWithABracket) {
  game->SETSIZE(26);
  view.refit();
  frame();
  ASSERT_EQ(view.SZ, 22);  // FW 7, FH 15
  view.GETRT(26, 27);
  PBITMAP expected = plain(BOARD);
  DRAWTEXTXY(expected, "[", view.RTX - 3, view.RTY - 7, BLACK);
  EXPECT_EQ(pictureOf(display::_PMAIN).box(view.RTL, view.RTU, view.RTR + 1, view.RTD + 1),
            pictureOf(expected).box(view.RTL, view.RTU, view.RTR + 1, view.RTD + 1));
  display::RELEASEBMP(expected);
}

// Draws the frame with the move of step k on its point and again with that move moved into the
// corner cell; in the box [x0, x1) x [y0, y1) the two differ exactly by `text` drawn at (x, y)
// in colour c, and not by the text drawn one pixel to the left.
void expectNumber(OverlaysTest& t, rules::Game& game, View& view, int32_t k, const char* text,
                  int32_t x, int32_t y, uint32_t c, int32_t x0, int32_t y0, int32_t x1,
                  int32_t y1) {
  t.frame();
  const std::vector<uint32_t> with = pictureOf(display::_PMAIN).box(x0, y0, x1, y1);
  const int32_t px = game.STEPX[k], py = game.STEPY[k];
  game.STEPX[k] = game.STEPY[k] = game.BDSZ + 1;
  t.frame();
  PBITMAP without = ViewTest::plain(BOARD);
  display::DRAWBMP(display::_PMAIN, without, display::TRANSPARENT);
  PBITMAP shifted = ViewTest::plain(BOARD);
  display::DRAWBMP(display::_PMAIN, shifted, display::TRANSPARENT);
  DRAWTEXTXY(text, x, y, c);
  DRAWTEXTXY(shifted, text, x - 1, y, c);
  const Picture now = pictureOf(display::_PMAIN);
  EXPECT_EQ(now.box(x0, y0, x1, y1), with) << text;
  EXPECT_NE(pictureOf(shifted).box(x0, y0, x1, y1), with) << text << " one pixel left";
  // By where the glyphs lie: inside the text's nominal box.
  const Box glyphs = now.differing(pictureOf(without), x0, y0, x1, y1);
  ASSERT_LE(glyphs.left, glyphs.right) << "nothing drawn";
  EXPECT_GE(glyphs.left, x);
  EXPECT_GE(glyphs.top, y);
  EXPECT_LT(glyphs.right, x + static_cast<int32_t>(view.FW * std::string(text).size()));
  EXPECT_LT(glyphs.bottom, y + static_cast<int32_t>(view.FH));
  display::RELEASEBMP(without);
  display::RELEASEBMP(shifted);
  game.STEPX[k] = px;
  game.STEPY[k] = py;
}

TEST_F(OverlaysTest, MoveNumbersCentredOnTheirPoints) {
  play({{4, 4}, {10, 10}});
  // Move 1, black's, in white on its stone; move 2, the current one, in red.
  expectNumber(*this, *game, view, 1, "1", 99, 93, WHITE, 90, 90, 120, 120);
  expectNumber(*this, *game, view, 2, "2", 279, 273, RED, 270, 270, 300, 300);
}

TEST_F(OverlaysTest, OnlyTheCurrentMoveIsRed) {
  play({{4, 4}});
  expectNumber(*this, *game, view, 1, "1", 99, 93, RED, 90, 90, 120, 120);
  play({{5, 5}, {6, 6}});
  // Move 2, white's, in black on its white stone.
  expectNumber(*this, *game, view, 2, "2", 129, 123, BLACK, 120, 120, 150, 150);
}

// At column 1 the number 100 would start left of pixel 0; it is mirrored to start at 1, not
// clamped to 0 as a label would be.
TEST_F(OverlaysTest, NumberLeftOfTheEdgeIsMirrored) {
  game->STEP = game->STEPEND = 100;
  for (int32_t k = 1; k <= 100; ++k) game->STEPX[k] = game->STEPY[k] = 20;
  game->STEPX[100] = 1;
  game->STEPY[100] = 5;
  expectNumber(*this, *game, view, 100, "100", 1, 123, RED, 0, 120, 60, 150);
}

TEST_F(OverlaysTest, NumbersOfCapturedStonesStay) {
  // White's stone at (1, 1) is captured by black's (1, 2); its number 2 stays on the point.
  play({{2, 1}, {1, 1}, {1, 2}});
  ASSERT_EQ(game->BD[game->STEP][1][1], 0);
  expectNumber(*this, *game, view, 2, "2", 9, 3, BLACK, 0, 0, 30, 30);
}

// The 3 x 3 dot at the centre of every empty point and nothing around it.
void expectDots(OverlaysTest& t, View& view, uint32_t colour, bool shown) {
  for (int32_t x = 2; x <= 18; ++x) {
    for (int32_t y = 2; y <= 18; ++y) {
      view.GETRT(x, y);
      if ((x == 4 || x == 16 || x == 10) && (y == 4 || y == 16 || y == 10)) continue;
      const int32_t cx = view.RTX, cy = view.RTY;
      EXPECT_EQ(t.at(cx + 1, cy + 1), shown ? colour : BOARD) << x << ", " << y;
      EXPECT_EQ(t.at(cx - 1, cy - 1), shown ? colour : BOARD) << x << ", " << y;
      EXPECT_EQ(t.at(cx + 2, cy + 2), BOARD) << x << ", " << y;
    }
  }
}

TEST_F(OverlaysTest, RegionDotsWhileHeld) {
  frame(true);
  expectDots(*this, view, RED, true);  // the empty board: bordered by both, or by no stone
  view.GETRT(1, 1);
  EXPECT_EQ(at(13, 13), RED);  // over the doubled border
  EXPECT_EQ(at(15, 15), RED);
  frame(false);
  expectDots(*this, view, RED, false);
  game->PUT(10, 10);
  frame(true);
  expectDots(*this, view, BLACK, true);
}

TEST_F(OverlaysTest, ForbiddenMarkUnderTheRegionDot) {
  // A ko: black takes white's stone on (4, 4), and white may not retake at once.
  play({{4, 3}, {5, 3}, {3, 4}, {6, 4}, {4, 5}, {5, 5}, {10, 10}, {4, 4}, {5, 4}});
  ASSERT_EQ(game->BD[game->STEP][4][4], 0);
  ASSERT_TRUE(game->BDJ[4][4]);
  game->STEPX[8] = game->STEPY[8] = 20;  // the captured stone's number off the point
  for (const bool held : {false, true}) {
    frame(held);
    for (int32_t x = 100; x <= 108; ++x) {
      for (int32_t y = 100; y <= 108; ++y) {
        const bool mark = x >= 102 && x <= 106 && y >= 102 && y <= 106;
        const bool dot = x >= 103 && x <= 105 && y >= 103 && y <= 105;
        const bool line = x == 104 || y == 104;
        const uint32_t expected = dot && held ? BLACK : mark ? RED : line ? BLACK : BOARD;
        EXPECT_EQ(at(x, y), expected) << x << ", " << y << (held ? " held" : "");
      }
    }
  }
}

TEST_F(OverlaysTest, PassIndicatorShowsTheSideToMove) {
  view.GETRT(20, 20);
  ASSERT_EQ(view.RTX, 584);
  frame();
  EXPECT_EQ(at(584, 584), BLACK);
  EXPECT_EQ(at(577, 590), BLACK);
  EXPECT_EQ(at(570, 584), BLACK);
  game->PUT(4, 4);
  frame();
  EXPECT_EQ(at(584, 584), WHITE);
  EXPECT_EQ(at(577, 590), WHITE);
  EXPECT_EQ(at(570, 584), BLACK);  // the rim
  EXPECT_EQ(at(584, 597), BLACK);
  EXPECT_EQ(at(584, 598), BOARD);
}

TEST_F(OverlaysTest, PassIndicatorRedWhenAPassWouldEndTheGame) {
  game->PUT(20, 20);  // black passes; a pass by white would repeat the position
  ASSERT_TRUE(game->BDJPASS);
  frame();
  for (int32_t x = 581; x <= 587; ++x) {
    for (int32_t y = 581; y <= 587; ++y) {
      const bool square = x >= 582 && x <= 586 && y >= 582 && y <= 586;
      EXPECT_EQ(at(x, y), square ? RED : WHITE) << x << ", " << y;
    }
  }
}

TEST_F(OverlaysTest, EndedGameShowsDotsAndTheLastPassButNoMarks) {
  play({{4, 4}, {20, 20}, {20, 20}});
  ASSERT_TRUE(game->GAMEOVER);
  game->BDJ[10][10] = true;  // a mark left over is not drawn once the game has ended
  frame();
  expectDots(*this, view, BLACK, true);
  view.GETRT(10, 10);
  EXPECT_EQ(at(view.RTX + 2, view.RTY + 2), BLACK);  // the star point, not red
  // No indicator: the corner shows the red number of the final pass on the board colour.
  EXPECT_EQ(at(570, 584), BOARD);
  EXPECT_EQ(at(584, 597), BOARD);
  PBITMAP bare = plain(BOARD);
  const Picture now = pictureOf(display::_PMAIN);
  const Box number = now.differing(pictureOf(bare), 570, 570, 600, 600);
  EXPECT_GE(number.left, 579);
  EXPECT_GE(number.top, 573);
  EXPECT_LT(number.right, 589);
  EXPECT_LT(number.bottom, 595);
  const std::vector<uint32_t> corner = now.box(570, 570, 600, 600);
  EXPECT_NE(std::find(corner.begin(), corner.end(), RED), corner.end());
  display::RELEASEBMP(bare);
}

}  // namespace
}  // namespace tirvo::view
