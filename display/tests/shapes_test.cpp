// Shapes: lines, bars, pies, ellipses and circles, pixel for pixel, and clipping.
#include "display/shapes.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "display/colors.h"
#include "display/debug.h"
#include "display/surface.h"
#include "tests/support/pixels.h"

namespace display {
namespace {

// A white surface that also serves as the back buffer.
struct Shapes : ::testing::Test {
  // SetUp and reset make B the main surface too, so the calls without a surface argument, such as
  // LINE(1u, 1u, 3, 0) or CIRCLE, draw on B.
  PBITMAP B = nullptr;
  // Read when the fixture is constructed, before SetUp replaces _PMAIN; TearDown puts it back and
  // sets _CFG to 0, so a foreground colour set by one test does not reach the next.
  PBITMAP saved = _PMAIN;
  void SetUp() override { B = _PMAIN = CREATEBMP(12, 7, WHITE); }
  void TearDown() override {
    _PMAIN = saved;
    _CFG = 0;
  }
  void reset(uint32_t w, uint32_t h) { B = _PMAIN = CREATEBMP(w, h, WHITE); }
};

// LINE takes a start and an extent: from x 0 with width 10 it covers columns 0 to 9, the end
// column 10 stays white, and a zero extent draws nothing.
TEST_F(Shapes, LineIncludesItsStartAndOmitsItsEnd) {
  reset(12, 1);
  LINE(B, 0, 0, 10, 0, BLACK);
  EXPECT_EQ(support::pictureOf(B).rows(BLACK), "##########..\n");
  CLEAR(B, WHITE);
  LINE(B, 5, 0, 0, 0, BLACK);
  EXPECT_EQ(support::pictureOf(B).count(BLACK), 0);
}

// A negative extent runs back from the start: (9, 3) with width -4 covers columns 9, 8, 7, 6; (2,
// 6) with height -4 covers rows 6, 5, 4, 3.
TEST_F(Shapes, NegativeExtentsRunLeftAndUp) {
  LINE(B, 9, 3, -4, 0, BLACK);
  LINE(B, 2, 6, 0, -4, RED);
  EXPECT_EQ(support::pictureOf(B).rows(BLACK),
            "............\n"
            "............\n"
            "............\n"
            "......####..\n"
            "............\n"
            "............\n"
            "............\n");
  EXPECT_EQ(support::pictureOf(B).rows(RED),
            "............\n"
            "............\n"
            "............\n"
            "..#.........\n"
            "..#.........\n"
            "..#.........\n"
            "..#.........\n");
}

// For each extent the line has max(|W|, |H|) pixels, for (13, 12) thirteen; the start is drawn and
// the end point is not.
TEST_F(Shapes, SlopingLinesTakeOnePixelPerStepAndOmitTheirEnd) {
  reset(40, 40);
  struct Case {
    int32_t W, H;
  };
  for (const Case c : {Case{10, 3}, Case{-10, 3}, Case{3, 10}, Case{3, -10}, Case{-7, -7},
                       Case{15, -1}, Case{-1, 15}, Case{13, 12}}) {
    CLEAR(B, WHITE);
    LINE(B, 20, 20, c.W, c.H, BLACK);
    const int steps = std::max(std::abs(c.W), std::abs(c.H));
    EXPECT_EQ(support::pictureOf(B).count(BLACK), steps) << c.W << "," << c.H;
    EXPECT_EQ(getPixel(B, 20, 20), BLACK);
    EXPECT_NE(getPixel(B, 20 + c.W, 20 + c.H), BLACK);
  }
  reset(5, 3);
  // Two rows over four columns: y grows 0.5 a step, so x 1 at y 0.5 lands on row 1 and x 3 at y
  // 1.5 on row 2.
  LINE(B, 0, 0, 4, 2, BLACK);  // halves round away from the start
  EXPECT_EQ(support::pictureOf(B).rows(BLACK),
            "#....\n"
            ".##..\n"
            "...#.\n");
}

TEST_F(Shapes, LineWithoutColourUsesTheForeground) {
  _CFG = NAVY;
  LINE(1u, 1u, 3, 0);
  EXPECT_EQ(support::pictureOf(B).count(NAVY), 3);
}

// Ten by five is exactly 50 pixels: no extra column or row at the right or bottom.
TEST_F(Shapes, BarCoversWidthTimesHeight) {
  BAR(B, 0, 0, 10, 5, BLACK);
  EXPECT_EQ(support::pictureOf(B).rows(BLACK),
            "##########..\n"
            "##########..\n"
            "##########..\n"
            "##########..\n"
            "##########..\n"
            "............\n"
            "............\n");
}

TEST_F(Shapes, BarWithoutColourUsesTheForegroundNotTheBackground) {
  _CFG = MAROON;
  _CBG = TEAL;
  BAR(2u, 2u, 3, 2);
  EXPECT_EQ(support::pictureOf(B).count(MAROON), 6);
  // TearDown resets only _CFG, so the test resets _CBG itself.
  _CBG = 0;
}

// The outline spans columns 0 to 10 and rows 0 to 5, 11 x 6; the fill is the 9 x 4 inside, from
// (1, 1) to (9, 4).
TEST_F(Shapes, BorderedBarIsOnePixelWiderAndHigherThanItsFill) {
  BAR(B, 0, 0, 10, 5, BLACK, RED);
  EXPECT_EQ(support::pictureOf(B).rows(BLACK),
            "###########.\n"
            "#.........#.\n"
            "#.........#.\n"
            "#.........#.\n"
            "#.........#.\n"
            "###########.\n"
            "............\n");
  EXPECT_EQ(support::pictureOf(B).count(RED), 9 * 4);
  EXPECT_EQ(getPixel(B, 1, 1), RED);
  EXPECT_EQ(getPixel(B, 9, 4), RED);
}

// The outline of a 5 x 4 rectangle has 2 x 5 + 2 x 4 - 4 = 14 pixels, and the surface has 12 x 7 =
// 84.
TEST_F(Shapes, BorderedBarWithTransparentParts) {
  BAR(B, 1, 1, 4, 3, BLACK, TRANSPARENT);
  EXPECT_EQ(support::pictureOf(B).count(BLACK), 14);
  EXPECT_EQ(support::pictureOf(B).count(WHITE), 84 - 14);
  CLEAR(B, WHITE);
  BAR(B, 1, 1, 4, 3, TRANSPARENT, TRANSPARENT);
  EXPECT_EQ(support::pictureOf(B).count(WHITE), 84);
  BAR(B, 1, 1, 4, 3, TRANSPARENT, RED);  // a TRANSPARENT border leaves out the fill too
  EXPECT_EQ(support::pictureOf(B).count(WHITE), 84);
  CLEAR(B, WHITE);
  _CFG = BLUE;
  // Pen and brush both BLACK fill the whole 5 x 4 outline, 20 pixels; the BLUE foreground is not
  // used when colours are given.
  BAR(1u, 1u, 4, 3, BLACK, BLACK);
  EXPECT_EQ(support::pictureOf(B).count(BLACK), 20);
}

// Corners (5, 4) and (2, 2): the plain bar covers columns 2 to 4 and rows 2 to 3; the bordered one
// reaches column 5 and row 4.
TEST_F(Shapes, BarWithNegativeExtentsCoversTheRectangleBetweenItsCorners) {
  BAR(B, 5, 4, -3, -2, BLACK);
  EXPECT_EQ(support::pictureOf(B).rows(BLACK),
            "............\n"
            "............\n"
            "..###.......\n"
            "..###.......\n"
            "............\n"
            "............\n"
            "............\n");
  CLEAR(B, WHITE);
  BAR(B, 5, 4, -3, -2, BLACK, RED);
  EXPECT_EQ(support::pictureOf(B).rows(BLACK),
            "............\n"
            "............\n"
            "..####......\n"
            "..#..#......\n"
            "..####......\n"
            "............\n"
            "............\n");
}

TEST_F(Shapes, SmallCircleInTheBoundingRectangle) {
  reset(8, 8);
  CIRCLE(4, 4, 3, BLACK, RED);
  // Columns and rows 1 to 6: the rectangle (1, 1)-(7, 7) with right and bottom left out.
  EXPECT_EQ(support::pictureOf(B).rows(BLACK),
            "........\n"
            "..####..\n"
            ".#....#.\n"
            ".#....#.\n"
            ".#....#.\n"
            ".#....#.\n"
            "..####..\n"
            "........\n");
  // The inside is the 4 x 4 block of columns and rows 2 to 5.
  EXPECT_EQ(support::pictureOf(B).count(RED), 16);
}

// A radius of 14 around (20, 20) fills columns and rows 6 to 33, the box (6, 6)-(34, 34) without
// its right and bottom edges; 6 + 33 = 39, hence the mirror checks.
TEST_F(Shapes, CircleOfRimAndInside) {
  reset(40, 40);
  CIRCLE(20, 20, 14, BLACK, BLACK);
  const std::string disc = support::pictureOf(B).rows(BLACK);
  int left = 40, right = -1, top = 40, bottom = -1;
  for (int32_t y = 0; y < 40; ++y) {
    for (int32_t x = 0; x < 40; ++x) {
      if (getPixel(B, x, y) != BLACK) continue;
      left = std::min(left, x), right = std::max(right, x);
      top = std::min(top, y), bottom = std::max(bottom, y);
      EXPECT_EQ(getPixel(B, 39 - x, y), BLACK);  // symmetric about x = 19.5
      EXPECT_EQ(getPixel(B, x, 39 - y), BLACK);
    }
  }
  EXPECT_EQ(left, 6);
  EXPECT_EQ(right, 33);
  EXPECT_EQ(top, 6);
  EXPECT_EQ(bottom, 33);
  CLEAR(B, WHITE);
  CIRCLE(20, 20, 14, BLACK, TRANSPARENT);
  const int rim = support::pictureOf(B).count(BLACK);
  EXPECT_EQ(support::pictureOf(B).count(WHITE), 1600 - rim);
  // The rim drawn first, then the inside with a TRANSPARENT pen: together their non-white pixels
  // equal the filled disc pixel for pixel.
  CIRCLE(20, 20, 14, TRANSPARENT, RED);
  EXPECT_EQ(support::pictureOf(B).count(BLACK), rim);
  const std::string rimmed = support::pictureOf(B).rows(WHITE);
  for (size_t i = 0; i < disc.size(); ++i) EXPECT_EQ(disc[i] == '#', rimmed[i] == '.');
  // A circumference of 2 x pi x 14 is about 88 pixels.
  EXPECT_GT(rim, 60);
  EXPECT_LT(rim, 120);
}

// The filled ellipse spans columns 3 to 26 (24 = 2 x 12) and rows 5 to 14 (10 = 2 x 5).
TEST_F(Shapes, EllipseSpansItsRadii) {
  reset(30, 20);
  ELLIPSE(15, 10, 12, 5, BLACK, BLACK);
  EXPECT_EQ(getPixel(B, 3, 9), BLACK);
  EXPECT_EQ(getPixel(B, 26, 10), BLACK);
  EXPECT_NE(getPixel(B, 2, 9), BLACK);
  EXPECT_NE(getPixel(B, 27, 10), BLACK);
  EXPECT_EQ(getPixel(B, 15, 5), BLACK);
  EXPECT_EQ(getPixel(B, 15, 14), BLACK);
  EXPECT_NE(getPixel(B, 15, 4), BLACK);
  EXPECT_NE(getPixel(B, 15, 15), BLACK);
}

// The quarters of a circle of radius 8 around (10, 10), drawn in one colour.
struct Pies : Shapes {
  void SetUp() override { reset(20, 20); }
  std::string pie(double SA, double EA) {
    CLEAR(B, WHITE);
    ELLIPSE(B, 10, 10, 8, 8, SA, EA, BLACK, BLACK);
    return support::pictureOf(B).rows(BLACK);
  }
  // The whole disc restricted to the pixels where keep(x, y) holds.
  template <class Keep>
  std::string disc(Keep keep) {
    // Equal start and end angles give the whole disc, as pie(1.0, 1.0) equals pie(0, 2 pi) below.
    std::string s = pie(0, 0);
    for (int32_t y = 0; y < 20; ++y) {
      for (int32_t x = 0; x < 20; ++x) {
        // Each picture row is 21 characters, 20 pixels and a newline.
        if (!keep(x, y)) s[y * 21 + x] = '.';
      }
    }
    return s;
  }
};

TEST_F(Pies, QuarterFromSouthToEastIsTheLowerRight) {
  EXPECT_EQ(pie(PI / 2, 0), disc([](int x, int y) { return x >= 10 && y >= 10; }));
}

TEST_F(Pies, FromEastToSouthIsTheOtherThreeQuarters) {
  EXPECT_EQ(pie(0, PI / 2), disc([](int x, int y) { return x < 10 || y < 10; }));
}

// 5 pi / 2 reduces to pi / 2; from pi to 0 covers the lower half, rows 10 and below.
TEST_F(Pies, AnglesAreTakenModuloAFullTurn) {
  EXPECT_EQ(pie(5 * PI / 2, 0), pie(PI / 2, 0));
  EXPECT_EQ(pie(1.0, 1.0), pie(0, 2 * PI));
  EXPECT_EQ(pie(PI, 0), disc([](int, int y) { return y >= 10; }));
}

TEST_F(Pies, OutlineTakesThePenAndTheInsideTheBrush) {
  ELLIPSE(B, 10, 10, 8, 8, PI / 2, 0, BLACK, RED);
  EXPECT_EQ(getPixel(B, 10, 10), BLACK);  // the corner where the two radii meet
  EXPECT_EQ(getPixel(B, 13, 13), RED);
  EXPECT_EQ(getPixel(B, 10, 15), BLACK);  // on the radius down
  EXPECT_EQ(getPixel(B, 15, 10), BLACK);  // on the radius to the right
  EXPECT_EQ(getPixel(B, 9, 13), WHITE);
  CLEAR(B, WHITE);
  // A TRANSPARENT pen leaves the corner white while the brush still fills the inside.
  ELLIPSE(B, 10, 10, 8, 8, PI / 2, 0, TRANSPARENT, RED);
  EXPECT_EQ(getPixel(B, 10, 10), WHITE);
  EXPECT_EQ(getPixel(B, 13, 13), RED);
}

TEST_F(Shapes, NothingIsEverDrawnOutsideTheSurface) {
  struct Case {
    int32_t X, Y, W, H;
  };
  // Several cases put X + W or Y + H at the 32-bit limits, for example 0 + 2147483647 or 11 -
  // 2147483647.
  const Case cases[] = {{-5, -5, 30, 30},
                        {10, 5, 5, 5},
                        {-2147483647, 3, 2147483647, 0},
                        {3, 2147483600, 0, -2147483600},
                        {0, 0, 2147483647, 2147483647},
                        {11, 6, -2147483647, -2147483647},
                        {-100, -100, -5, -5},
                        {5, 3, 0, 0}};
  for (const Case c : cases) {
    reset(12, 7);
    LINE(B, c.X, c.Y, c.W, c.H, BLACK);
    BAR(B, c.X, c.Y, c.W, c.H, BLACK);
    BAR(B, c.X, c.Y, c.W, c.H, BLACK, RED);
    ELLIPSE(B, c.X, c.Y, c.W, c.H, 0.5, 4.0, BLACK, RED);
    ELLIPSE(c.X, c.Y, c.W, c.H, BLACK, RED);
    EXPECT_LE(support::pictureOf(B).count(BLACK) + support::pictureOf(B).count(RED) +
                  support::pictureOf(B).count(WHITE),
              84);
  }
  // A bar overhanging every edge is clipped, not dropped: it fills all 84 pixels.
  reset(12, 7);
  BAR(B, -5, -5, 30, 30, BLACK);
  EXPECT_EQ(support::pictureOf(B).count(BLACK), 84);
}

// Zero or negative radius in either axis leaves all 84 pixels white.
TEST_F(Shapes, RadiusZeroOrNegativeDrawsNothing) {
  for (const int32_t r : {0, -1, -8}) {
    CIRCLE(6, 3, r, BLACK, BLACK);
    ELLIPSE(B, 6, 3, r, 3, 0, 1, BLACK, BLACK);
    ELLIPSE(B, 6, 3, 3, r, 0, 1, BLACK, BLACK);
  }
  EXPECT_EQ(support::pictureOf(B).count(WHITE), 84);
}

// Null surfaces, surfaces with a zero side, a released main surface and a null main surface all
// take the calls; the released one reads back kNoPixel.
TEST_F(Shapes, NilEmptyAndReleasedSurfacesTakeNoPaint) {
  LINE(nullptr, 0, 0, 5, 5, BLACK);
  BAR(nullptr, 0, 0, 5, 5, BLACK);
  BAR(nullptr, 0, 0, 5, 5, BLACK, RED);
  ELLIPSE(nullptr, 5, 5, 3, 3, 0, 1, BLACK, RED);
  for (PBITMAP S : {CREATEBMP(0, 0, WHITE), CREATEBMP(0, 9, WHITE), CREATEBMP(9, 0, WHITE)}) {
    _PMAIN = S;
    LINE(0u, 0u, 5, 5, BLACK);
    BAR(0u, 0u, 5, 5, BLACK, RED);
    CIRCLE(2, 2, 2, BLACK, RED);
  }
  RELEASEBMP(B);
  _PMAIN = B;
  BAR(0u, 0u, 5, 5, BLACK);
  CIRCLE(2, 2, 2, BLACK, RED);
  EXPECT_EQ(getPixel(B, 0, 0), kNoPixel);
  _PMAIN = nullptr;
  LINE(0u, 0u, 5, 5);
  BAR(0u, 0u, 5, 5);
  CIRCLE(2, 2, 2, BLACK, RED);
}

}  // namespace
}  // namespace display
