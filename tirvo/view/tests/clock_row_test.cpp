// The clock row: the fit that keeps it, each side's stone and text, red in the last seconds,
// and no row (the frame as before) with the clock off.
#include <gtest/gtest.h>

#include "tirvo/clock/control.h"
#include "tirvo/view/layout.h"
#include "view_fixture.h"

namespace tirvo::view {
namespace {

using display::BLACK;
using display::RED;
using display::WHITE;

class ClockRowTest : public ViewTest {
 public:
  clock::ManualTime time;
  clock::Clock clk{time};
  void SetUp() override {
    ViewTest::SetUp();
    view.clock = &clk;
  }
  void setClock(int32_t preset) { clk.set(clock::preset(preset), game->STEP); }
  // Pixels of colour c (or, with `other`, of any other colour) in the clock row from x0 to x1.
  int count(uint32_t c, int32_t x0, int32_t x1, bool other = false) const {
    const int32_t top = (game->BDSZ + 1) * view.SZ;
    int n = 0;
    for (int32_t y = top; y < top + view.SZ; ++y)
      for (int32_t x = x0; x < x1; ++x) n += (at(x, y) == c) != other;
    return n;
  }
};

TEST_F(ClockRowTest, TheFitKeepsARowBelowTheLabels) {
  struct Case {
    int32_t w, h, bdsz, sz;
  };
  const Case cases[] = {
      {600, 600, 19, 28}, {800, 600, 19, 28}, {600, 800, 19, 30}, {600, 600, 9, 54}, {5, 5, 2, 1},
  };
  setClock(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << " x " << c.h << " at " << c.bdsz);
    EXPECT_EQ(cellSide(c.w, c.h, c.bdsz, true), c.sz);
    client(c.w, c.h);
    game->SETSIZE(c.bdsz);
    view.refit();
    frame();
    EXPECT_EQ(view.SZ, c.sz);
    // Below the clock row only the board colour.
    for (int32_t y = (c.bdsz + 2) * c.sz; y < c.h; y += 3)
      for (int32_t x = 0; x < c.w; x += 3) ASSERT_EQ(at(x, y), BOARD) << x << ", " << y;
  }
  EXPECT_EQ(cellSide(600, 600, 27, true), 0);
  EXPECT_EQ(cellSide(-1, 600, 19, true), 0);
}

TEST_F(ClockRowTest, BlackAtTheLeftWhiteAtTheRightAndNoRowWhenOff) {
  frame();
  const auto off = snapshot();
  EXPECT_EQ(view.SZ, 30);
  setClock(2);  // "10:00 (5)" on both sides
  frame();      // the fit sees the row without a refit
  ASSERT_EQ(view.SZ, 28);
  EXPECT_TRUE(display::saveBmp(display::_PMAIN, "frame_clock.ppm"));  // for a person to look at
  const int32_t rowY = 20 * 28 + 14;
  EXPECT_EQ(at(14, rowY), BLACK);  // black's stone in the first cell
  const int32_t middle = 10 * 28;
  EXPECT_GT(count(BOARD, 28, middle, true), 100);  // black's text
  EXPECT_EQ(count(WHITE, 0, middle), 0);
  EXPECT_GT(count(WHITE, middle, 20 * 28), 4);  // white's stone, before its text
  EXPECT_GT(count(BOARD, middle, 20 * 28, true), 100);
  EXPECT_EQ(count(RED, 0, 600), 0);
  setClock(0);
  frame();
  EXPECT_EQ(view.SZ, 30);
  EXPECT_EQ(snapshot(), off);  // off: the frame exactly as without a clock
}

TEST_F(ClockRowTest, TheRunningClockIsRedInItsLastTenSeconds) {
  setClock(4);  // 1:00 + 3 x 0:10
  play({{4, 4}});
  clk.onMove(1, false);  // white's clock runs
  const int32_t middle = 10 * 28;
  time.advance(49'000);  // 0:11 left of the main time, a period after it
  frame();
  EXPECT_EQ(count(RED, 0, 600), 0);
  time.advance(61'000 - 49'000 + 500);  // 9.5 s into the first period
  frame();
  EXPECT_GT(count(RED, middle, 600), 20);
  EXPECT_EQ(count(RED, 0, middle), 0);
  clk.togglePause();  // a stopped clock is never red
  frame();
  EXPECT_EQ(count(RED, 0, 600), 0);
}

}  // namespace
}  // namespace tirvo::view
