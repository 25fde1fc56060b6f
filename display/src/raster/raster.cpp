// Fills and one-pixel lines, clipped to the target's pixels.
#include "raster/raster.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "raster/paint.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace display::raster {

namespace {

#if defined(__SSE2__)
// blendPixel on four pixels in 16-bit lanes: every product and sum of it stays below 65536, and
// the top bytes, 0 in colour and pixels alike, stay 0.
void blendFour(uint32_t* d, const uint8_t* cover, uint32_t color) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i c = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(color)), zero);
  uint32_t four = 0;
  std::memcpy(&four, cover, sizeof four);
  __m128i a = _mm_cvtsi32_si128(static_cast<int>(four));
  a = _mm_unpacklo_epi8(a, a);
  a = _mm_unpacklo_epi16(a, a);  // each coverage byte four times, once per channel
  const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d));
  const auto two = [&](__m128i p, __m128i opacity) {
    const __m128i t = _mm_add_epi16(
        _mm_add_epi16(_mm_mullo_epi16(c, opacity),
                      _mm_mullo_epi16(p, _mm_sub_epi16(_mm_set1_epi16(255), opacity))),
        _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
  };
  const __m128i low = two(_mm_unpacklo_epi8(pixels, zero), _mm_unpacklo_epi8(a, zero));
  const __m128i high = two(_mm_unpackhi_epi8(pixels, zero), _mm_unpackhi_epi8(a, zero));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(d), _mm_packus_epi16(low, high));
}
#endif

}  // namespace

void blendCoverage(uint32_t* d, const uint8_t* cover, size_t n, uint32_t color) {
  size_t i = 0;
#if defined(__SSE2__)
  for (; i + 4 <= n; i += 4) blendFour(d + i, cover + i, color);
#endif
  for (; i < n; ++i) d[i] = blendPixel(color, d[i], cover[i]);
}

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
  if (y < t.clip.y0 || y >= t.clip.y1) return;
  x0 = std::max<int64_t>(x0, t.clip.x0);
  x1 = std::min<int64_t>(x1, int64_t{t.clip.x1} - 1);
  if (x0 > x1) return;
  fillPixels(t.pixels + y * t.width + x0, static_cast<size_t>(x1 - x0 + 1), c);
}

namespace {

// Paints the points 0..D-1 of the line from (x0, y0) by (dx, dy), D the longer extent; the
// shorter coordinate of point i is the nearest integer to i * d / D (halves away from the
// start). Only the points whose longer coordinate lies inside the clip are visited.
void drawSloping(const Target& t, int64_t x0, int64_t y0, int64_t dx, int64_t dy, uint32_t c) {
  const bool xmajor = std::abs(dx) >= std::abs(dy);
  const int64_t big = xmajor ? std::abs(dx) : std::abs(dy);
  const int64_t small = xmajor ? std::abs(dy) : std::abs(dx);
  const int64_t m0 = xmajor ? x0 : y0;
  const int64_t n0 = xmajor ? y0 : x0;
  const int64_t sm = (xmajor ? dx : dy) > 0 ? 1 : -1;
  const int64_t sn = (xmajor ? dy : dx) > 0 ? 1 : -1;
  // The clip along each axis: m in [mlo, mhi), n in [nlo, nhi).
  const int64_t mlo = xmajor ? t.clip.x0 : t.clip.y0;
  const int64_t mhi = xmajor ? t.clip.x1 : t.clip.y1;
  const int64_t nlo = xmajor ? t.clip.y0 : t.clip.x0;
  const int64_t nhi = xmajor ? t.clip.y1 : t.clip.x1;
  const int64_t lo = sm > 0 ? std::max<int64_t>(0, mlo - m0) : std::max<int64_t>(0, m0 - (mhi - 1));
  const int64_t hi = sm > 0 ? std::min(big - 1, mhi - 1 - m0) : std::min(big - 1, m0 - mlo);
  if (lo > hi) return;
  const __int128 start = static_cast<__int128>(2) * lo * small + big;
  int64_t off = static_cast<int64_t>(start / (2 * big));
  int64_t rem = static_cast<int64_t>(start % (2 * big));
  for (int64_t i = lo; i <= hi; ++i) {
    const int64_t m = m0 + sm * i;
    const int64_t n = n0 + sn * off;
    if (n >= nlo && n < nhi) t.pixels[xmajor ? n * t.width + m : m * t.width + n] = c;
    rem += 2 * small;
    if (rem >= 2 * big) {
      rem -= 2 * big;
      ++off;
    }
  }
}

}  // namespace

void paintLine(const Target& t, int64_t x0, int64_t y0, int64_t x1, int64_t y1, uint32_t c) {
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

void paintFill(const Target& t, int64_t left, int64_t top, int64_t right, int64_t bottom,
               uint32_t c) {
  const int64_t y0 = std::max<int64_t>(top, t.clip.y0);
  const int64_t y1 = std::min<int64_t>(bottom, t.clip.y1);
  const int64_t x0 = std::max<int64_t>(left, t.clip.x0);
  const int64_t x1 = std::min<int64_t>(right, t.clip.x1);
  if (y0 >= y1 || x0 >= x1) return;
  // The first row filled, then copied whole onto the others.
  uint32_t* first = t.pixels + y0 * t.width + x0;
  const auto n = static_cast<size_t>(x1 - x0);
  fillPixels(first, n, c);
  for (int64_t y = y0 + 1; y < y1; ++y) {
    std::memcpy(t.pixels + y * t.width + x0, first, n * sizeof(uint32_t));
  }
}

namespace {

// An operation on two corners, (x0, y0) and (x1, y1), painted in colour c.
Op cornersOp(OpKind kind, int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint32_t c) {
  Op op;
  op.kind = kind;
  (kind == OpKind::Fill ? op.brush : op.pen) = c;
  const int32_t v[4] = {x0, y0, x1, y1};
  std::copy(v, v + 4, op.v);
  return op;
}

}  // namespace

void fillRect(uint32_t dc, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  const Context* c = contextOf(dc);
  if (!c || !c->brush.visible) return;
  if (right < left) std::swap(left, right);
  if (bottom < top) std::swap(top, bottom);
  Op op = cornersOp(OpKind::Fill, left, top, right, bottom, c->brush.color);
  op.box = {left, top, right, bottom};
  submit(*c, op, nullptr);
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
  const int32_t x0 = c->x;
  const int32_t y0 = c->y;
  c->x = x;
  c->y = y;
  if (!c->pen.visible) return;
  Op op = cornersOp(OpKind::Line, x0, y0, x, y, c->pen.color);
  op.box = {std::min(x0, x), std::min(y0, y), std::max(x0, x), std::max(y0, y)};
  // The box is inclusive of both ends; the largest coordinate cannot be painted past.
  if (op.box.x1 < INT32_MAX) ++op.box.x1;
  if (op.box.y1 < INT32_MAX) ++op.box.y1;
  submit(*c, op, nullptr);
}

}  // namespace display::raster
