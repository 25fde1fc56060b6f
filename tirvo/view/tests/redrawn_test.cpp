// Frames drawn into the same back buffer repaint only what changed; each must equal the same
// frame drawn whole into a new back buffer, through moves, captures, undo and redo, the move
// numbers, the ghost stone and the space bar.
#include <random>

#include "view_fixture.h"

namespace tirvo::view {
namespace {

class Redrawn : public ViewTest {};

TEST_F(Redrawn, EveryFrameEqualsTheFrameDrawnWhole) {
  client(300, 260);
  std::mt19937 rng(7);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  bool SHOWQ = false;
  for (int i = 0; i < 60; ++i) {
    switch (pick(0, 9)) {
      case 0:
        game->UNDO();
        break;
      case 1:
        game->REDO();
        break;
      case 2:
        SHOWQ = !SHOWQ;
        break;
      case 3:
        view.showNumbers(static_cast<Numbers>(pick(0, 2)));
        break;
      case 4:
        view.showGhost(pick(0, 1) == 1);
        view.movePointer(pick(0, 300), pick(0, 260));
        break;
      default:
        game->PUT(pick(1, game->BDSZ), pick(1, game->BDSZ));
        break;
    }
    frame(SHOWQ);
    const std::vector<uint32_t> tracked = snapshot();
    display::PBITMAP kept = display::_PMAIN;
    display::_PMAIN = plain(display::WHITE);
    frame(SHOWQ);
    const std::vector<uint32_t> whole = snapshot();
    display::RELEASEBMP(display::_PMAIN);
    display::_PMAIN = kept;
    ASSERT_EQ(tracked, whole) << "after operation " << i;
  }
}

}  // namespace
}  // namespace tirvo::view
