// The move numbers of a frame, in the mode the player chose, and the last move's ring.
#include <algorithm>
#include <cmath>

#include "display/colors.h"
#include "display/shapes.h"
#include "tirvo/view/view.h"

namespace tirvo::view {

namespace {

constexpr int32_t kLastMoves = 10;  // the moves whose numbers "last 10" shows

bool onBoard(const rules::Game& g, int32_t x, int32_t y) {
  return x >= 1 && x <= g.BDSZ && y >= 1 && y <= g.BDSZ;
}

}  // namespace

bool View::stillStands(int32_t K) const {
  const rules::Game& g = *game;
  const int32_t x = g.STEPX[K];
  const int32_t y = g.STEPY[K];
  if (!onBoard(g, x, y)) return false;
  // Stones leave only by capture and come back only by a new move, so move K's stone stands
  // exactly when its point held the same stone at every step since K (a suicide leaves none).
  const int32_t stone = g.BD[K][x][y];
  if (stone != 1 && stone != 2) return false;
  for (int32_t j = K + 1; j <= g.STEP; ++j) {
    if (g.BD[j][x][y] != stone) return false;
  }
  return true;
}

void View::drawNumbers() {
  const rules::Game& g = *game;
  const int32_t BDSZ = g.BDSZ;
  if (numbers == Numbers::None) {
    // A red ring, two pixels wide and a third of the stone's radius, on the last move's stone;
    // a pass has no stone to mark.
    if (g.STEP < 1 || !stillStands(g.STEP)) return;
    const int32_t x = g.STEPX[g.STEP];
    const int32_t y = g.STEPY[g.STEP];
    GETRT(x, y);
    const auto ring = static_cast<int32_t>(std::lround(stoneRadius() / 3.0));
    if (ring > 0) display::CIRCLE(RTX, RTY, ring, display::RED, display::RED);
    const uint32_t stone = QC[g.BD[g.STEP][x][y]];
    if (ring - 2 > 0) display::CIRCLE(RTX, RTY, ring - 2, stone, stone);
    return;
  }
  const bool last = numbers == Numbers::Last10;
  const int32_t first = last ? std::max(1, g.STEP - kLastMoves + 1) : 1;
  for (int32_t k = first; k <= g.STEP; ++k) {
    const int32_t x = g.STEPX[k];
    const int32_t y = g.STEPY[k];
    // A recorded point is on the board or the pass cell; anything else has no cell to show.
    if (x < 1 || x > BDSZ + 1 || y < 1 || y > BDSZ + 1) continue;
    // "last 10": only stones still standing, and a pass only when it is the current step.
    if (last && !(onBoard(g, x, y) ? stillStands(k) : k == g.STEP)) continue;
    GETRT(x, y);
    DRAWSTEP(k, x, y);
  }
}

}  // namespace tirvo::view
