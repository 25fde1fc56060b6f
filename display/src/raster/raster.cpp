// Fills and one-pixel lines, clipped to the target's pixels.
#include "raster/raster.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace display::raster {

// A few pixels one by one, then the filled part copied onto what follows, doubling each time:
// memcpy writes long runs at memory speed.
void fillPixels(uint32_t* p, size_t n, uint32_t c) {
  constexpr size_t kSeed = 16;
  if (n <= 2 * kSeed) {
    std::fill(p, p + n, c);
    return;
  }
  std::fill(p, p + kSeed, c);
  for (size_t done = kSeed; done < n;) {
    const size_t k = std::min(done, n - done);
    std::memcpy(p + done, p, k * sizeof(uint32_t));
    done += k;
  }
}

void fillSpan(const Target& t, int64_t y, int64_t x0, int64_t x1, uint32_t c) {
  if (y < 0 || y >= t.height) return;
  x0 = std::max<int64_t>(x0, 0);
  x1 = std::min<int64_t>(x1, int64_t{t.width} - 1);
  if (x0 > x1) return;
  fillPixels(t.pixels + y * t.width + x0, static_cast<size_t>(x1 - x0 + 1), c);
}

namespace {

// Paints the points 0..D-1 of the line from (x0, y0) by (dx, dy), D the longer extent; the
// shorter coordinate of point i is the nearest integer to i * d / D (halves away from the
// start). Only the points whose longer coordinate lies on the target are visited.
void drawSloping(const Target& t, int64_t x0, int64_t y0, int64_t dx, int64_t dy, uint32_t c) {
  const bool xmajor = std::abs(dx) >= std::abs(dy);
  const int64_t big = xmajor ? std::abs(dx) : std::abs(dy);
  const int64_t small = xmajor ? std::abs(dy) : std::abs(dx);
  const int64_t m0 = xmajor ? x0 : y0;
  const int64_t n0 = xmajor ? y0 : x0;
  const int64_t sm = (xmajor ? dx : dy) > 0 ? 1 : -1;
  const int64_t sn = (xmajor ? dy : dx) > 0 ? 1 : -1;
  const int64_t msize = xmajor ? t.width : t.height;
  const int64_t nsize = xmajor ? t.height : t.width;
  const int64_t lo = sm > 0 ? std::max<int64_t>(0, -m0) : std::max<int64_t>(0, m0 - (msize - 1));
  const int64_t hi = sm > 0 ? std::min(big - 1, msize - 1 - m0) : std::min(big - 1, m0);
  if (lo > hi) return;
  const __int128 start = static_cast<__int128>(2) * lo * small + big;
  int64_t off = static_cast<int64_t>(start / (2 * big));
  int64_t rem = static_cast<int64_t>(start % (2 * big));
  for (int64_t i = lo; i <= hi; ++i) {
    const int64_t m = m0 + sm * i;
    const int64_t n = n0 + sn * off;
    if (n >= 0 && n < nsize) t.pixels[xmajor ? n * t.width + m : m * t.width + n] = c;
    rem += 2 * small;
    if (rem >= 2 * big) {
      rem -= 2 * big;
      ++off;
    }
  }
}

void drawLine(const Target& t, int64_t x0, int64_t y0, int64_t x1, int64_t y1, uint32_t c) {
  const int64_t dx = x1 - x0;
  const int64_t dy = y1 - y0;
  if (dy == 0 && dx > 0) {
    fillSpan(t, y0, x0, x1 - 1, c);
  } else if (dy == 0 && dx < 0) {
    fillSpan(t, y0, x1 + 1, x0, c);
  } else if (dx != 0 || dy != 0) {
    drawSloping(t, x0, y0, dx, dy, c);
  }
}

}  // namespace

void fillRect(uint32_t dc, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  Context* c = contextOf(dc);
  Target t;
  if (!c || !c->brush.visible || !targetOf(*c, t)) return;
  if (right < left) std::swap(left, right);
  if (bottom < top) std::swap(top, bottom);
  const int64_t y0 = std::max<int64_t>(top, 0);
  const int64_t y1 = std::min<int64_t>(bottom, t.height);
  if (y0 >= y1 || right <= left) return;
  // The first row filled, then copied whole onto the others.
  fillSpan(t, y0, left, int64_t{right} - 1, c->brush.color);
  const int64_t x0 = std::max<int64_t>(left, 0);
  const int64_t x1 = std::min<int64_t>(right, t.width);
  if (x0 < x1) {
    const uint32_t* first = t.pixels + y0 * t.width + x0;
    const size_t bytes = static_cast<size_t>(x1 - x0) * sizeof(uint32_t);
    for (int64_t y = y0 + 1; y < y1; ++y) std::memcpy(t.pixels + y * t.width + x0, first, bytes);
  }
  painted(t);
}

void moveTo(uint32_t dc, int32_t x, int32_t y) {
  if (Context* c = contextOf(dc)) {
    c->x = x;
    c->y = y;
  }
}

void lineTo(uint32_t dc, int32_t x, int32_t y) {
  Context* c = contextOf(dc);
  if (!c) return;
  const int64_t x0 = c->x;
  const int64_t y0 = c->y;
  c->x = x;
  c->y = y;
  Target t;
  if (!c->pen.visible || !targetOf(*c, t)) return;
  drawLine(t, x0, y0, x, y, c->pen.color);
  painted(t);
}

}  // namespace display::raster
