// The fixed parts of the board: background and grid.
#include "display/shapes.h"
#include "tirvo/view/layout.h"
#include "tirvo/view/view.h"

namespace tirvo::view {

using display::BAR;
using display::LINE;

void View::square(int32_t side, uint32_t C) const {
  BAR(RTX - side / 2, RTY - side / 2, side, side, C);
}

void View::DRAWBG() { BAR(0u, 0u, W, H, CBG, CBG); }

// Lines stop short of their end pixel, so every inclusive range a..b is drawn with extent
// b - a + 1. The coordinates never go below 0: the centre is raised to pixel 2 first.
void View::DRAWBD(int32_t X, int32_t Y) {
  const int32_t BDSZ = game->BDSZ;
  if (RTX < 2) RTX = 2;
  if (RTY < 2) RTY = 2;

  // Half lines towards each neighbouring point.
  if (X > 1) LINE(RTL, RTY, RTX - RTL + 1, 0);
  if (X < BDSZ) LINE(RTX, RTY, RTR - RTX + 1, 0);
  if (Y > 1) LINE(RTX, RTU, 0, RTY - RTU + 1);
  if (Y < BDSZ) LINE(RTX, RTY, 0, RTD - RTY + 1);

  // The border, doubled one pixel outside and one pixel longer, so the corners close.
  if (Y == 1 && X > 1) LINE(RTL, RTY - 1, RTX - RTL + 2, 0);
  if (Y == 1 && X < BDSZ) LINE(RTX - 1, RTY - 1, RTR - RTX + 2, 0);
  if (X == 1 && Y > 1) LINE(RTX - 1, RTU, 0, RTY - RTU + 2);
  if (X == 1 && Y < BDSZ) LINE(RTX - 1, RTY - 1, 0, RTD - RTY + 2);
  if (Y == BDSZ && X > 1) LINE(RTL, RTY + 1, RTX - RTL + 2, 0);
  if (Y == BDSZ && X < BDSZ) LINE(RTX - 1, RTY + 1, RTR - RTX + 2, 0);
  if (X == BDSZ && Y > 1) LINE(RTX + 1, RTU, 0, RTY - RTU + 2);
  if (X == BDSZ && Y < BDSZ) LINE(RTX + 1, RTY - 1, 0, RTD - RTY + 2);

  if (isStarPoint(BDSZ, X, Y)) square(5, display::_CFG);
}

}  // namespace tirvo::view
