// Shapes over the current pen and brush: lines, bars, pies, ellipses and circles.
#include "display/shapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "display/surface.h"
#include "raster/raster.h"

namespace display {
namespace {

// Sums of coordinates and extents saturate at the signed 32-bit range instead of wrapping.
int32_t sum(int64_t a, int64_t b) {
  return static_cast<int32_t>(std::clamp<int64_t>(a + b, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

// The unsigned coordinates of the back-buffer overloads reach the platform as signed.
int32_t asSigned(uint32_t v) { return static_cast<int32_t>(v); }

// Sine and cosine in extended precision. The last few angles are remembered, since shapes
// are mostly drawn with the same angles (0 and 2 PI for every whole ellipse).
struct Turn {
  double angle = 0;
  long double cos = 1;
  long double sin = 0;
};

const Turn& turn(double angle) {
  static std::array<Turn, 4> known{};
  static size_t next = 1;  // slot 0 holds angle 0
  for (const Turn& t : known) {
    if (t.angle == angle) return t;
  }
  const long double a = angle;
  Turn& t = known[next];
  t = {angle, std::cos(a), std::sin(a)};
  next = next % (known.size() - 1) + 1;
  return t;
}

// r x cos or r x sin of the angle, rounded to the nearest integer, halves to the even neighbour.
int64_t nearest(int32_t r, double angle, bool sine) {
  const Turn& t = turn(angle);
  const long double v = r * (sine ? t.sin : t.cos);
  if (!(std::fabs(v) < 4e18L)) return 0;  // only a non-finite angle gets here
  int64_t n = static_cast<int64_t>(v);    // toward zero
  if (n > v) --n;                         // now the floor
  const long double rest = v - n;
  return rest > 0.5L || (rest == 0.5L && n % 2 != 0) ? n + 1 : n;
}

}  // namespace

void LINE(PBITMAP B, int32_t X, int32_t Y, int32_t W, int32_t H, uint32_t C) {
  if (!B) return;
  SETPENCOLOR(B, C);
  raster::moveTo(B->DC, X, Y);
  raster::lineTo(B->DC, sum(X, W), sum(Y, H));
}

void LINE(uint32_t X, uint32_t Y, int32_t W, int32_t H, uint32_t C) {
  LINE(_PMAIN, asSigned(X), asSigned(Y), W, H, C);
}

void LINE(uint32_t X, uint32_t Y, int32_t W, int32_t H) { LINE(X, Y, W, H, _CFG); }

void BAR(PBITMAP B, int32_t X, int32_t Y, int32_t W, int32_t H, uint32_t C) {
  if (!B) return;
  SETBRUSHCOLOR(B, C);
  raster::fillRect(B->DC, X, Y, sum(X, W), sum(Y, H));
}

void BAR(uint32_t X, uint32_t Y, int32_t W, int32_t H, uint32_t C) {
  BAR(_PMAIN, asSigned(X), asSigned(Y), W, H, C);
}

void BAR(uint32_t X, uint32_t Y, int32_t W, int32_t H) { BAR(X, Y, W, H, _CFG); }

// A TRANSPARENT border skips the fill too, so such a bar paints nothing at all.
void BAR(PBITMAP B, int32_t X, int32_t Y, int32_t W, int32_t H, uint32_t CFG, uint32_t CBG) {
  if (CFG == TRANSPARENT) return;
  BAR(B, X, Y, W, H, CBG);
  LINE(B, X, Y, W, 0, CFG);
  LINE(B, sum(X, W), Y, 0, H, CFG);
  LINE(B, sum(X, W), sum(Y, H), -W, 0, CFG);
  LINE(B, X, sum(Y, H), 0, -H, CFG);
}

void BAR(uint32_t X, uint32_t Y, int32_t W, int32_t H, uint32_t CFG, uint32_t CBG) {
  BAR(_PMAIN, asSigned(X), asSigned(Y), W, H, CFG, CBG);
}

// A radius of 0 or less draws nothing.
void ELLIPSE(PBITMAP B, int32_t X, int32_t Y, int32_t RX, int32_t RY, double SA, double EA,
             uint32_t CFG, uint32_t CBG) {
  if (!B) return;
  SETPENCOLOR(B, CFG);
  SETBRUSHCOLOR(B, CBG);
  if (RX <= 0 || RY <= 0) return;
  const int32_t XS = sum(X, nearest(RX, SA, false));
  const int32_t YS = sum(Y, nearest(RY, SA, true));
  const int32_t XE = sum(X, nearest(RX, EA, false));
  const int32_t YE = sum(Y, nearest(RY, EA, true));
  raster::pie(B->DC, sum(X, -int64_t{RX}), sum(Y, -int64_t{RY}), sum(X, RX), sum(Y, RY), XS, YS, XE,
              YE);
}

void ELLIPSE(int32_t X, int32_t Y, int32_t RX, int32_t RY, double SA, double EA, uint32_t CFG,
             uint32_t CBG) {
  ELLIPSE(_PMAIN, X, Y, RX, RY, SA, EA, CFG, CBG);
}

void ELLIPSE(int32_t X, int32_t Y, int32_t RX, int32_t RY, uint32_t CFG, uint32_t CBG) {
  ELLIPSE(X, Y, RX, RY, 0, 2 * PI, CFG, CBG);
}

void CIRCLE(int32_t X, int32_t Y, int32_t R, uint32_t CFG, uint32_t CBG) {
  ELLIPSE(X, Y, R, R, CFG, CBG);
}

}  // namespace display
