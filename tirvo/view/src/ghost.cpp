// The ghost stone: where a click would place a stone, a half-transparent stone of the side to
// move.
#include "display/surface.h"
#include "tirvo/view/view.h"

namespace tirvo::view {

namespace {

constexpr uint32_t kHalf = 128u << 24;  // alpha byte of a half-transparent copy

}  // namespace

Point View::ghostPoint() const {
  const rules::Game& g = *game;
  if (!ghost || !usable() || g.GAMEOVER) return {};
  if (pointerX < 0 || pointerY < 0 || pointerX >= W || pointerY >= H) return {};
  const Point p = cellAt(pointerX, pointerY);
  if (p.X > g.BDSZ || p.Y > g.BDSZ) return {};
  if (g.BD[g.STEP][p.X][p.Y] != 0 || g.BDJ[p.X][p.Y]) return {};
  return p;
}

void View::showNumbers(Numbers mode) {
  numbers = mode;
  ++changes;
}

void View::showGhost(bool on) {
  ghost = on;
  ++changes;
}

void View::movePointer(int32_t x, int32_t y) {
  const Point before = ghostPoint();
  pointerX = x;
  pointerY = y;
  if (ghostPoint() != before) ++changes;
}

void View::halfStone(uint32_t body) {
  if (ghostSide_ != SZ) {
    display::RELEASEBMP(ghostStone_);
    ghostStone_ = display::CREATEBMP(static_cast<uint32_t>(SZ), static_cast<uint32_t>(SZ), CBG);
    ghostSide_ = SZ;
  }
  // The stone as DRAWC draws it, on the cell-sized surface, then blended over the cell; the
  // board colour around it is keyed out.
  display::CLEAR(ghostStone_, CBG);
  CIRCLEXY(ghostStone_, RTX - RTL, RTY - RTU, stoneRadius(), display::BLACK, body);
  display::DRAWBMP(ghostStone_, display::_PMAIN, static_cast<uint32_t>(RTL),
                   static_cast<uint32_t>(RTU), kHalf | CBG);
}

void View::drawGhost() {
  const Point p = ghostPoint();
  if (p == Point{}) return;
  GETRT(p.X, p.Y);
  halfStone(QC[game->STEP % 2 + 1]);
}

}  // namespace tirvo::view
