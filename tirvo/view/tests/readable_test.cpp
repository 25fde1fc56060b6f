// Readable long games: the move numbers in each mode, the last move's ring, and the ghost stone
// under the pointer, by exact pixels at 9, 19 and 26 lines.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>
#include <utility>
#include <vector>

#include "display/font.h"
#include "view_fixture.h"

namespace tirvo::view {
namespace {

using display::BLACK;
using display::RED;
using display::WHITE;

class Readable : public ViewTest {
 public:
  // Thirteen moves on the 9 x 9 corner of any board: black's stone of move 7 on (1, 1) is taken
  // by white's move 8; move 1 lies more than ten moves back; move 13, black's, is the last.
  void longGame(int32_t bdsz) {
    SetUp();
    view.numbers = Numbers::All;  // the view as at start-up: every number, no ghost
    view.ghost = false;
    view.pointerX = view.pointerY = -1;
    game->SETSIZE(bdsz);
    view.refit();
    play({{5, 5},
          {7, 7},
          {5, 6},
          {7, 6},
          {5, 7},
          {2, 1},
          {1, 1},
          {1, 2},
          {5, 3},
          {7, 3},
          {5, 2},
          {7, 2},
          {3, 5}});
    ASSERT_EQ(game->STEP, 13);
    ASSERT_EQ(game->BD[13][1][1], 0);
  }

  // How many pixels of the disc of radius r around the centre of cell (x, y) are of colour c,
  // and how many are not.
  std::pair<int32_t, int32_t> inDisc(int32_t x, int32_t y, int32_t r, uint32_t c) {
    view.GETRT(x, y);
    std::pair<int32_t, int32_t> n{0, 0};
    for (int32_t dy = -r; dy <= r; ++dy)
      for (int32_t dx = -r; dx <= r; ++dx)
        if (dx * dx + dy * dy <= r * r)
          ++(at(view.RTX + dx, view.RTY + dy) == c ? n.first : n.second);
    return n;
  }
  int32_t otherThan(int32_t x, int32_t y, int32_t r, uint32_t c) {
    return inDisc(x, y, r, c).second;
  }
  // A number on a stone: pixels inside the stone's rim other than its body colour.
  bool numberOnStone(int32_t x, int32_t y) {
    const uint32_t body = View::QC[game->BD[game->STEP][x][y]];
    return otherThan(x, y, view.stoneRadius() - 2, body) > 0;
  }
  // A number on an empty point: pixels in its cell that are neither the board nor the grid.
  bool numberOnEmpty(int32_t x, int32_t y) {
    view.GETRT(x, y);
    for (int32_t py = view.RTU; py <= view.RTD; ++py)
      for (int32_t px = view.RTL; px <= view.RTR; ++px)
        if (at(px, py) != BOARD && at(px, py) != BLACK) return true;
    return false;
  }
  bool redIn(int32_t x, int32_t y) { return inDisc(x, y, view.stoneRadius() - 2, RED).first > 0; }
  // The red pixels on the row and on the column through the centre of cell (x, y), as offsets
  // from the centre.
  std::set<int32_t> redAcross(int32_t x, int32_t y, bool row) {
    view.GETRT(x, y);
    std::set<int32_t> red;
    for (int32_t d = -view.SZ / 2; d <= view.SZ / 2; ++d) {
      if (at(view.RTX + (row ? d : 0), view.RTY + (row ? 0 : d)) == RED) red.insert(d);
    }
    return red;
  }
};

TEST_F(Readable, NumbersInEachMode) {
  struct Case {
    Numbers mode;
    bool old, recent, captured, current;
  };
  const Case cases[] = {{Numbers::All, true, true, true, true},
                        {Numbers::Last10, false, true, false, true},
                        {Numbers::None, false, false, false, false}};
  for (const int32_t bdsz : {9, 19, 26}) {
    longGame(bdsz);
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << bdsz << " lines, mode " << static_cast<int>(c.mode));
      view.numbers = c.mode;
      frame();
      EXPECT_EQ(numberOnStone(5, 5), c.old) << "move 1, eleven moves before the last";
      EXPECT_EQ(numberOnStone(7, 6), c.recent) << "move 4, white's, still standing";
      EXPECT_EQ(numberOnEmpty(1, 1), c.captured) << "move 7, its stone taken";
      if (c.mode != Numbers::None) {
        EXPECT_EQ(redIn(3, 5), c.current) << "move 13 in red";
      }
    }
  }
}

// "none": a red ring two pixels wide, of a third of the stone's radius, on the last stone only.
TEST_F(Readable, RingOnTheLastStoneOnlyWithoutNumbers) {
  for (const int32_t bdsz : {9, 19, 26}) {
    SCOPED_TRACE(testing::Message() << bdsz << " lines");
    longGame(bdsz);
    view.numbers = Numbers::None;
    frame();
    const auto r = static_cast<int32_t>(std::lround(view.stoneRadius() / 3.0));
    const std::set<int32_t> ring{-r, -r + 1, r - 2, r - 1};
    EXPECT_EQ(redAcross(3, 5, true), ring);
    EXPECT_EQ(redAcross(3, 5, false), ring);
    EXPECT_EQ(otherThan(3, 5, r - 3, BLACK), 0) << "the stone shows inside the ring";
    EXPECT_EQ(otherThan(7, 2, view.stoneRadius() - 2, WHITE), 0) << "move 12: no ring";
    // White's stone as the last move: the same ring on white.
    game->PUT(8, 8);
    frame();
    EXPECT_EQ(redAcross(8, 8, true), ring);
    EXPECT_EQ(otherThan(8, 8, r - 3, WHITE), 0);
    EXPECT_TRUE(redAcross(3, 5, true).empty()) << "the ring moved on";
    // After a pass no stone carries a ring.
    game->PASS();
    frame();
    EXPECT_TRUE(redAcross(8, 8, true).empty());
    EXPECT_TRUE(redAcross(3, 5, true).empty());
  }
}

// After two passes end the game the corner cell shows the passes' numbers: both in "all", only
// the current one in "last 10", none in "none".
TEST_F(Readable, PassNumbersOnlyForTheCurrentStepInLastTen) {
  for (const int32_t bdsz : {9, 19, 26}) {
    SCOPED_TRACE(testing::Message() << bdsz << " lines");
    longGame(bdsz);
    game->PASS();
    game->PASS();
    ASSERT_TRUE(game->GAMEOVER);
    frame();
    view.GETRT(bdsz + 1, bdsz + 1);
    const int32_t x0 = view.RTL, y0 = view.RTU, x1 = view.RTR + 1, y1 = view.RTD + 1;
    display::PBITMAP bare = plain(BOARD);
    display::PBITMAP last = plain(BOARD);
    const auto half = static_cast<int32_t>(view.FW);  // two digits: FW * 2 div 2
    DRAWTEXTXY(last, "15", std::abs(view.RTX - half),
               std::abs(view.RTY - static_cast<int32_t>(view.FH / 2)), RED);
    const auto corner = [&] { return pictureOf(display::_PMAIN).box(x0, y0, x1, y1); };
    view.numbers = Numbers::All;
    frame();
    EXPECT_NE(corner(), pictureOf(last).box(x0, y0, x1, y1)) << "14 under 15";
    view.numbers = Numbers::Last10;
    frame();
    EXPECT_EQ(corner(), pictureOf(last).box(x0, y0, x1, y1));
    view.numbers = Numbers::None;
    frame();
    EXPECT_EQ(corner(), pictureOf(bare).box(x0, y0, x1, y1));
    display::RELEASEBMP(bare);
    display::RELEASEBMP(last);
  }
}

TEST_F(Readable, GhostWhereAClickWouldPlaceAStone) {
  for (const int32_t bdsz : {9, 19, 26}) {
    SCOPED_TRACE(testing::Message() << bdsz << " lines");
    longGame(bdsz);
    frame();
    const Picture plainFrame = pictureOf(display::_PMAIN);
    view.ghost = true;
    view.GETRT(8, 8);
    const int32_t cx = view.RTX, cy = view.RTY, R = view.stoneRadius();
    // Any pixel of the cell puts the ghost on the same point.
    for (const auto& [px, py] : {std::pair{view.RTL, view.RTU}, {cx, cy}, {view.RTR, view.RTD}}) {
      view.pointerX = px;
      view.pointerY = py;
      ASSERT_EQ(view.ghostPoint(), (Point{8, 8}));
      frame();
      // White is to move: half white over the grid's crossing and over the board beside it.
      EXPECT_TRUE(support::halfOver(at(cx, cy), WHITE, BLACK)) << std::hex << at(cx, cy);
      EXPECT_TRUE(support::halfOver(at(cx + 3, cy + 3), WHITE, BOARD))
          << std::hex << at(cx + 3, cy + 3);
      const Box changed = pictureOf(display::_PMAIN).differing(plainFrame, 0, 0, 600, 600);
      // The stone's box and nothing beyond: its rim on the left and at the top.
      EXPECT_EQ(changed.left, cx - R);
      EXPECT_EQ(changed.top, cy - R);
      EXPECT_LE(changed.right, cx + R);
      EXPECT_LE(changed.bottom, cy + R);
    }
    game->UNDO();  // black to move: a black ghost
    frame();
    EXPECT_TRUE(support::halfOver(at(cx + 3, cy + 3), BLACK, BOARD))
        << std::hex << at(cx + 3, cy + 3);
  }
}

TEST_F(Readable, NoGhostWhereAClickWouldNotPlaceAStone) {
  for (const int32_t bdsz : {9, 19, 26}) {
    longGame(bdsz);
    frame();
    const int32_t sz = view.SZ;
    const auto centre = [sz](int32_t cell) { return (cell - 1) * sz + sz / 2; };
    struct Case {
      const char* what;
      int32_t x, y;
    };
    game->BDJ[6][6] = true;  // marked forbidden
    const Case cases[] = {{"occupied", centre(5), centre(5)},
                          {"forbidden", centre(6), centre(6)},
                          {"label strip", centre(bdsz + 1), centre(3)},
                          {"corner cell", centre(bdsz + 1), centre(bdsz + 1)},
                          {"below the labels", centre(3), 599},
                          {"right of the window", 600, centre(3)},
                          {"left of the window", -1, centre(3)},
                          {"above the window", centre(3), -5}};
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << bdsz << " lines, " << c.what);
      view.ghost = false;
      frame();
      const std::vector<uint32_t> without = snapshot();
      view.ghost = true;
      view.pointerX = c.x;
      view.pointerY = c.y;
      EXPECT_EQ(view.ghostPoint(), Point{});
      frame();
      EXPECT_EQ(snapshot(), without);
    }
    // After the end no point takes a stone; nor does a window too small for a board.
    SCOPED_TRACE(testing::Message() << bdsz << " lines");
    view.pointerX = view.pointerY = centre(8);
    ASSERT_EQ(view.ghostPoint(), (Point{8, 8}));
    game->PASS();
    game->PASS();
    EXPECT_EQ(view.ghostPoint(), Point{}) << "after the end";
    game->UNDO();
    view.pointerX = view.pointerY = 1;
    client(bdsz, bdsz);
    frame();
    EXPECT_EQ(view.ghostPoint(), Point{}) << "SZ 0";
  }
}

// The loop draws a frame only when its picture can differ: switching the numbers or the ghost
// does; the pointer does only when the ghost's point changes, not on every pixel.
TEST_F(Readable, FrameRedrawnOnlyWhenTheGhostsPointChanges) {
  longGame(19);
  view.showChanged(false);
  const auto redraws = [this](auto&& operation) {
    operation();
    return view.showChanged(false);
  };
  const auto to = [this](int32_t x, int32_t y) { return [=, this] { view.movePointer(x, y); }; };
  EXPECT_FALSE(redraws(to(20, 20))) << "ghost off";
  EXPECT_TRUE(redraws([this] { view.showGhost(true); })) << "the ghost on (1, 1)";
  struct Case {
    const char* where;
    int32_t x, y;
    bool redrawn;
  };
  const Case cases[] = {{"onto (8, 8)", 224, 224, true},
                        {"within (8, 8)", 239, 210, false},
                        {"to (9, 8)", 240, 210, true},
                        {"onto the stone on (5, 5)", 130, 130, true},
                        {"onto the stone on (5, 6)", 130, 160, false},
                        {"into the label strip", 590, 20, false},
                        {"out of the window", 700, -20, false},
                        {"back onto (9, 8)", 250, 215, true}};
  for (const Case& c : cases) EXPECT_EQ(redraws(to(c.x, c.y)), c.redrawn) << c.where;
  EXPECT_TRUE(redraws([this] { view.showNumbers(Numbers::Last10); }));
  EXPECT_TRUE(redraws([this] { view.showGhost(false); }));
}

}  // namespace
}  // namespace tirvo::view
