// Handle tables of the drawing objects, the window contexts and the window pixel buffers.
#include <unordered_map>
#include <vector>

#include "raster/canvas.h"
#include "raster/paint.h"
#include "raster/screen.h"

namespace display::raster {
namespace {

enum Kind : uint32_t { ContextKind = 1, BitmapKind = 2, PenKind = 3, BrushKind = 4, FontKind = 5 };
constexpr uint32_t kKindShift = 28;
constexpr uint32_t kSerialMask = (uint32_t{1} << kKindShift) - 1;

// A handle's top four bits give its kind and its low 28 bits its serial; handle 0 has kind 0,
// which no switch below accepts.
uint32_t kindOf(uint32_t handle) { return handle >> kKindShift; }
// A serial of 0 marks a stock object. add never hands one out, because serials start at 1 and wrap
// back to 1, so only the null pen and brush have one.
bool isStock(uint32_t handle) { return (handle & kSerialMask) == 0; }

// Objects of one kind. Serial 0 is kept for the stock object; serials wrap past live handles.
// The nodes of deleted objects are kept and reused, so that the pens and brushes every shape
// makes and deletes cost no heap allocation once a few exist.
template <class T>
struct Table {
  using Items = std::unordered_map<uint32_t, T>;
  // At most 64 extracted nodes are kept; an erase beyond that frees its node.
  static constexpr size_t kSpareNodes = 64;

  explicit Table(Kind k) : kind(k) { spare.reserve(kSpareNodes); }
  Kind kind;
  uint32_t next = 1;
  Items items;
  std::vector<typename Items::node_type> spare;

  // Tries serials from next onward and skips any that are still live after a wrap. For example,
  // with next at 2^28-1 the handle gets that serial and next becomes 1. A kept spare node is
  // reused instead of allocating a new one.
  uint32_t add(T value) {
    for (;;) {
      const uint32_t handle = (uint32_t{kind} << kKindShift) | next;
      next = next == kSerialMask ? 1 : next + 1;
      if (items.count(handle) != 0) continue;
      if (spare.empty()) {
        items.emplace(handle, std::move(value));
      } else {
        typename Items::node_type node = std::move(spare.back());
        spare.pop_back();
        // A spare node still carries its old key, so the key is rewritten before insertion; the
        // count check above ensures the handle is not already present.
        node.key() = handle;
        node.mapped() = std::move(value);
        items.insert(std::move(node));
      }
      return handle;
    }
  }
  // Returns false for an unknown handle. Resetting the value drops the table's share of a bitmap
  // or font, while any context that selected it keeps its own shared_ptr.
  bool erase(uint32_t handle) {
    typename Items::node_type node = items.extract(handle);
    if (node.empty()) return false;
    node.mapped() = T{};  // what the object held goes now
    if (spare.size() < kSpareNodes) spare.push_back(std::move(node));
    return true;
  }
  T* find(uint32_t handle) {
    auto it = items.find(handle);
    return it == items.end() ? nullptr : &it->second;
  }
};

struct Objects {
  Table<Context> contexts{ContextKind};
  Table<std::shared_ptr<Pixels>> bitmaps{BitmapKind};
  Table<Paint> pens{PenKind};
  Table<Paint> brushes{BrushKind};
  Table<std::shared_ptr<const platform::Font>> fonts{FontKind};
  std::unordered_map<uint32_t, uint32_t> windowContexts;  // window -> its context
  std::unordered_map<uint32_t, Pixels> windowBuffers;     // window -> its client pixels

  // The null pen and brush take serial 0 of their kinds, so add never reuses their handles and
  // deleteObject refuses them.
  Objects() {
    pens.items.emplace(uint32_t{PenKind} << kKindShift, Paint{false, 0});
    brushes.items.emplace(uint32_t{BrushKind} << kKindShift, Paint{false, 0});
  }
};

Objects& objects() {
  static Objects all;
  return all;
}

// Puts the object of `handle` into a context's slot when the table holds it.
template <class T>
bool selectFrom(Table<T>& table, uint32_t handle, T& slot) {
  // The value is copied into the slot: a pen or brush becomes a Paint copy, and a bitmap or font
  // gains another shared owner.
  T* found = table.find(handle);
  if (found) slot = *found;
  return found != nullptr;
}

// A fresh context paints with a black pen, a white brush and the default font.
Context newContext() { return Context{}; }

}  // namespace

// A window gets one context, made on first request and returned unchanged afterwards. Window 0
// gets one too, but windowBuffer gives it no pixels.
uint32_t getDc(uint32_t window) {
  Objects& all = objects();
  auto it = all.windowContexts.find(window);
  if (it != all.windowContexts.end()) return it->second;
  Context c = newContext();
  c.window = window;
  c.isWindow = true;
  const uint32_t dc = all.contexts.add(std::move(c));
  all.windowContexts.emplace(window, dc);
  return dc;
}

// Nothing is released here. The context stays in the table for the next getDc, so this only checks
// that dc belongs to window.
bool releaseDc(uint32_t window, uint32_t dc) {
  auto it = objects().windowContexts.find(window);
  return it != objects().windowContexts.end() && it->second == dc;
}

uint32_t createDc() { return objects().contexts.add(newContext()); }

uint32_t createBitmap(int32_t width, int32_t height) {
  if (width < 0 || height < 0) return 0;
  // The product is taken in 64 bits: 65536 x 65536 gives 2^32, which is refused instead of
  // wrapping. Handle 0 belongs to no table.
  if (int64_t{width} * height > kMaxBitmapPixels) return 0;
  auto pixels = std::make_shared<Pixels>();
  pixels->width = width;
  pixels->height = height;
  pixels->data.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
  // The data is left unset rather than zeroed, and written is then called as canvas.h asks of
  // whoever changes a bitmap's pixels.
  pixels->unset = true;
  written(*pixels);
  return objects().bitmaps.add(std::move(pixels));
}

// The colour is cut to its low 24 bits so that pixels keep a top byte of 0.
uint32_t createPen(uint32_t color) { return objects().pens.add(Paint{true, color & 0xFFFFFF}); }

uint32_t createBrush(uint32_t color) {
  return objects().brushes.add(Paint{true, color & 0xFFFFFF});
}

uint32_t nullPen() { return uint32_t{PenKind} << kKindShift; }
uint32_t nullBrush() { return uint32_t{BrushKind} << kKindShift; }

uint32_t addFont(std::shared_ptr<const platform::Font> font) {
  // A null font gets handle 0, which no table holds.
  return font ? objects().fonts.add(std::move(font)) : 0;
}

bool selectObject(uint32_t dc, uint32_t object) {
  Objects& all = objects();
  Context* c = all.contexts.find(dc);
  if (!c) return false;
  switch (kindOf(object)) {
    case BitmapKind:
      // A bitmap cannot be selected into a window's context. Stock handles pass through like any
      // other, so the null pen and brush can be selected; a context handle falls to default and is
      // refused.
      return !c->isWindow && selectFrom(all.bitmaps, object, c->bitmap);
    case PenKind:
      return selectFrom(all.pens, object, c->pen);
    case BrushKind:
      return selectFrom(all.brushes, object, c->brush);
    case FontKind:
      return selectFrom(all.fonts, object, c->font);
    default:
      return false;
  }
}

bool deleteObject(uint32_t object) {
  Objects& all = objects();
  // Stock handles of every kind are refused before the kind is examined.
  if (isStock(object)) return false;
  switch (kindOf(object)) {
    case ContextKind:
      // A window's context is kept, because getDc keeps returning its handle.
      if (const Context* c = all.contexts.find(object); c && c->isWindow) return false;
      return all.contexts.erase(object);
    case BitmapKind:
      return all.bitmaps.erase(object);
    case PenKind:
      return all.pens.erase(object);
    case BrushKind:
      return all.brushes.erase(object);
    case FontKind:
      return all.fonts.erase(object);
    default:
      return false;
  }
}

Context* contextOf(uint32_t dc) { return objects().contexts.find(dc); }

std::shared_ptr<const platform::Font> fontOf(uint32_t handle) {
  auto* f = objects().fonts.find(handle);
  return f ? *f : nullptr;
}

Pixels* windowBuffer(uint32_t window) {
  auto it = objects().windowBuffers.find(window);
  // Window 0 never yields a buffer, even if a lookup for it were to succeed.
  return window != 0 && it != objects().windowBuffers.end() ? &it->second : nullptr;
}

bool targetOf(const Context& c, Target& t) {
  Pixels* p = c.isWindow ? windowBuffer(c.window) : c.bitmap.get();
  if (!p || p->data.empty()) return false;
  // Only a bitmap needs flushing here: a window's pixels are drawn at once by submit and are
  // therefore already current.
  if (!c.isWindow) flush(*p);
  t = Target{p->data.data(), p->width, p->height, c.isWindow ? c.window : 0, p->whole()};
  return true;
}

void submit(const Context& c, Op& op, const char* text) {
  Pixels* p = c.isWindow ? windowBuffer(c.window) : c.bitmap.get();
  if (!p || p->data.empty()) return;
  // The box is clipped to the pixels first, so an operation lying wholly off them is neither
  // recorded nor drawn.
  op.box = op.box.cut(p->whole());
  if (op.box.empty()) return;  // paints nothing
  if (!c.isWindow) {
    record(*p, op, text);
    return;
  }
  // A window's pixels are drawn at once; they no longer hold only the last copy shown.
  p->recording.shownVersion = 0;
  const Target t{p->data.data(), p->width, p->height, c.window, p->whole()};
  paintOp(t, op, text);
  painted(t, &op.box, 1);
}

void painted(const Target& t, const Box* boxes, size_t count) {
  if (t.window != 0 && onWindowPainted) onWindowPainted(t.window, boxes, count);
}

void setWindowPixels(uint32_t window, int32_t width, int32_t height) {
  if (window == 0) return;
  Pixels& p = objects().windowBuffers[window];
  // Negative sizes become 0. The buffer is refilled with 0 (black) on every call, resize or not.
  p.width = width > 0 ? width : 0;
  p.height = height > 0 ? height : 0;
  p.data.assign(static_cast<size_t>(p.width) * static_cast<size_t>(p.height), 0);
  p.recording.shownVersion = 0;
}

// The returned pointer may change after the next setWindowPixels, which reassigns the vector, and
// the buffer is gone after dropWindowPixels.
const uint32_t* windowPixels(uint32_t window, int32_t& width, int32_t& height) {
  auto it = objects().windowBuffers.find(window);
  if (it == objects().windowBuffers.end()) {
    width = height = 0;
    return nullptr;
  }
  width = it->second.width;
  height = it->second.height;
  return it->second.data.data();
}

// Only the pixels go; the window's context stays, and submit and targetOf then do nothing for it.
void dropWindowPixels(uint32_t window) { objects().windowBuffers.erase(window); }

}  // namespace display::raster
