// Pies and whole ellipses. A pixel belongs to the ellipse when its centre lies inside the
// ellipse inscribed in the rectangle; the arithmetic is done in doubled coordinates, where pixel
// centres are odd and the rectangle's centre is (left + right, top + bottom).
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "raster/paint.h"
#include "raster/raster.h"

namespace display::raster {
namespace {

// Radii up to this size are rasterized in exact integer arithmetic.
constexpr int64_t kExactLimit = 32768;

struct Span {
  int64_t lo = 1;
  int64_t hi = 0;
  bool has(int64_t x) const { return lo <= x && x <= hi; }
};

struct Ellipse {
  int64_t left, top, right, bottom;
  int64_t sx() const { return left + right; }
  int64_t sy() const { return top + bottom; }
};

// Largest u >= 0 with (u / w)^2 + (v / h)^2 <= 1, or -1 when there is none.
int64_t reach(int64_t w, int64_t h, int64_t v) {
  v = std::abs(v);
  if (v > h) return -1;
  if (w <= kExactLimit && h <= kExactLimit) {
    const int64_t q = w * w * (h * h - v * v);
    int64_t u = static_cast<int64_t>(std::sqrt(static_cast<double>(q))) / h;
    while ((u + 1) * (u + 1) * h * h <= q) ++u;
    while (u > 0 && u * u * h * h > q) --u;
    return u;
  }
  const long double f =
      1.0L - (static_cast<long double>(v) / h) * (static_cast<long double>(v) / h);
  return static_cast<int64_t>(std::floor(static_cast<long double>(w) * std::sqrt(f)));
}

// The columns of row y whose pixel centres lie inside the ellipse.
Span rowSpan(const Ellipse& e, int64_t y) {
  if (y < e.top || y >= e.bottom) return {};
  const int64_t u = reach(e.right - e.left, e.bottom - e.top, 2 * y + 1 - e.sy());
  if (u < 0) return {};
  // 2x + 1 - sx lies in [-u, u]; >> is a floor division by 2.
  return {-((u + 1 - e.sx()) >> 1), (e.sx() - 1 + u) >> 1};
}

__int128 cross(int64_t ax, int64_t ay, int64_t bx, int64_t by) {
  return static_cast<__int128>(ax) * by - static_cast<__int128>(ay) * bx;
}

// The angles swept counter-clockwise on the screen from ray a to ray b: on the screen's axes
// (y down) these are the directions from b clockwise to a.
struct Sector {
  int64_t ax, ay, bx, by;
  bool whole;

  bool has(int64_t px, int64_t py) const {
    if (whole) return true;
    const __int128 turn = cross(bx, by, ax, ay);
    if (turn > 0) return cross(bx, by, px, py) >= 0 && cross(px, py, ax, ay) >= 0;
    if (turn < 0) return !(cross(ax, ay, px, py) > 0 && cross(px, py, bx, by) > 0);
    return cross(bx, by, px, py) >= 0;  // a half plane: a and b point opposite ways
  }
};

Sector makeSector(const Ellipse& e, int64_t xs, int64_t ys, int64_t xe, int64_t ye) {
  Sector s{2 * xs - e.sx(), 2 * ys - e.sy(), 2 * xe - e.sx(), 2 * ye - e.sy(), false};
  const bool degenerate = (s.ax == 0 && s.ay == 0) || (s.bx == 0 && s.by == 0);
  const bool sameWay = cross(s.ax, s.ay, s.bx, s.by) == 0 &&
                       static_cast<__int128>(s.ax) * s.bx + static_cast<__int128>(s.ay) * s.by > 0;
  s.whole = degenerate || sameWay;
  return s;
}

// The spans of rows y0 - 1 to y1, each computed once; the buffer is kept between calls (one
// per thread: a frame's bands may be painted by two).
const std::vector<Span>& spansOf(const Ellipse& e, int64_t y0, int64_t y1) {
  thread_local std::vector<Span> spans;
  spans.clear();
  for (int64_t y = y0 - 1; y <= y1; ++y) spans.push_back(rowSpan(e, y));
  return spans;
}

// The whole ellipse row by row: a pixel is outline when a 4-neighbour lies outside.
void drawWhole(const Target& t, const Ellipse& e, const Paint& pen, const Paint& brush) {
  const int64_t y0 = std::max<int64_t>(e.top, t.clip.y0);
  const int64_t y1 = std::min<int64_t>(e.bottom, t.clip.y1);
  if (y0 >= y1) return;
  const std::vector<Span>& spans = spansOf(e, y0, y1);
  for (int64_t y = y0; y < y1; ++y) {
    const Span s = spans[y - y0 + 1];
    if (s.lo > s.hi) continue;
    const Span up = spans[y - y0];
    const Span down = spans[y - y0 + 2];
    const int64_t inLo = std::max({s.lo + 1, up.lo, down.lo});
    const int64_t inHi = std::min({s.hi - 1, up.hi, down.hi});
    if (inLo > inHi) {
      if (pen.visible) fillSpan(t, y, s.lo, s.hi, pen.color);
      continue;
    }
    if (pen.visible) {
      fillSpan(t, y, s.lo, inLo - 1, pen.color);
      fillSpan(t, y, inHi + 1, s.hi, pen.color);
    }
    if (brush.visible) fillSpan(t, y, inLo, inHi, brush.color);
  }
}

// A pie pixel by pixel over the part of the rectangle inside the clip.
void drawSector(const Target& t, const Ellipse& e, const Sector& sector, const Paint& pen,
                const Paint& brush) {
  const int64_t y0 = std::max<int64_t>(e.top, t.clip.y0);
  const int64_t y1 = std::min<int64_t>(e.bottom, t.clip.y1);
  const int64_t x0 = std::max<int64_t>(e.left, t.clip.x0);
  const int64_t x1 = std::min<int64_t>(e.right, t.clip.x1);
  if (y0 >= y1 || x0 >= x1) return;
  const std::vector<Span>& spans = spansOf(e, y0, y1);
  auto inside = [&](int64_t x, int64_t y) {
    return spans[y - y0 + 1].has(x) && sector.has(2 * x + 1 - e.sx(), 2 * y + 1 - e.sy());
  };
  for (int64_t y = y0; y < y1; ++y) {
    uint32_t* row = t.pixels + y * t.width;
    for (int64_t x = x0; x < x1; ++x) {
      if (!inside(x, y)) continue;
      const bool edge =
          !(inside(x - 1, y) && inside(x + 1, y) && inside(x, y - 1) && inside(x, y + 1));
      const Paint& paint = edge ? pen : brush;
      if (paint.visible) row[x] = paint.color;
    }
  }
}

}  // namespace

void paintPie(const Target& t, int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t xs,
              int32_t ys, int32_t xe, int32_t ye, const Paint& pen, const Paint& brush) {
  const Ellipse e{left, top, right, bottom};
  const Sector sector = makeSector(e, xs, ys, xe, ye);
  if (sector.whole) {
    drawWhole(t, e, pen, brush);
  } else {
    drawSector(t, e, sector, pen, brush);
  }
}

void pie(uint32_t dc, int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t xs,
         int32_t ys, int32_t xe, int32_t ye) {
  const Context* c = contextOf(dc);
  if (!c) return;
  if (right < left) std::swap(left, right);
  if (bottom < top) std::swap(top, bottom);
  if (right == left || bottom == top || (!c->pen.visible && !c->brush.visible)) return;
  Op op;
  op.kind = OpKind::Pie;
  op.penOn = c->pen.visible;
  op.pen = c->pen.visible ? c->pen.color : 0;
  op.brushOn = c->brush.visible;
  op.brush = c->brush.visible ? c->brush.color : 0;
  const int32_t v[8] = {left, top, right, bottom, xs, ys, xe, ye};
  std::copy(v, v + 8, op.v);
  op.box = {left, top, right, bottom};
  submit(*c, op, nullptr);
}

}  // namespace display::raster
