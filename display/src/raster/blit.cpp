// Keyed, plain and blended copies between contexts, scaled by nearest pixel centres.
#include "raster/blit.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "raster/canvas.h"
#include "raster/raster.h"

namespace display::raster {
namespace {

// Source coordinate of destination offset i when n source pixels stretch over m.
int64_t sample(int64_t start, int64_t i, int64_t n, int64_t m) {
  return start + static_cast<int64_t>((static_cast<__int128>(2 * i + 1) * n) / (2 * m));
}

// Buffers kept between copies, so a copy allocates only when it is larger than any before.
std::vector<uint32_t>& snapshotBuffer() {
  static std::vector<uint32_t> pixels;
  return pixels;
}
std::vector<int64_t>& columnBuffer() {
  static std::vector<int64_t> columns;
  return columns;
}

// Visits every destination pixel of the rectangle that lies on the destination and whose
// source pixel lies on the source, and lets mix(dest, source) set it. An unscaled copy hands
// whole rows to run(dest, source, n) instead (a frame shown is one such copy).
template <class Mix, class Run>
void copy(uint32_t dd, int32_t xd, int32_t yd, int32_t wd, int32_t hd, uint32_t sd, int32_t xs,
          int32_t ys, int32_t ws, int32_t hs, Mix mix, Run run) {
  Context* d = contextOf(dd);
  Context* s = contextOf(sd);
  Target td, ts;
  if (!d || !s || !targetOf(*d, td) || !targetOf(*s, ts)) return;
  if (wd <= 0 || hd <= 0 || ws <= 0 || hs <= 0) return;
  int64_t i0 = std::max<int64_t>(0, -int64_t{xd});
  int64_t i1 = std::min<int64_t>(wd, int64_t{td.width} - xd);
  int64_t j0 = std::max<int64_t>(0, -int64_t{yd});
  int64_t j1 = std::min<int64_t>(hd, int64_t{td.height} - yd);
  if (i0 >= i1 || j0 >= j1) return;
  // A copy within one surface reads from a snapshot, so it never reads what it wrote.
  const uint32_t* src = ts.pixels;
  if (ts.pixels == td.pixels) {
    std::vector<uint32_t>& snapshot = snapshotBuffer();
    snapshot.assign(ts.pixels, ts.pixels + int64_t{ts.width} * ts.height);
    src = snapshot.data();
  }
  if (ws == wd && hs == hd) {
    // Source pixel (xs + i, ys + j): keep i and j where it lies on the source.
    i0 = std::max<int64_t>(i0, -int64_t{xs});
    i1 = std::min<int64_t>(i1, int64_t{ts.width} - xs);
    j0 = std::max<int64_t>(j0, -int64_t{ys});
    j1 = std::min<int64_t>(j1, int64_t{ts.height} - ys);
    for (int64_t j = j0; j < j1 && i0 < i1; ++j) {
      const uint32_t* srow = src + (ys + j) * ts.width + xs + i0;
      uint32_t* drow = td.pixels + (yd + j) * td.width + xd + i0;
      run(drow, srow, static_cast<size_t>(i1 - i0));
    }
    painted(td);
    return;
  }
  std::vector<int64_t>& columns = columnBuffer();
  columns.resize(static_cast<size_t>(i1 - i0));
  for (int64_t i = i0; i < i1; ++i) columns[i - i0] = sample(xs, i, ws, wd);
  for (int64_t j = j0; j < j1; ++j) {
    const int64_t sy = sample(ys, j, hs, hd);
    if (sy < 0 || sy >= ts.height) continue;
    const uint32_t* srow = src + sy * ts.width;
    uint32_t* drow = td.pixels + (yd + j) * td.width;
    for (int64_t i = i0; i < i1; ++i) {
      const int64_t sx = columns[i - i0];
      if (sx >= 0 && sx < ts.width) mix(drow[xd + i], srow[sx]);
    }
  }
  painted(td);
}

// A row of a keyed copy goes in chunks of a fixed length on unaliased pointers: a loop GCC
// vectorises at -O2 (compare and select), where a search for the key goes pixel by pixel.
constexpr size_t kChunk = 16;
void keyedChunk(uint32_t* __restrict d, const uint32_t* __restrict s, uint32_t key) {
  for (size_t i = 0; i < kChunk; ++i) d[i] = s[i] == key ? d[i] : s[i];
}

}  // namespace

void keyedCopy(uint32_t dd, int32_t xd, int32_t yd, int32_t wd, int32_t hd, uint32_t sd, int32_t xs,
               int32_t ys, int32_t ws, int32_t hs, uint32_t key) {
  key &= 0xFFFFFF;
  copy(
      dd, xd, yd, wd, hd, sd, xs, ys, ws, hs,
      [key](uint32_t& d, uint32_t s) {
        if (s != key) d = s;
      },
      [key](uint32_t* d, const uint32_t* s, size_t n) {
        size_t i = 0;
        for (; i + kChunk <= n; i += kChunk) keyedChunk(d + i, s + i, key);
        for (; i < n; ++i) {
          if (s[i] != key) d[i] = s[i];
        }
      });
}

void plainCopy(uint32_t dd, int32_t xd, int32_t yd, int32_t wd, int32_t hd, uint32_t sd, int32_t xs,
               int32_t ys, int32_t ws, int32_t hs) {
  copy(
      dd, xd, yd, wd, hd, sd, xs, ys, ws, hs, [](uint32_t& d, uint32_t s) { d = s; },
      [](uint32_t* d, const uint32_t* s, size_t n) { std::memcpy(d, s, n * sizeof(uint32_t)); });
}

void blendCopy(uint32_t dd, int32_t xd, int32_t yd, int32_t wd, int32_t hd, uint32_t sd, int32_t xs,
               int32_t ys, int32_t ws, int32_t hs, uint8_t opacity) {
  const auto mix = [opacity](uint32_t& d, uint32_t s) { d = blendPixel(s, d, opacity); };
  copy(dd, xd, yd, wd, hd, sd, xs, ys, ws, hs, mix,
       [mix](uint32_t* d, const uint32_t* s, size_t n) {
         for (size_t i = 0; i < n; ++i) mix(d[i], s[i]);
       });
}

}  // namespace display::raster
