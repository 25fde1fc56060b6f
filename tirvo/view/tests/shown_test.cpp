// Frames only where the picture can differ: what makes a picture stale, and that a frame left
// out is always the frame already shown.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "display/shapes.h"
#include "tests/support/random_play.h"
#include "view_fixture.h"

namespace tirvo::view {
namespace {

class Shown : public ViewTest {};

TEST_F(Shown, EveryChangeMakesThePictureStale) {
  play({{4, 4}, {16, 16}, {4, 16}});
  game->UNDO();
  bool SHOWQ = false;
  const std::vector<std::pair<std::string, std::function<void()>>> changes = {
      {"a stone", [&] { game->PUT(10, 10); }},
      {"a pass", [&] { game->PASS(); }},
      {"an undo", [&] { game->UNDO(); }},
      {"a redo", [&] { game->REDO(); }},
      {"a refused move", [&] { game->PUT(10, 10); }},  // counted too: a spare frame costs little
      {"the repetition check", [&] { game->CHECKJ(); }},
      {"a new game", [&] { game->RESTART(); }},
      {"a board size", [&] { game->SETSIZE(13); }},
      {"a refit", [&] { view.refit(); }},
      {"the space bar", [&] { SHOWQ = !SHOWQ; }},
      {"a client size", [&] { client(700, 600); }},
      {"a new back buffer of the same size", [&] { client(700, 600); }},
  };
  for (const auto& [what, change] : changes) {
    view.showChanged(SHOWQ);
    EXPECT_FALSE(view.stale(SHOWQ)) << what;
    change();
    EXPECT_TRUE(view.stale(SHOWQ)) << what;
    EXPECT_TRUE(view.showChanged(SHOWQ)) << what;
  }
}

TEST_F(Shown, AnUnchangedPictureIsNotDrawnAgain) {
  play({{4, 4}, {16, 16}});
  EXPECT_TRUE(view.showChanged(false));
  display::BAR(1u, 1u, 1, 1, display::RED);  // a mark no frame draws
  EXPECT_FALSE(view.showChanged(false));
  EXPECT_FALSE(view.showChanged(false));
  EXPECT_EQ(at(1, 1), display::RED);
}

// Random play, the space bar, the move numbers, the ghost stone and size changes: after each,
// the frame the check leaves in the back buffer equals a frame drawn anew, and the frame drawn
// whole into a new back buffer (a frame repaints only what changed since the one before).
TEST_F(Shown, AFrameLeftOutIsTheFrameShown) {
  support::RandomPlay random(14);
  bool SHOWQ = false;
  for (int i = 0; i < 150; ++i) {
    switch (random.pick(0, 11)) {
      case 0:
        game->UNDO();
        break;
      case 1:
        game->REDO();
        break;
      case 2:
        game->PASS();
        break;
      case 3:
        SHOWQ = !SHOWQ;
        break;
      case 4:
        if (random.pick(0, 5) == 0) client(random.pick(0, 1) ? 600 : 420, 600);
        break;
      case 5:
        if (random.pick(0, 10) == 0) game->SETSIZE(random.pick(7, 19));
        break;
      case 6:
        view.showNumbers(static_cast<Numbers>(random.pick(0, 2)));
        break;
      case 7:
        view.showGhost(random.pick(0, 3) != 0);
        view.movePointer(random.pick(0, 600), random.pick(0, 600));
        break;
      default:
        game->PUT(random.pick(1, game->BDSZ + 1), random.pick(1, game->BDSZ));
        break;
    }
    view.showChanged(SHOWQ);
    const std::vector<uint32_t> shown = snapshot();
    view.drawFrame(SHOWQ);
    ASSERT_EQ(snapshot(), shown) << "after operation " << i;
    display::PBITMAP kept = display::_PMAIN;
    display::_PMAIN = plain(display::WHITE);
    view.drawFrame(SHOWQ);
    const std::vector<uint32_t> whole = snapshot();
    display::RELEASEBMP(display::_PMAIN);
    display::_PMAIN = kept;
    ASSERT_EQ(whole, shown) << "drawn whole, after operation " << i;
  }
}

}  // namespace
}  // namespace tirvo::view
