// Marks over the board: labels, move numbers, region dots, forbidden points, pass indicator.
#include <cstdlib>

#include "display/conversions.h"
#include "display/font.h"
#include "tirvo/view/view.h"

namespace tirvo::view {

using display::DRAWTEXTXY;
using display::RED;

// Cells of fewer than 3 pixels give FW = 0, and a font of width and height 0 is the platform's
// default size, far larger than the cells: no text is drawn in them.

namespace {

// A text of n characters is taken to be n * FW pixels wide; its half width.
int64_t halfWidth(uint32_t FW, const std::string& S) {
  return static_cast<int64_t>(FW) * static_cast<int64_t>(S.size()) / 2;
}

}  // namespace

void View::DRAWNUM(const std::string& S) {
  if (FW == 0) return;
  const int64_t half = halfWidth(FW, S);
  if (RTX < half) RTX = static_cast<int32_t>(half);
  if (RTY < static_cast<int64_t>(FH / 2)) RTY = static_cast<int32_t>(FH / 2);
  DRAWTEXTXY(S, static_cast<uint32_t>(RTX - half), static_cast<uint32_t>(RTY - FH / 2),
             display::BLACK);
}

void View::DRAWSTEP(int32_t K, int32_t /*X*/, int32_t /*Y*/) {
  if (FW == 0) return;
  const std::string number = display::I2S(K);
  // Mirrored, not clamped: a number that would start left of or above pixel 0 starts as far
  // to the right of or below it.
  const int64_t x = std::llabs(RTX - halfWidth(FW, number));
  const int64_t y = std::llabs(RTY - static_cast<int64_t>(FH / 2));
  const uint32_t colour = K == game->STEP ? RED : QC[K % 2 + 1];
  DRAWTEXTXY(number, static_cast<uint32_t>(x), static_cast<uint32_t>(y), colour);
}

void View::DRAWQ(int32_t X, int32_t Y) {
  const int32_t region = game->BDQ[X][Y];
  if (region < 0 || region >= static_cast<int32_t>(game->LSTQ.size())) return;
  const int32_t v = game->LSTQ[region];
  if (v > 0 && v <= 3) square(3, QC[v]);
}

void View::DRAWJ(int32_t X, int32_t Y) {
  if (game->BDJ[X][Y]) square(5, RED);
}

void View::DRAWPASS() {
  GETRT(game->BDSZ + 1, game->BDSZ + 1);
  CIRCLEXY(RTX, RTY, stoneRadius(), display::BLACK, QC[game->STEP % 2 + 1]);
  if (game->BDJPASS) square(5, RED);
}

}  // namespace tirvo::view
