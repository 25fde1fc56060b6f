// The scored board: dead stones half transparent with the dot of their new owner, the region
// dots of the position with the dead stones taken off, and a new picture on every change.
#include <cstdlib>

#include "tirvo/score/scoring.h"
#include "view_fixture.h"

namespace tirvo::view {
namespace {

class Dead : public ViewTest {
 protected:
  score::Scoring scoring;

  // On 5 lines (cells of 100 pixels): black walls off column 2, white column 4, a lone black
  // stone on (5, 3) in white's area; the game has ended, with no move number on the board.
  void SetUp() override {
    ViewTest::SetUp();
    view.scoring = &scoring;
    game->SETSIZE(5);
    stones({{2, 1, 1},
            {2, 2, 1},
            {2, 3, 1},
            {2, 4, 1},
            {2, 5, 1},
            {4, 1, 2},
            {4, 2, 2},
            {4, 3, 2},
            {4, 4, 2},
            {4, 5, 2},
            {5, 3, 1}});
    game->GAMEOVER = true;
  }
  // A pixel of cell (x, y), dx and dy from its centre (off the grid lines through it).
  uint32_t cell(int32_t x, int32_t y, int32_t dx = 0, int32_t dy = 0) {
    view.GETRT(x, y);
    return at(view.RTX + dx, view.RTY + dy);
  }
  // Each channel of c within 3 of the midpoint of a's and b's.
  static bool half(uint32_t c, uint32_t a, uint32_t b) {
    for (int shift : {0, 8, 16}) {
      const int32_t mid = static_cast<int32_t>(((a >> shift & 255) + (b >> shift & 255)) / 2);
      if (std::abs(static_cast<int32_t>(c >> shift & 255) - mid) > 3) return false;
    }
    return true;
  }
};

TEST_F(Dead, ADeadStoneIsHalfTransparentAndCarriesItsNewOwnersDot) {
  frame();
  EXPECT_EQ(cell(5, 3, 20, 20), display::BLACK) << "after the end, before scoring: as always";
  EXPECT_EQ(cell(5, 1), display::RED) << "bordering both colours";
  ASSERT_TRUE(scoring.toggle(*game, 5, 3));
  frame();
  EXPECT_TRUE(half(cell(5, 3, 20, 20), display::BLACK, BOARD)) << std::hex << cell(5, 3, 20, 20);
  EXPECT_TRUE(half(cell(5, 3, -20, 30), display::BLACK, BOARD)) << std::hex << cell(5, 3, -20, 30);
  EXPECT_EQ(cell(5, 3), display::WHITE) << "its point is white's now";
  EXPECT_EQ(cell(5, 1), display::WHITE) << "the region without the dead stone is white's";
  EXPECT_EQ(cell(3, 3), display::RED) << "column 3 borders both";
  EXPECT_EQ(cell(4, 3, 20, 20), display::WHITE) << "a live stone as always";
  EXPECT_EQ(cell(2, 3, 20, 20), display::BLACK);
  scoring.toggle(*game, 4, 1);  // white's wall dead too: its points and the lone stone black's
  frame();
  EXPECT_TRUE(half(cell(4, 3, 20, 20), display::WHITE, BOARD)) << std::hex << cell(4, 3, 20, 20);
  EXPECT_EQ(cell(4, 3), display::BLACK);
  EXPECT_EQ(cell(5, 1), display::BLACK);
}

TEST_F(Dead, WithNoGroupMarkedTheFrameIsAsAfterTheEnd) {
  frame();
  const auto before = snapshot();
  scoring.toggle(*game, 5, 3);
  scoring.toggle(*game, 5, 3);  // alive again: scoring, no marks
  ASSERT_TRUE(scoring.active());
  frame();
  EXPECT_EQ(snapshot(), before);
}

TEST_F(Dead, EveryScoringChangeMakesThePictureStale) {
  view.showChanged(false);
  scoring.toggle(*game, 5, 3);
  EXPECT_TRUE(view.stale(false));
  view.showChanged(false);
  EXPECT_FALSE(view.stale(false));
  scoring.stepKomi();
  EXPECT_TRUE(view.stale(false));
  view.showChanged(false);
  scoring.end();
  EXPECT_TRUE(view.stale(false));
}

}  // namespace
}  // namespace tirvo::view
