// The platform's drawing objects: 32-bit pixel buffers, drawing contexts, pens, brushes and
// fonts, all named by 32-bit handles. Pixels hold colour values exactly as the library's
// colours (red in the low byte) with the top byte always 0, so a keyed copy is a plain
// comparison. A handle carries its kind in the top four bits, so window ids (which stay below
// 2^28) never collide with it; a deleted handle is never valid again until the serials wrap.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "raster/box.h"
#include "raster/record.h"

namespace display::platform {
struct Font;  // a built font with its glyph cache (platform/platform.h)
}  // namespace display::platform

namespace display::raster {

// Leaves the elements of a resize unset: a new bitmap's pixels are set by the flush that first
// needs them, most often by the whole fill every frame starts with, not by a zero fill first.
template <class T>
struct UnsetAllocator : std::allocator<T> {
  UnsetAllocator() = default;
  template <class U>
  explicit UnsetAllocator(const UnsetAllocator<U>& /*other*/) noexcept {}
  template <class U>
  void construct(U* p) noexcept {
    ::new (static_cast<void*>(p)) U;
  }
  template <class U, class... A>
  void construct(U* p, A&&... a) {
    ::new (static_cast<void*>(p)) U(std::forward<A>(a)...);
  }
};

// A pixel buffer: row-major, width x height colours. An off-screen bitmap's drawing is
// recorded and its pixels are current only after a flush (raster/record.h).
struct Pixels {
  int32_t width = 0;
  int32_t height = 0;
  std::vector<uint32_t, UnsetAllocator<uint32_t>> data;
  bool unset = false;  // the data is not set yet: the pixels are black, and a flush sets them
  Recording recording;
  Box whole() const { return {0, 0, width, height}; }
};

// A pen or a brush: a solid colour, or nothing at all (the null pen and brush).
struct Paint {
  bool visible = true;
  uint32_t color = 0;  // low 24 bits only
};

// A drawing context: what it paints into and what it paints with.
struct Context {
  std::shared_ptr<Pixels> bitmap;  // selected bitmap of an off-screen context
  uint32_t window = 0;             // for a window's context: the window (0: the reference one)
  bool isWindow = false;
  Paint pen{true, 0};  // a copy: deleting the pen leaves what it painted with
  Paint brush{true, 0xFFFFFF};
  std::shared_ptr<const platform::Font> font;  // nullptr: the default font
  uint32_t textColor = 0;
  uint32_t backgroundColor = 0xFFFFFF;
  bool transparentBackground = false;
  int32_t x = 0;  // current position
  int32_t y = 0;
};

// The pixels a context paints, the part of them an operation may change, and the window to
// tell afterwards (0 for an off-screen one).
struct Target {
  uint32_t* pixels = nullptr;
  int32_t width = 0;
  int32_t height = 0;
  uint32_t window = 0;
  Box clip;
};

// Largest bitmap handed out, in pixels (256 MiB); larger requests are refused.
inline constexpr int64_t kMaxBitmapPixels = int64_t{1} << 26;

uint32_t getDc(uint32_t window);  // the window's context; window 0 is the reference, no pixels
bool releaseDc(uint32_t window, uint32_t dc);  // true when dc is that window's own context
uint32_t createDc();                           // an off-screen context with no bitmap selected
uint32_t createBitmap(int32_t width, int32_t height);  // black pixels; 0 if refused
uint32_t createPen(uint32_t color);                    // solid one-pixel pen of the low 24 bits
uint32_t createBrush(uint32_t color);                  // solid brush of the low 24 bits
uint32_t nullPen();    // stock pen that paints nothing; never deleted
uint32_t nullBrush();  // stock brush that paints nothing; never deleted
uint32_t addFont(std::shared_ptr<const platform::Font> font);  // a handle for a built font
bool selectObject(uint32_t dc, uint32_t object);  // a bitmap, pen, brush or font into dc
// Deletes a context, bitmap, pen, brush or font; contexts that hold it keep using it.
// Window contexts and stock objects are refused.
bool deleteObject(uint32_t object);

Context* contextOf(uint32_t dc);                                // nullptr unless a live context
std::shared_ptr<const platform::Font> fontOf(uint32_t handle);  // nullptr unless a live font
// The context's current pixels, clipped to all of them (a bitmap's recording is flushed first);
// false when the context has no pixels. Whoever writes a bitmap's pixels through it calls
// willWrite before and written after (raster/record.h).
bool targetOf(const Context& c, Target& t);
Pixels* windowBuffer(uint32_t window);  // nullptr when the window has none
// Where an operation on the context goes: recorded on a bitmap, or drawn at once on a window's
// pixels and shown. Nothing happens when the context has no pixels.
void submit(const Context& c, Op& op, const char* text);
// Tells the window system that boxes of a window's pixels changed (none: nothing to show).
void painted(const Target& t, const Box* boxes, size_t count);

}  // namespace display::raster
