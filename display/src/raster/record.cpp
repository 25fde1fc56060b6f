// Recording, comparing and flushing the drawing of off-screen bitmaps.
#include "raster/record.h"

#include <algorithm>
#include <cstring>

#include "raster/canvas.h"
#include "raster/paint.h"

namespace display::raster {
namespace {

// The operations looked ahead to find where two lists agree again after a difference.
constexpr size_t kLookAhead = 64;
// Damage in more boxes than this is painted as the box around them all.
constexpr size_t kMaxBoxes = 16;

uint64_t versions = 0;

// A list longer than this is painted at once, so a bitmap drawn on and never read (nor filled
// whole) keeps a bounded list.
constexpr size_t kMaxPending = size_t{1} << 16;

// Bitmaps whose pending list copies from other bitmaps; a few at most. Never destroyed: bitmaps
// still alive at exit (in the object table, a static of its own) unregister from it as they go.
std::vector<Pixels*>& readers() {
  static std::vector<Pixels*>& all = *new std::vector<Pixels*>;
  return all;
}

void unregister(Recording& r) {
  if (!r.readsOthers) return;
  r.readsOthers = false;
  auto& all = readers();
  all.erase(
      std::remove_if(all.begin(), all.end(), [&r](const Pixels* p) { return &p->recording == &r; }),
      all.end());
}

// A bitmap about to change: whatever recorded a copy from it draws first, from its pixels as
// they are now.
void beforeChange(Pixels& p) {
  auto& all = readers();
  for (size_t i = 0; i < all.size();) {
    Pixels* r = all[i];
    const auto& ops = r->recording.pending.ops;
    const bool reads = r != &p && std::any_of(ops.begin(), ops.end(),
                                              [&p](const Op& op) { return op.source.get() == &p; });
    if (reads) {
      flush(*r);  // removes it from the list
    } else {
      ++i;
    }
  }
}

uint64_t mix(uint64_t h, uint64_t v) {
  h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
  return h * 0xFF51AFD7ED558CCDull;
}

// Adds b to the damage: boxes that meet are joined, so none is painted twice; past kMaxBoxes
// boxes, all are joined into one.
void addDamage(std::vector<Box>& damage, Box b) {
  if (b.empty()) return;
  if (damage.size() == kMaxBoxes) {
    for (const Box& d : damage) b = b.join(d);
    damage.clear();
  }
  for (size_t i = 0; i < damage.size();) {
    if (damage[i].meets(b)) {
      b = b.join(damage[i]);
      damage[i] = damage.back();
      damage.pop_back();
      i = 0;
    } else {
      ++i;
    }
  }
  damage.push_back(b);
}

// The boxes of the operations of a and b that an order-keeping matching of equal operations
// leaves unmatched; everywhere else both lists paint the same operations in the same order.
void diff(const OpList& a, const OpList& b, std::vector<Box>& damage) {
  const std::vector<Op>& x = a.ops;
  const std::vector<Op>& y = b.ops;
  const auto same = [&](size_t i, size_t j) {
    return sameOp(x[i], a.text.data(), y[j], b.text.data());
  };
  size_t i = 0;
  size_t j = 0;
  while (i < x.size() && j < y.size()) {
    if (same(i, j)) {
      ++i;
      ++j;
      continue;
    }
    bool found = false;
    for (size_t k = 1; k <= kLookAhead && !found; ++k) {
      if (i + k < x.size() && same(i + k, j)) {
        for (; k > 0; --k) addDamage(damage, x[i++].box);  // left out of b
        found = true;
      } else if (j + k < y.size() && same(i, j + k)) {
        for (; k > 0; --k) addDamage(damage, y[j++].box);  // new in b
        found = true;
      }
    }
    if (!found) {
      addDamage(damage, x[i++].box);
      addDamage(damage, y[j++].box);
    }
  }
  for (; i < x.size(); ++i) addDamage(damage, x[i].box);
  for (; j < y.size(); ++j) addDamage(damage, y[j].box);
}

// Whether op fills all of p opaquely: p's pixels then depend on what follows it alone.
bool fillsWhole(const Op& op, const Pixels& p) {
  return op.kind == OpKind::Fill && op.box == p.whole();
}

bool startsWhole(const OpList& list, const Pixels& p) {
  return !list.ops.empty() && fillsWhole(list.ops.front(), p);
}

}  // namespace

Recording::~Recording() { unregister(*this); }

uint64_t newVersion() { return ++versions; }

void hashOp(Op& op, const char* text) {
  uint64_t h = mix(static_cast<uint64_t>(op.kind), static_cast<uint64_t>(op.mode));
  h = mix(h, (uint64_t{op.penOn} << 2) | (uint64_t{op.brushOn} << 1) | uint64_t{op.transparent});
  for (int32_t v : op.v) h = mix(h, static_cast<uint32_t>(v));
  h = mix(h, (uint64_t{op.pen} << 32) | op.brush);
  h = mix(h, (uint64_t{op.background} << 32) | op.key);
  h = mix(h, reinterpret_cast<uintptr_t>(op.font.get()));
  h = mix(h, reinterpret_cast<uintptr_t>(op.source.get()));
  h = mix(h, op.sourceVersion);
  for (uint32_t i = 0; i < op.length; ++i) h = mix(h, static_cast<uint8_t>(text[i]));
  op.hash = h;
}

bool sameOp(const Op& a, const char* ta, const Op& b, const char* tb) {
  return a.hash == b.hash && a.kind == b.kind && a.mode == b.mode && a.penOn == b.penOn &&
         a.brushOn == b.brushOn && a.transparent == b.transparent &&
         std::equal(a.v, a.v + 8, b.v) && a.pen == b.pen && a.brush == b.brush &&
         a.background == b.background && a.key == b.key && a.font == b.font &&
         a.source == b.source && a.sourceVersion == b.sourceVersion && a.length == b.length &&
         (a.length == 0 || std::memcmp(ta + a.text, tb + b.text, a.length) == 0);
}

void record(Pixels& p, Op& op, const char* text) {
  Recording& r = p.recording;
  if (r.pending.ops.size() >= kMaxPending) flush(p);
  if (r.pending.ops.empty()) beforeChange(p);
  // An opaque fill of everything hides what was recorded before it: frames drawn and never
  // read do not pile up.
  if (fillsWhole(op, p)) r.pending.clear();
  std::vector<char>& bytes = r.pending.text;
  op.text = static_cast<uint32_t>(bytes.size());
  if (op.length > 0) bytes.insert(bytes.end(), text, text + op.length);
  hashOp(op, bytes.data() + op.text);
  if (op.source && !r.readsOthers) {
    r.readsOthers = true;
    readers().push_back(&p);
  }
  r.pending.boxes.push_back(op.box);
  r.pending.ops.push_back(std::move(op));
}

bool beginFlush(Pixels& p) {
  Recording& r = p.recording;
  std::vector<Box>& damage = r.damage;
  damage.clear();
  const bool whole = startsWhole(r.pending, p);
  // New pixels are black; a list that starts by filling them all sets them itself.
  if (p.unset && !whole) std::fill(p.data.begin(), p.data.end(), 0u);
  p.unset = false;
  if (r.pending.ops.empty()) return false;
  unregister(r);
  damage.reserve(kMaxBoxes);  // once: the damage and the log never hold more
  r.log.reserve(kMaxLog);
  if (r.valid && whole) {
    diff(r.done, r.pending, damage);
  } else {
    damage.push_back(p.whole());
  }
  return damage.size() == 1 && damage.front() == p.whole();
}

void paintRecorded(Pixels& p, const Box& b) {
  const Recording& r = p.recording;
  Target t{p.data.data(), p.width, p.height, 0, b};
  const char* text = r.pending.text.data();
  const std::vector<Box>& boxes = r.pending.boxes;
  for (size_t i = 0; i < boxes.size(); ++i) {
    if (boxes[i].meets(b)) paintOp(t, r.pending.ops[i], text);
  }
}

void endFlush(Pixels& p) {
  Recording& r = p.recording;
  const std::vector<Box>& damage = r.damage;
  if (r.pending.ops.empty()) return;
  if (!damage.empty()) {
    r.version = newVersion();
    if (r.logAll || r.log.size() + damage.size() > kMaxLog) {
      r.log.clear();
      r.logAll = true;
    } else {
      r.log.insert(r.log.end(), damage.begin(), damage.end());
    }
  }
  r.valid = startsWhole(r.pending, p);
  std::swap(r.done, r.pending);
  r.pending.clear();
  // Both lists grow to the longest frame at once, so a frame allocates only when it is longer
  // than every frame before.
  r.pending.ops.reserve(r.done.ops.capacity());
  r.pending.text.reserve(r.done.text.capacity());
  r.pending.boxes.reserve(r.done.boxes.capacity());
}

int64_t bandRows(int32_t width) {
  return std::max<int64_t>(1, kBandBytes / (std::max<int64_t>(width, 1) * 4));
}

Box band(const Box& b, int64_t y, int64_t rows) {
  return Box{b.x0, static_cast<int32_t>(y), b.x1,
             static_cast<int32_t>(std::min<int64_t>(y + rows, b.y1))};
}

void paintDamage(Pixels& p) {
  const int64_t rows = bandRows(p.width);
  for (const Box& b : p.recording.damage) {
    for (int64_t y = b.y0; y < b.y1; y += rows) paintRecorded(p, band(b, y, rows));
  }
}

void flush(Pixels& p) {
  beginFlush(p);
  paintDamage(p);
  endFlush(p);
}

void willWrite(Pixels& p) {
  flush(p);
  beforeChange(p);
}

void written(Pixels& p) {
  Recording& r = p.recording;
  r.valid = false;
  r.version = newVersion();
  r.log.clear();
  r.logAll = true;
}

void paintOp(const Target& t, const Op& op, const char* text) {
  const int32_t* v = op.v;
  switch (op.kind) {
    case OpKind::Fill:
      paintFill(t, v[0], v[1], v[2], v[3], op.brush);
      return;
    case OpKind::Line:
      paintLine(t, v[0], v[1], v[2], v[3], op.pen);
      return;
    case OpKind::Pie:
      paintPie(t, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], Paint{op.penOn, op.pen},
               Paint{op.brushOn, op.brush});
      return;
    case OpKind::Text:
      paintText(t, *op.font, v[0], v[1], text + op.text, op.length, op.brush, op.background,
                op.transparent);
      return;
    case OpKind::Copy: {
      const Pixels& s = *op.source;
      const Target ts{const_cast<uint32_t*>(s.data.data()), s.width, s.height, 0, s.whole()};
      paintCopy(t, v[0], v[1], v[2], v[3], ts, v[4], v[5], v[6], v[7], op.mode, op.key);
      return;
    }
  }
}

}  // namespace display::raster
