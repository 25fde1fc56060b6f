// Drawing on off-screen bitmaps is recorded, and rasterized only when the bitmap's pixels are
// needed (a copy from it, a pixel read). The operations of a flush are compared with those of
// the flush before: only the pixels inside the boxes of the operations that differ are painted
// again, the rest keep their values. A pixel's value depends only on the operations that touch
// it, in order, so when a list starts by filling the whole bitmap opaquely, equal operations in
// equal order leave equal pixels; any other list, or a write that was not recorded, makes the
// next flush paint everything, exactly as drawing at once would.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "raster/box.h"

namespace display::platform {
struct Font;
}  // namespace display::platform

namespace display::raster {

struct Pixels;

// Boxes a bitmap's log keeps for its reader before it stands for everything.
inline constexpr size_t kMaxLog = 64;

enum class OpKind : uint8_t { Fill, Line, Pie, Text, Copy };
enum class CopyMode : uint8_t { Keyed, KeyedBlend };

// One drawing operation with everything its pixels depend on.
struct Op {
  OpKind kind = OpKind::Fill;
  CopyMode mode = CopyMode::Keyed;
  bool penOn = false;
  bool brushOn = false;
  bool transparent = false;
  int32_t v[8] = {};  // geometry, in the order of the operation's arguments
  uint32_t pen = 0;
  uint32_t brush = 0;  // also the text colour
  uint32_t background = 0;
  uint32_t key = 0;  // colour key, opacity of a blend, or both (opacity in the top byte)
  std::shared_ptr<const platform::Font> font;
  std::shared_ptr<Pixels> source;
  uint64_t sourceVersion = 0;
  uint32_t text = 0;  // its bytes in the list's text
  uint32_t length = 0;
  Box box;  // every pixel it can write, on the bitmap
  uint64_t hash = 0;
};

// The operations of one flush, their text bytes kept beside them, and their boxes in a row of
// their own: a band's painting looks through all boxes and touches only the operations it meets.
struct OpList {
  std::vector<Op> ops;
  std::vector<char> text;
  std::vector<Box> boxes;  // boxes[i] == ops[i].box
  void clear() {
    ops.clear();
    text.clear();
    boxes.clear();
  }
};

// The recording state of a bitmap (unused for window buffers, which draw at once).
struct Recording {
  OpList pending;            // recorded since the last flush
  OpList done;               // the list last flushed
  bool valid = false;        // the pixels are exactly `done` drawn from scratch
  bool readsOthers = false;  // `pending` copies from other bitmaps
  uint64_t version = 0;      // unique across all bitmaps; new at every change of the pixels
  // Boxes changed since version `logFrom`, for the one reader that copies only those.
  std::vector<Box> log;
  bool logAll = true;  // everything changed since then
  uint64_t logFrom = 0;
  std::vector<Box> damage;  // scratch of a flush, kept for its capacity
  // For a window buffer: the last copy that filled it, so an equal copy takes only changes.
  uint64_t shownVersion = 0;  // 0: the buffer holds something else
  Op shownCopy;

  Recording() = default;
  Recording(const Recording&) = delete;
  Recording& operator=(const Recording&) = delete;
  ~Recording();
};

uint64_t newVersion();  // a version no bitmap had before
// Records op on p (text: its n = op.length bytes, copied), flushing first whatever reads p.
void record(Pixels& p, Op& op, const char* text);
void flush(Pixels& p);  // draws what p recorded; its pixels are then current
// A flush in steps, for a reader that takes the pixels band by band while they are still in
// the cache: beginFlush finds what to paint and says whether that is all of p; paintRecorded
// paints the list over a box of it, paintDamage over all of it; endFlush ends the flush once
// everything is painted. Nothing else may touch p in between.
bool beginFlush(Pixels& p);
void paintRecorded(Pixels& p, const Box& b);
void paintDamage(Pixels& p);
void endFlush(Pixels& p);
// A flush paints every operation over a band of rows of about kBandBytes before the next band,
// so the band stays in the cache while the whole list goes over it: a 2500-pixel frame is
// 25 MB, and text or stones painted after a whole fill would otherwise wait on memory.
inline constexpr int64_t kBandBytes = int64_t{256} * 1024;
int64_t bandRows(int32_t width);                  // rows of a band on a bitmap this wide, >= 1
Box band(const Box& b, int64_t y, int64_t rows);  // rows y..y+rows-1 of b, cut to b
void willWrite(Pixels& p);  // before writing p's pixels directly: its drawing and its readers done
void written(Pixels& p);    // p's pixels were written directly: its list is no longer theirs
bool sameOp(const Op& a, const char* ta, const Op& b, const char* tb);
void hashOp(Op& op, const char* text);  // sets op.hash

}  // namespace display::raster
