// Kept apart from the frame itself, so drawing a frame needs no window.
#include "display/window.h"
#include "tirvo/view/view.h"

namespace tirvo::view {

void View::DRAWALL(bool SHOWQ) {
  drawFrame(SHOWQ);
  display::FRESHWIN();
}

}  // namespace tirvo::view
