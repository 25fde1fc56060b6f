// Handle tables of the drawing objects, the window contexts and the window pixel buffers.
#include <unordered_map>
#include <vector>

#include "raster/canvas.h"
#include "raster/screen.h"

namespace display::platform {
namespace {

enum Kind : uint32_t { KCONTEXT = 1, KBITMAP = 2, KPEN = 3, KBRUSH = 4, KFONT = 5 };
constexpr uint32_t KINDSHIFT = 28;
constexpr uint32_t SERIALMASK = (uint32_t{1} << KINDSHIFT) - 1;

uint32_t kind_of(uint32_t handle) { return handle >> KINDSHIFT; }
bool is_stock(uint32_t handle) { return (handle & SERIALMASK) == 0; }

// Objects of one kind. Serial 0 is kept for the stock object; serials wrap past live handles.
// The nodes of deleted objects are kept and reused, so that the pens and brushes every shape
// makes and deletes cost no heap allocation once a few exist.
template <class T>
struct Table {
  using Items = std::unordered_map<uint32_t, T>;
  static constexpr size_t kSpareNodes = 64;

  explicit Table(Kind k) : kind(k) { spare.reserve(kSpareNodes); }
  Kind kind;
  uint32_t next = 1;
  Items items;
  std::vector<typename Items::node_type> spare;

  uint32_t add(T value) {
    for (;;) {
      const uint32_t handle = (uint32_t{kind} << KINDSHIFT) | next;
      next = next == SERIALMASK ? 1 : next + 1;
      if (items.count(handle) != 0) continue;
      if (spare.empty()) {
        items.emplace(handle, std::move(value));
      } else {
        typename Items::node_type node = std::move(spare.back());
        spare.pop_back();
        node.key() = handle;
        node.mapped() = std::move(value);
        items.insert(std::move(node));
      }
      return handle;
    }
  }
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
  Table<Context> contexts{KCONTEXT};
  Table<std::shared_ptr<Pixels>> bitmaps{KBITMAP};
  Table<Paint> pens{KPEN};
  Table<Paint> brushes{KBRUSH};
  Table<std::shared_ptr<const Font>> fonts{KFONT};
  std::unordered_map<uint32_t, uint32_t> window_contexts;  // window -> its context
  std::unordered_map<uint32_t, Pixels> window_buffers;     // window -> its client pixels

  Objects() {
    pens.items.emplace(uint32_t{KPEN} << KINDSHIFT, Paint{false, 0});
    brushes.items.emplace(uint32_t{KBRUSH} << KINDSHIFT, Paint{false, 0});
  }
};

Objects& objects() {
  static Objects all;
  return all;
}

// Puts the object of `handle` into a context's slot when the table holds it.
template <class T>
bool select_from(Table<T>& table, uint32_t handle, T& slot) {
  T* found = table.find(handle);
  if (found) slot = *found;
  return found != nullptr;
}

// A fresh context paints with a black pen, a white brush and the default font.
Context new_context() { return Context{}; }

}  // namespace

uint32_t get_dc(uint32_t window) {
  Objects& all = objects();
  auto it = all.window_contexts.find(window);
  if (it != all.window_contexts.end()) return it->second;
  Context c = new_context();
  c.window = window;
  c.is_window = true;
  const uint32_t dc = all.contexts.add(std::move(c));
  all.window_contexts.emplace(window, dc);
  return dc;
}

bool release_dc(uint32_t window, uint32_t dc) {
  auto it = objects().window_contexts.find(window);
  return it != objects().window_contexts.end() && it->second == dc;
}

uint32_t create_dc() { return objects().contexts.add(new_context()); }

uint32_t create_bitmap(int32_t width, int32_t height) {
  if (width < 0 || height < 0) return 0;
  if (int64_t{width} * height > MAXBITMAPPIXELS) return 0;
  auto pixels = std::make_shared<Pixels>();
  pixels->width = width;
  pixels->height = height;
  pixels->data.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
  return objects().bitmaps.add(std::move(pixels));
}

uint32_t create_pen(uint32_t color) { return objects().pens.add(Paint{true, color & 0xFFFFFF}); }

uint32_t create_brush(uint32_t color) {
  return objects().brushes.add(Paint{true, color & 0xFFFFFF});
}

uint32_t null_pen() { return uint32_t{KPEN} << KINDSHIFT; }
uint32_t null_brush() { return uint32_t{KBRUSH} << KINDSHIFT; }

uint32_t add_font(std::shared_ptr<const Font> font) {
  return font ? objects().fonts.add(std::move(font)) : 0;
}

bool select_object(uint32_t dc, uint32_t object) {
  Objects& all = objects();
  Context* c = all.contexts.find(dc);
  if (!c) return false;
  switch (kind_of(object)) {
    case KBITMAP:
      return !c->is_window && select_from(all.bitmaps, object, c->bitmap);
    case KPEN:
      return select_from(all.pens, object, c->pen);
    case KBRUSH:
      return select_from(all.brushes, object, c->brush);
    case KFONT:
      return select_from(all.fonts, object, c->font);
    default:
      return false;
  }
}

bool delete_object(uint32_t object) {
  Objects& all = objects();
  if (is_stock(object)) return false;
  switch (kind_of(object)) {
    case KCONTEXT:
      if (const Context* c = all.contexts.find(object); c && c->is_window) return false;
      return all.contexts.erase(object);
    case KBITMAP:
      return all.bitmaps.erase(object);
    case KPEN:
      return all.pens.erase(object);
    case KBRUSH:
      return all.brushes.erase(object);
    case KFONT:
      return all.fonts.erase(object);
    default:
      return false;
  }
}

Context* context_of(uint32_t dc) { return objects().contexts.find(dc); }

std::shared_ptr<const Font> font_of(uint32_t handle) {
  auto* f = objects().fonts.find(handle);
  return f ? *f : nullptr;
}

bool target_of(const Context& c, Target& t) {
  Pixels* p = nullptr;
  if (c.is_window) {
    auto it = objects().window_buffers.find(c.window);
    if (c.window != 0 && it != objects().window_buffers.end()) p = &it->second;
  } else {
    p = c.bitmap.get();
  }
  if (!p || p->data.empty()) return false;
  t = Target{p->data.data(), p->width, p->height, c.is_window ? c.window : 0};
  return true;
}

void painted(const Target& t) {
  if (t.window != 0 && on_window_painted) on_window_painted(t.window);
}

void set_window_pixels(uint32_t window, int32_t width, int32_t height) {
  if (window == 0) return;
  Pixels& p = objects().window_buffers[window];
  p.width = width > 0 ? width : 0;
  p.height = height > 0 ? height : 0;
  p.data.assign(static_cast<size_t>(p.width) * static_cast<size_t>(p.height), 0);
}

const uint32_t* window_pixels(uint32_t window, int32_t& width, int32_t& height) {
  auto it = objects().window_buffers.find(window);
  if (it == objects().window_buffers.end()) {
    width = height = 0;
    return nullptr;
  }
  width = it->second.width;
  height = it->second.height;
  return it->second.data.data();
}

void drop_window_pixels(uint32_t window) { objects().window_buffers.erase(window); }

}  // namespace display::platform
