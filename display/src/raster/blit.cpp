// Keyed, plain and blended copies between contexts, scaled by nearest pixel centres.
#include "raster/blit.h"

#include <algorithm>
#include <vector>

#include "raster/canvas.h"
#include "raster/paint.h"
#include "raster/raster.h"
#include "raster/screen.h"
#include "raster/second_thread.h"
#include "raster/stream.h"

namespace display::raster {
namespace {

// Source coordinate of destination offset i when n source pixels stretch over m.
int64_t sample(int64_t start, int64_t i, int64_t n, int64_t m) {
  return start + static_cast<int64_t>((static_cast<__int128>(2 * i + 1) * n) / (2 * m));
}

// Buffers kept between copies, so a copy allocates only when it is larger than any before.
// Per thread: a frame's bands may be painted by two.
std::vector<uint32_t>& snapshotBuffer() {
  thread_local std::vector<uint32_t> pixels;
  return pixels;
}
std::vector<int64_t>& columnBuffer() {
  thread_local std::vector<int64_t> columns;
  return columns;
}

// Visits every destination pixel of the rectangle that lies on the destination and whose
// source pixel lies on the source, and lets mix(dest, source) set it. An unscaled copy hands
// whole rows to run(dest, source, n) instead (a frame shown is one such copy).
template <class Mix, class Run>
void copy(const Target& td, int32_t xd, int32_t yd, int32_t wd, int32_t hd, const Target& ts,
          int32_t xs, int32_t ys, int32_t ws, int32_t hs, Mix mix, Run run) {
  if (wd <= 0 || hd <= 0 || ws <= 0 || hs <= 0) return;
  int64_t i0 = std::max<int64_t>(0, int64_t{td.clip.x0} - xd);
  int64_t i1 = std::min<int64_t>(wd, int64_t{td.clip.x1} - xd);
  int64_t j0 = std::max<int64_t>(0, int64_t{td.clip.y0} - yd);
  int64_t j1 = std::min<int64_t>(hd, int64_t{td.clip.y1} - yd);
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
}

// A row of a keyed copy goes in chunks of a fixed length on unaliased pointers: a loop GCC
// vectorises at -O2 (compare and select), where a search for the key goes pixel by pixel.
constexpr size_t kChunk = kStreamChunk;
void keyedChunk(uint32_t* __restrict d, const uint32_t* __restrict s, uint32_t key) {
  for (size_t i = 0; i < kChunk; ++i) d[i] = s[i] == key ? d[i] : s[i];
}
}  // namespace

void paintCopy(const Target& td, int32_t xd, int32_t yd, int32_t wd, int32_t hd, const Target& ts,
               int32_t xs, int32_t ys, int32_t ws, int32_t hs, CopyMode mode, uint32_t key) {
  switch (mode) {
    case CopyMode::Keyed:
      copy(
          td, xd, yd, wd, hd, ts, xs, ys, ws, hs,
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
      return;
    case CopyMode::KeyedBlend: {
      const uint32_t colour = key & 0xFFFFFF;
      const uint32_t opacity = key >> 24;
      const auto mix = [colour, opacity](uint32_t& d, uint32_t s) {
        if (s != colour) d = blendPixel(s, d, opacity);
      };
      copy(td, xd, yd, wd, hd, ts, xs, ys, ws, hs, mix,
           [mix](uint32_t* d, const uint32_t* s, size_t n) {
             for (size_t i = 0; i < n; ++i) mix(d[i], s[i]);
           });
      return;
    }
  }
}

namespace {

// Whether window buffer w holds exactly what copy op put there, from the bitmap version it
// copied, so that the same copy now needs only the boxes the bitmap changed since.
bool sameShow(const Recording& w, const Op& op, const Recording& source) {
  const Op& last = w.shownCopy;
  return w.shownVersion != 0 && w.shownVersion == source.logFrom && !source.logAll &&
         last.mode == op.mode && last.key == op.key && std::equal(op.v, op.v + 8, last.v) &&
         op.v[2] == op.v[6] && op.v[3] == op.v[7];
}

// Box b of a source moved by (dx, dy) onto the window, in 64 bits: the copy's offsets are the
// caller's and may be anything.
Box movedOnto(const Box& b, int64_t dx, int64_t dy, const Pixels& window) {
  return boxWithin(b.x0 + dx, b.y0 + dy, b.x1 + dx, b.y1 + dy, window.width, window.height);
}

// One box of the source repainted and copied unscaled onto the window, where it lands inside
// `target`, goes band by band: each band is painted, copied and handed to the window system
// while it is still in the cache, instead of three passes over memory (a 2500-pixel frame is
// 25 MB). A large box is split between two threads, each taking the bands of half its rows: the
// work waits on memory, which one core alone cannot keep busy.
// `take`: the window system takes each band (onWindowRowsBegin said so).
void showInBands(Pixels& window, uint32_t id, const Op& op, Pixels& source, const Box& area,
                 const Box& target, bool take) {
  const bool large = int64_t{area.x1 - area.x0} * (area.y1 - area.y0) >= kStreamPixels;
  const Target ts{source.data.data(), source.width, source.height, 0, source.whole()};
  const int64_t dx = int64_t{op.v[0]} - op.v[4];
  const int64_t dy = int64_t{op.v[1]} - op.v[5];
  const int64_t rows = bandRows(area.x1 - area.x0);
  const auto at = [](Pixels& p, int64_t x, int64_t y) { return p.data.data() + y * p.width + x; };
  const auto run = [&](int64_t first, int64_t end) {
    Target td{window.data.data(), window.width, window.height, id, window.whole()};
    for (int64_t y = first; y < end; y += rows) {
      const Box b = band(area, y, rows);
      paintRecorded(source, b);
      td.clip = movedOnto(b, dx, dy, window).cut(target);
      if (td.clip.empty()) continue;
      const Box& c = td.clip;
      const auto n = static_cast<size_t>(c.x1 - c.x0);
      const uint32_t* from = at(source, c.x0 - dx, c.y0 - dy);
      bool asIs = op.mode == CopyMode::Keyed;
      for (int64_t row = 0; asIs && row < c.y1 - c.y0; ++row) {
        asIs = !holds(from + row * source.width, n, op.key);
      }
      if (asIs) {
        // The window's rows become the band's (a large box's stored past the cache), and the
        // window system takes them from the band, still in the cache.
        for (int64_t row = 0; row < c.y1 - c.y0; ++row) {
          uint32_t* to = at(window, c.x0, c.y0 + row);
          if (large) {
            streamCopy(to, from + row * source.width, n);
          } else {
            std::copy_n(from + row * source.width, n, to);
          }
        }
        if (large) endStream();
        if (take) onWindowRows(id, c, from, source.width);
        continue;
      }
      paintCopy(td, op.v[0], op.v[1], op.v[2], op.v[3], ts, op.v[4], op.v[5], op.v[6], op.v[7],
                op.mode, op.key);
      if (take) onWindowRows(id, c, at(window, c.x0, c.y0), window.width);
    }
  };
  const int64_t bands = (int64_t{area.y1} - area.y0 + rows - 1) / rows;
  const int64_t middle = std::min<int64_t>(area.y0 + bands / 2 * rows, area.y1);
  if (large && bands >= 2) {
    inTwo(area.y0, middle, area.y1, run);
  } else {
    run(area.y0, area.y1);
  }
}

// A bitmap copied onto a window, its recording flushed first: where the window shows the same
// copy of an earlier version of that bitmap, only the boxes changed since are copied and shown.
// When the copy is unscaled and the flush repaints all the window lacks (the whole bitmap, or
// what changed since the window's last copy), each box it repaints goes band by band straight
// onto the window.
void showCopy(Pixels& window, uint32_t id, Op& op, Pixels& source) {
  Target td{window.data.data(), window.width, window.height, id, window.whole()};
  Target ts{source.data.data(), source.width, source.height, 0, source.whole()};
  Recording& w = window.recording;
  Recording& s = source.recording;
  std::vector<Box>& boxes = w.damage;
  boxes.clear();
  boxes.reserve(kMaxLog);  // once: the log never holds more
  const Box all = op.box.cut(window.whole());
  const int64_t dx = int64_t{op.v[0]} - op.v[4];
  const int64_t dy = int64_t{op.v[1]} - op.v[5];
  const bool unscaled = op.v[2] == op.v[6] && op.v[3] == op.v[7];
  // The window lacks only what this flush changes when it shows the last version copied.
  const bool inStep = sameShow(w, op, s) && s.log.empty();
  const bool whole = beginFlush(source);
  const std::vector<Box>& damage = s.damage;
  if (unscaled && (whole || inStep)) {
    // The damage boxes never meet, nor do the window boxes they land on.
    const bool take = onWindowRowsBegin != nullptr && onWindowRowsBegin(id);
    for (const Box& area : damage) {
      const Box target = whole ? all : movedOnto(area, dx, dy, window).cut(all);
      showInBands(window, id, op, source, area, target, take);
      if (!target.empty()) boxes.push_back(target);
    }
    endFlush(source);
  } else {
    paintDamage(source);
    endFlush(source);
    if (sameShow(w, op, s)) {
      for (const Box& b : s.log) {
        const Box moved = movedOnto(b, dx, dy, window).cut(all);
        if (!moved.empty()) boxes.push_back(moved);
      }
    } else if (!all.empty()) {
      boxes.push_back(all);
    }
    for (const Box& b : boxes) {
      td.clip = b;
      paintCopy(td, op.v[0], op.v[1], op.v[2], op.v[3], ts, op.v[4], op.v[5], op.v[6], op.v[7],
                op.mode, op.key);
    }
  }
  w.shownVersion = s.version;
  w.shownCopy = op;
  w.shownCopy.source = nullptr;
  s.log.clear();
  s.logAll = false;
  s.logFrom = s.version;
  td.clip = window.whole();
  painted(td, boxes.data(), boxes.size());
}

// A copy between two contexts: recorded when it goes onto a bitmap from another bitmap, else
// done at once (a copy within one bitmap, or from a window's pixels, which keep no versions).
void submitCopy(uint32_t dd, uint32_t sd, Op& op) {
  const Context* d = contextOf(dd);
  const Context* s = contextOf(sd);
  if (!d || !s) return;
  const int32_t xd = op.v[0], yd = op.v[1], wd = op.v[2], hd = op.v[3];
  if (wd <= 0 || hd <= 0 || op.v[6] <= 0 || op.v[7] <= 0) return;
  op.kind = OpKind::Copy;
  op.box = boxWithin(xd, yd, int64_t{xd} + wd, int64_t{yd} + hd, INT32_MAX, INT32_MAX);
  Pixels* source = s->isWindow ? nullptr : s->bitmap.get();
  if (source != nullptr && !source->data.empty()) {
    if (d->isWindow) {
      Pixels* window = d->window != 0 ? windowBuffer(d->window) : nullptr;
      if (window != nullptr && !window->data.empty()) {
        showCopy(*window, d->window, op, *source);
      } else {
        flush(*source);
      }
      return;
    }
    flush(*source);
    if (d->bitmap.get() != source) {
      op.source = s->bitmap;
      op.sourceVersion = source->recording.version;
      submit(*d, op, nullptr);
      return;
    }
  }
  Target td, ts;
  if (!targetOf(*d, td) || !targetOf(*s, ts)) return;
  if (!d->isWindow) willWrite(*d->bitmap);
  paintCopy(td, xd, yd, wd, hd, ts, op.v[4], op.v[5], op.v[6], op.v[7], op.mode, op.key);
  if (!d->isWindow) {
    written(*d->bitmap);
    return;
  }
  if (Pixels* window = windowBuffer(d->window)) window->recording.shownVersion = 0;
  const Box b = op.box.cut(td.clip);
  painted(td, &b, 1);
}

Op copyOp(int32_t xd, int32_t yd, int32_t wd, int32_t hd, int32_t xs, int32_t ys, int32_t ws,
          int32_t hs, CopyMode mode, uint32_t key) {
  Op op;
  op.mode = mode;
  op.key = key;
  const int32_t v[8] = {xd, yd, wd, hd, xs, ys, ws, hs};
  std::copy(v, v + 8, op.v);
  return op;
}

}  // namespace

void keyedCopy(uint32_t dd, int32_t xd, int32_t yd, int32_t wd, int32_t hd, uint32_t sd, int32_t xs,
               int32_t ys, int32_t ws, int32_t hs, uint32_t key) {
  Op op = copyOp(xd, yd, wd, hd, xs, ys, ws, hs, CopyMode::Keyed, key & 0xFFFFFF);
  submitCopy(dd, sd, op);
}

void keyedBlendCopy(uint32_t dd, int32_t xd, int32_t yd, int32_t wd, int32_t hd, uint32_t sd,
                    int32_t xs, int32_t ys, int32_t ws, int32_t hs, uint32_t key, uint8_t opacity) {
  Op op = copyOp(xd, yd, wd, hd, xs, ys, ws, hs, CopyMode::KeyedBlend,
                 (key & 0xFFFFFF) | (uint32_t{opacity} << 24));
  submitCopy(dd, sd, op);
}

}  // namespace display::raster
