// The scored board: dead stones half transparent, region dots with the dead stones taken off.
#include "tirvo/view/view.h"

namespace tirvo::view {

void View::drawDead(int32_t X, int32_t Y) {
  const int32_t value = game->BD[game->STEP][X][Y];
  if (value == 1 || value == 2) halfStone(QC[value]);
}

void View::drawScored(int32_t X, int32_t Y, const rules::Board& owners) {
  DRAWBD(X, Y);
  const int32_t owner = owners[X][Y];
  if (scoring->dead()[X][Y]) {
    drawDead(X, Y);
  } else if (owner == 0) {
    DRAWC(X, Y);
    return;
  }
  if (owner > 0 && owner <= 3) square(3, QC[owner]);
}

}  // namespace tirvo::view
