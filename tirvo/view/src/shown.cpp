// Frames only where the picture can differ: an idle board draws nothing.
#include "display/state.h"
#include "display/window.h"
#include "tirvo/view/view.h"

namespace tirvo::view {

View::Picture View::picture(bool SHOWQ) const {
  return Picture{game->changes,
                 changes,
                 scoring ? scoring->version() : 0,
                 SHOWQ,
                 display::GETWIDTH(),
                 display::GETHEIGHT(),
                 display::_PMAIN};
}

bool View::stale(bool SHOWQ) const { return shown_.buffer == nullptr || picture(SHOWQ) != shown_; }

bool View::showChanged(bool SHOWQ) {
  if (!stale(SHOWQ)) return false;
  DRAWALL(SHOWQ);
  shown_ = picture(SHOWQ);
  return true;
}

}  // namespace tirvo::view
