// Stones: a disc with a one-pixel rim.
#include "display/shapes.h"
#include "tirvo/view/view.h"

namespace tirvo::view {

void View::CIRCLEXY(int32_t X, int32_t Y, int32_t R, uint32_t CBG, uint32_t CFG) {
  CIRCLEXY(display::_PMAIN, X, Y, R, CBG, CFG);
}

void View::CIRCLEXY(display::PBITMAP B, int32_t X, int32_t Y, int32_t R, uint32_t CBG,
                    uint32_t CFG) {
  if (CFG == display::TRANSPARENT) return;
  // Cells of a pixel or two give radii of 0 or 1; a disc without a positive radius is skipped.
  if (R > 0) display::ELLIPSE(B, X, Y, R, R, 0, 2 * display::PI, CBG, CBG);
  if (R - 1 > 0) display::ELLIPSE(B, X, Y, R - 1, R - 1, 0, 2 * display::PI, CFG, CFG);
}

void View::DRAWC(int32_t X, int32_t Y) {
  const int32_t value = game->BD[game->STEP][X][Y];
  // Only 0, 1 and 2 stand on a board; anything else is drawn as an empty point.
  const uint32_t body = value >= 0 && value <= 2 ? QC[value] : display::TRANSPARENT;
  CIRCLEXY(RTX, RTY, stoneRadius(), display::BLACK, body);
}

}  // namespace tirvo::view
