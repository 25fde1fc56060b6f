// The whole frame: the fit to the client area, the too-small window, a sweep of bad input,
// and a picture of a small game for a person to look at.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/font.h"
#include "display/window.h"
#include "tirvo/view/layout.h"
#include "view_fixture.h"

namespace tirvo::view {
namespace {

using display::BLACK;

using FrameTest = ViewTest;

TEST_F(FrameTest, FitsTheBoardToTheShorterSide) {
  struct Case {
    int32_t w, h, bdsz, sz;
    uint32_t fw, fh;
  };
  const Case cases[] = {
      {600, 600, 19, 30, 10, 22}, {600, 600, 9, 60, 20, 44}, {800, 500, 19, 25, 8, 18},
      {800, 600, 19, 30, 10, 22}, {400, 600, 19, 20, 6, 13}, {600, 600, 13, 42, 14, 31},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << " x " << c.h << " at " << c.bdsz);
    client(c.w, c.h);
    game->SETSIZE(c.bdsz);
    view.refit();
    frame();
    EXPECT_EQ(view.W, c.w);
    EXPECT_EQ(view.H, c.h);
    EXPECT_EQ(view.SZ, c.sz);
    EXPECT_EQ(view.FW, c.fw);
    EXPECT_EQ(view.FH, c.fh);
    EXPECT_EQ(display::_FFN, "Consolas");
    EXPECT_EQ(display::_FW, c.fw);
    EXPECT_EQ(display::_FH, c.fh);
    // Anchored at the top left: the outer border's far corner, then only the board colour.
    const int32_t corner = (c.bdsz - 1) * c.sz + (c.sz - 1) / 2 + 1;
    EXPECT_EQ(at(corner, corner), BLACK);
    EXPECT_EQ(at(corner + 1, corner + 1), BOARD);
    for (int32_t x = (c.bdsz + 1) * c.sz; x < c.w; x += 7)
      for (int32_t y = 0; y < c.h; y += 7) ASSERT_EQ(at(x, y), BOARD) << x << ", " << y;
    for (int32_t y = (c.bdsz + 1) * c.sz; y < c.h; y += 7)
      for (int32_t x = 0; x < c.w; x += 7) ASSERT_EQ(at(x, y), BOARD) << x << ", " << y;
  }
}

TEST_F(FrameTest, DrawAllWithoutAWindowDrawsTheFrame) {
  ASSERT_FALSE(display::ISWIN());
  view.DRAWALL(false);
  EXPECT_EQ(view.SZ, 30);
  EXPECT_EQ(at(14, 14), BLACK);
  EXPECT_EQ(at(584, 584), BLACK);  // the pass indicator, drawn last
}

TEST_F(FrameTest, FitsOnlyWhenTheClientSizeChangesOrARefitIsAsked) {
  frame();
  ASSERT_EQ(view.SZ, 30);
  game->SETSIZE(13);
  frame();
  EXPECT_EQ(view.SZ, 30) << "same client size, no refit asked: the cells stay";
  view.refit();
  frame();
  EXPECT_EQ(view.SZ, 42);
  client(400, 600);
  frame();
  EXPECT_EQ(view.SZ, 28);
  EXPECT_EQ(display::_FW, 9u);
}

// Thinner than BDSZ + 1 pixels, or minimized: only the board colour, no grid, no labels, no
// indicator; the next usable size draws the board again.
TEST_F(FrameTest, WindowTooSmallShowsOnlyTheBoardColour) {
  play({{4, 4}, {5, 5}});
  for (const auto& [w, h] : {std::pair{19, 600}, {600, 19}, {1, 1}, {0, 0}}) {
    SCOPED_TRACE(testing::Message() << w << " x " << h);
    client(w, h);
    frame(true);
    EXPECT_EQ(view.SZ, 0);
    if (w == 0) continue;
    const std::vector<uint32_t> all = snapshot();
    EXPECT_EQ(std::count(all.begin(), all.end(), BOARD), static_cast<long>(all.size()));
  }
  client(600, 600);
  frame();
  EXPECT_EQ(view.SZ, 30);
  EXPECT_EQ(at(14, 14), BLACK);
}

// Cells of one pixel: the centres near the edge are raised to pixel 2, so the doubled border
// starts at pixel 1 and nothing is drawn at a negative coordinate.
TEST_F(FrameTest, CellsOfOnePixel) {
  client(20, 20);
  game->PUT(1, 1);
  frame(true);
  EXPECT_EQ(view.SZ, 1);
  EXPECT_EQ(at(0, 0), BOARD);
  EXPECT_EQ(at(1, 1), BLACK);
}

// Any board size in any client size, with the longest game and stale data from other sizes:
// the frame never fails and never reaches past the back buffer (the sanitized build checks
// the memory); what lies right of and below the client area stays untouched.
TEST_F(FrameTest, SweepOfSizesNeverDrawsOutsideTheClientArea) {
  const std::pair<int32_t, int32_t> clients[] = {{1, 1},     {0, 0},     {2, 2},     {3, 900},
                                                 {27, 27},   {28, 5},    {53, 53},   {80, 41},
                                                 {300, 299}, {600, 600}, {777, 1021}};
  // A full record of 1000 steps cycling over every point and the pass cell of a 26-line board.
  game->SETSIZE(26);
  game->STEP = game->STEPEND = rules::MAXSTEP;
  for (int32_t k = 1; k <= rules::MAXSTEP; ++k) {
    game->STEPX[k] = k % 27 + 1;
    game->STEPY[k] = k / 27 % 27 + 1;
  }
  for (int32_t x = 1; x <= 26; ++x)
    for (int32_t y = 1; y <= 26; ++y) game->BD[rules::MAXSTEP][x][y] = (x * 7 + y * 3) % 3;
  for (int32_t bdsz = 2; bdsz <= rules::MAXBDSZ; ++bdsz) {
    game->BDSZ = bdsz;  // a size other than the record's: points beyond the board are skipped
    for (const auto& [w, h] : clients) {
      SCOPED_TRACE(testing::Message() << bdsz << " lines in " << w << " x " << h);
      // A back buffer larger than the client area, to see anything drawn beyond it.
      client(w + 40, h + 40);
      display::_W = w;
      display::_H = h;
      for (const bool held : {false, true}) {
        game->GAMEOVER = held;
        frame(held);
      }
      ASSERT_EQ(view.SZ, cellSide(w, h, bdsz));
      // The background's outline reaches one pixel past; move numbers of four digits in the
      // label strip may reach a little further; nothing reaches half a cell past.
      const int32_t reach = view.SZ / 2 + 2;
      for (int32_t y = 0; y < h + 40; ++y) {
        for (int32_t x = 0; x < w + 40; ++x) {
          if (x > w + reach || y > h + reach) {
            ASSERT_EQ(at(x, y), display::WHITE) << x << ", " << y;
          }
        }
      }
    }
  }
}

// A client size far beyond the back buffer (as between a resize and the buffer's remaking):
// the board, its labels in a font of 216-pixel cells and 1000 move numbers are cut off at the
// buffer's edge.
TEST_F(FrameTest, ClientFarLargerThanTheBuffer) {
  game->SETSIZE(26);
  game->STEP = game->STEPEND = rules::MAXSTEP;
  for (int32_t k = 1; k <= rules::MAXSTEP; ++k) {
    game->STEPX[k] = k % 26 + 1;
    game->STEPY[k] = k / 26 % 26 + 1;
  }
  display::_W = display::_H = 8000;
  frame(true);
  EXPECT_EQ(view.SZ, 296);
  EXPECT_EQ(view.FH, 216u);
  // Below the numbers of point (1, 1): the doubled border, the grid line, the board colour.
  EXPECT_EQ(at(146, 290), BLACK);
  EXPECT_EQ(at(147, 290), BLACK);
  EXPECT_EQ(at(150, 290), BOARD);
}

TEST_F(FrameTest, BoardSizeChangedWithoutARefitStaysInsideTheBuffer) {
  game->SETSIZE(2);
  view.refit();
  frame();
  ASSERT_EQ(view.SZ, 200);
  game->SETSIZE(26);  // no refit: the cells of 200 pixels reach far past the buffer
  frame(true);
  EXPECT_EQ(view.SZ, 200);
  EXPECT_EQ(at(99, 150), BLACK);  // the grid line below point (1, 1)
}

// A small game on 9 lines, saved for a person to look at: frame_9x9.ppm in the test's
// directory. It must read as a Go board: labels, grid, star points, stones and numbers.
TEST_F(FrameTest, PictureOfASmallGame) {
  game->SETSIZE(9);
  view.refit();
  play({{3, 3}, {7, 7}, {3, 7}, {7, 3}, {5, 5}, {6, 5}, {5, 6}, {4, 4}, {10, 10}});
  frame();
  EXPECT_TRUE(display::saveBmp(display::_PMAIN, "frame_9x9.ppm"));
  EXPECT_EQ(view.SZ, 60);
  view.GETRT(3, 3);
  EXPECT_EQ(at(view.RTX - 10, view.RTY), BLACK);  // black stone
  view.GETRT(7, 7);
  EXPECT_EQ(at(view.RTX - 10, view.RTY), display::WHITE);  // white stone
}

}  // namespace
}  // namespace tirvo::view
