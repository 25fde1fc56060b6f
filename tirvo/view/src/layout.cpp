/*
 * Pixel geometry: the cell side fitted to the client area, sizes scaled from it, edge labels, star
 * points, and each cell's rectangle, where cell (X, Y) covers pixels (X - 1) * SZ to X * SZ - 1.
 */
#include "tirvo/view/layout.h"

#include <algorithm>
#include <cmath>

#include "display/conversions.h"
#include "tirvo/rules/game.h"
#include "tirvo/view/view.h"

namespace tirvo::view {

int32_t cellSide(int32_t W, int32_t H, int32_t BDSZ) {
  if (BDSZ < 2 || BDSZ > rules::MAXBDSZ) return 0;
  return std::max(0, std::min(W, H)) / (BDSZ + 1);
}

int32_t cellSide(int32_t W, int32_t H, int32_t BDSZ, bool clockRow) {
  if (!clockRow) return cellSide(W, H, BDSZ);
  if (BDSZ < 2 || BDSZ > rules::MAXBDSZ) return 0;
  // With the clock row the height must hold one more cell: 600 x 600 at 19 lines gives min(600 /
  // 20, 600 / 21) = min(30, 28) = 28.
  return std::min(std::max(0, W) / (BDSZ + 1), std::max(0, H) / (BDSZ + 2));
}

uint32_t labelHeight(uint32_t FW) { return static_cast<uint32_t>(std::lround(FW * 2.2)); }

int32_t stoneRadius(int32_t SZ, double SZC) { return static_cast<int32_t>(std::lround(SZ * SZC)); }

std::string columnLabel(int32_t X) {
  // Above 8 one letter is skipped: X = 9 gives 74, not 73.
  return std::string(1, static_cast<char>(X <= 8 ? 64 + X : 65 + X));
}

std::string rowLabel(int32_t BDSZ, int32_t Y) { return display::I2S(BDSZ - Y + 1); }

bool isStarPoint(int32_t BDSZ, int32_t X, int32_t Y) {
  const int32_t far = BDSZ - 3;
  if ((X == 4 || X == far) && (Y == 4 || Y == far)) return true;
  const int32_t centre = BDSZ / 2 + 1;
  return BDSZ % 2 == 1 && X == centre && Y == centre;
}

void View::GETRT(int32_t X, int32_t Y) {
  RTL = (X - 1) * SZ;
  RTR = X * SZ - 1;
  RTU = (Y - 1) * SZ;
  RTD = Y * SZ - 1;
  RTX = (RTL + RTR) / 2;
  RTY = (RTU + RTD) / 2;
}

int32_t View::stoneRadius() const { return view::stoneRadius(SZ, SZC); }

}  // namespace tirvo::view
