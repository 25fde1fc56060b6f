// One whole frame: the fit to the window, then every layer in order, bottom to top.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "display/font.h"
#include "display/window.h"
#include "tirvo/score/score.h"
#include "tirvo/view/layout.h"
#include "tirvo/view/view.h"

namespace tirvo::view {

namespace {

int32_t clientSide(uint32_t side) {
  return static_cast<int32_t>(std::min<uint32_t>(side, std::numeric_limits<int32_t>::max()));
}

}  // namespace

void View::fit() {
  const int32_t width = clientSide(display::GETWIDTH());
  const int32_t height = clientSide(display::GETHEIGHT());
  if (W == width && H == height && fittedRow == clockRow()) return;
  W = width;
  H = height;
  fittedRow = clockRow();
  SZ = cellSide(W, H, game->BDSZ, fittedRow);
  FW = static_cast<uint32_t>(SZ / 3);
  FH = labelHeight(FW);
  display::SETFONTNAME(kLabelFace);
  display::SETFONTSIZE(FW, FH);
  display::SETFONT();
}

// No usable board (a window too small, SZ = 0) or a state no operation leaves: the frame shows
// only the background, so nothing is drawn off the client area and nothing indexes past an array.
bool View::usable() const {
  const rules::Game& g = *game;
  return SZ > 0 && g.BDSZ >= 2 && g.BDSZ <= rules::MAXBDSZ && g.STEP >= 0 &&
         g.STEP <= rules::MAXSTEP;
}

void View::refit() {
  W = 0;
  H = 0;
  ++changes;
}

void View::drawFrame(bool SHOWQ) {
  const rules::Game& g = *game;
  fit();
  DRAWBG();
  if (!usable()) return;
  const int32_t BDSZ = g.BDSZ;

  for (int32_t x = 1; x <= BDSZ; ++x) {
    GETRT(x, BDSZ + 1);
    DRAWNUM(columnLabel(x));
  }
  for (int32_t y = 1; y <= BDSZ; ++y) {
    GETRT(BDSZ + 1, y);
    DRAWNUM(rowLabel(BDSZ, y));
  }

  // Once a group is marked dead the board shows the scored position instead.
  const bool scored = g.GAMEOVER && scoring && scoring->anyDead();
  rules::Board owner{};
  if (scored) owner = score::owners(g.BD[g.STEP], BDSZ, scoring->dead());
  for (int32_t x = 1; x <= BDSZ; ++x) {
    for (int32_t y = 1; y <= BDSZ; ++y) {
      GETRT(x, y);
      if (scored) {
        drawScored(x, y, owner);
        continue;
      }
      DRAWBD(x, y);
      if (!g.GAMEOVER) DRAWJ(x, y);
      if (SHOWQ || g.GAMEOVER) DRAWQ(x, y);
      DRAWC(x, y);
    }
  }

  drawNumbers();
  drawGhost();
  if (!g.GAMEOVER) DRAWPASS();
  if (fittedRow) drawClocks();
}

void View::DRAWALL(bool SHOWQ) {
  drawFrame(SHOWQ);
  display::FRESHWIN();
}

}  // namespace tirvo::view
