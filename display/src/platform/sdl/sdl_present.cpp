// Presenting: a window's last frame copied into its SDL surface and onto the screen.

#include <SDL.h>

#include <algorithm>
#include <array>

#include "platform/sdl/sdl_window_list.h"
#include "raster/record.h"
#include "raster/screen.h"
#include "raster/stream.h"

namespace display::platform {
namespace {

// Our pixels hold red in the low byte; most window surfaces keep blue there. The rows are
// swapped in chunks of a fixed length on unaliased pointers, a loop GCC vectorises at -O2.
constexpr size_t kChunk = raster::kStreamChunk;
uint32_t swapped(uint32_t p) {
  return (p & 0xFF00FF00u) | ((p & 0xFFu) << 16) | ((p >> 16) & 0xFFu);
}
void swapChunk(uint32_t* __restrict to, const uint32_t* __restrict from) {
  for (size_t x = 0; x < kChunk; ++x) {
    to[x] = swapped(from[x]);
  }
}
void swapRow(uint32_t* to, const uint32_t* from, size_t n) {
  size_t x = 0;
  for (; x + kChunk <= n; x += kChunk) swapChunk(to + x, from + x);
  for (; x < n; ++x) {
    to[x] = swapped(from[x]);
  }
}

void copyRow(uint32_t* to, const uint32_t* from, size_t n) { std::copy_n(from, n, to); }

// A large surface is only read by the window system: its lines are stored past the cache.
void streamSwapRow(uint32_t* to, const uint32_t* from, size_t n) {
  raster::streamRow(
      to, from, n,
      [](uint32_t* line, const uint32_t* source) {
        alignas(64) std::array<uint32_t, kChunk> chunk;
        swapChunk(chunk.data(), source);
        raster::streamChunk(line, chunk.data());
      },
      [](uint32_t* pixel, const uint32_t* source) { *pixel = swapped(*source); });
}

bool swappedFormat(uint32_t format) {
  return format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888;
}
bool sameFormat(uint32_t format) {
  return format == SDL_PIXELFORMAT_XBGR8888 || format == SDL_PIXELFORMAT_ABGR8888;
}
// The formats copyBox fills with its own loops, without SDL.
bool ownFormat(uint32_t format) { return swappedFormat(format) || sameFormat(format); }

// Copies box b into the surface, in the surface's format, from pixels whose rows lie `stride`
// apart, starting with the box's top-left pixel at `from`.
void copyBox(const uint32_t* from, int32_t stride, SDL_Surface& surface, const SDL_Rect& b) {
  const uint32_t format = surface.format->format;
  auto* target = static_cast<uint8_t*>(surface.pixels);
  const auto pitch = static_cast<size_t>(surface.pitch);
  const auto width = static_cast<size_t>(stride);
  uint8_t* to = target + static_cast<size_t>(b.y) * pitch + static_cast<size_t>(b.x) * 4;
  const bool stream = int64_t{surface.w} * surface.h >= raster::kStreamPixels;
  const auto rows = [&](auto row) {
    for (int32_t y = 0; y < b.h; ++y) {
      row(reinterpret_cast<uint32_t*>(to + static_cast<size_t>(y) * pitch),
          from + static_cast<size_t>(y) * width, static_cast<size_t>(b.w));
    }
    if (stream) raster::endStream();
  };
  if (swappedFormat(format)) {
    rows(stream ? streamSwapRow : swapRow);
  } else if (sameFormat(format)) {
    rows(stream ? raster::streamCopy : copyRow);
  } else {
    to = target + static_cast<size_t>(b.y) * pitch +
         static_cast<size_t>(b.x) * surface.format->BytesPerPixel;
    SDL_ConvertPixels(b.w, b.h, SDL_PIXELFORMAT_XBGR8888, from, stride * 4, format, to,
                      surface.pitch);
  }
}

void copyBoxes(SDL_Surface& surface, const uint32_t* pixels, int32_t width, const SDL_Rect* rects,
               size_t n) {
  if (SDL_MUSTLOCK(&surface) && SDL_LockSurface(&surface) != 0) return;
  for (size_t i = 0; i < n; ++i) {
    const SDL_Rect& r = rects[i];
    copyBox(pixels + static_cast<size_t>(r.y) * static_cast<size_t>(width) + r.x, width, surface,
            r);
  }
  if (SDL_MUSTLOCK(&surface)) SDL_UnlockSurface(&surface);
}

SDL_Rect rectOf(const raster::Box& b) { return SDL_Rect{b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0}; }

// Copies the window's last frame into its surface, in one pass over the pixels, and paints the
// background where the frame does not cover the surface. The surface stays the window's own
// picture until the next frame or until the window system drops it (a new size).
void paint(LiveWindow& w, SDL_Surface& surface) {
  int32_t width = 0;
  int32_t height = 0;
  const uint32_t* pixels = raster::windowPixels(w.id, width, height);
  if (pixels == nullptr) width = height = 0;
  const int32_t cw = std::min(width, surface.w);
  const int32_t ch = std::min(height, surface.h);
  const uint32_t c = w.background;
  const uint32_t fill = SDL_MapRGB(surface.format, c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
  if (cw < surface.w) {
    const SDL_Rect right{cw, 0, surface.w - cw, surface.h};
    SDL_FillRect(&surface, &right, fill);
  }
  if (ch < surface.h) {
    const SDL_Rect below{0, ch, cw, surface.h - ch};
    SDL_FillRect(&surface, &below, fill);
  }
  w.shown = &surface;
  w.shownWidth = surface.w;
  w.shownHeight = surface.h;
  w.rows = nullptr;
  if (cw <= 0 || ch <= 0) return;
  const SDL_Rect frame{0, 0, cw, ch};
  copyBoxes(surface, pixels, width, &frame, 1);
}

// The window's surface when it holds the last frame painted whole and that frame's pixels
// cover it exactly, so that a frame may copy only its changes; else nullptr.
SDL_Surface* knownSurface(const LiveWindow& w, const uint32_t*& pixels, int32_t& width,
                          int32_t& height) {
  SDL_Surface* surface = SDL_GetWindowSurface(w.window);
  pixels = raster::windowPixels(w.id, width, height);
  const bool known = surface != nullptr && surface == w.shown && surface->w == w.shownWidth &&
                     surface->h == w.shownHeight && pixels != nullptr && width == surface->w &&
                     height == surface->h;
  return known ? surface : nullptr;
}

}  // namespace

void showAgain(uint32_t id) {
  LiveWindow* w = findWindow(id);
  if (w == nullptr) return;
  SDL_Surface* surface = SDL_GetWindowSurface(w->window);
  if (surface == nullptr) return;
  paint(*w, *surface);
  SDL_UpdateWindowSurface(w->window);
}

bool beginRows(uint32_t id) {
  LiveWindow* w = findWindow(id);
  if (w == nullptr) return false;
  int32_t height = 0;
  const uint32_t* pixels = nullptr;
  int32_t width = 0;
  w->rows = knownSurface(*w, pixels, width, height);
  // Only surfaces our own loops fill: any other format goes through SDL, on this thread.
  if (w->rows != nullptr && (SDL_MUSTLOCK(w->rows) || !ownFormat(w->rows->format->format))) {
    w->rows = nullptr;
  }
  return w->rows != nullptr;
}

void takeRows(uint32_t id, const raster::Box& box, const uint32_t* from, int32_t stride) {
  const LiveWindow* w = findWindow(id);
  if (w == nullptr || w->rows == nullptr) return;
  // The part inside the surface; what lies outside shows nowhere.
  const raster::Box b = box.cut(raster::Box{0, 0, w->rows->w, w->rows->h});
  if (b.empty()) return;
  from += static_cast<ptrdiff_t>(b.y0 - box.y0) * stride + (b.x0 - box.x0);
  copyBox(from, stride, *w->rows, rectOf(b));
}

void showBoxes(uint32_t id, const raster::Box* boxes, size_t count) {
  LiveWindow* w = findWindow(id);
  if (w == nullptr) return;
  const SDL_Surface* taken = w->rows;
  w->rows = nullptr;
  if (count == 0) return;
  const uint32_t* pixels = nullptr;
  int32_t width = 0;
  int32_t height = 0;
  SDL_Surface* surface = knownSurface(*w, pixels, width, height);
  // A new surface, or one the frame does not cover exactly, is painted whole (as is a frame of
  // more boxes than a flush ever reports).
  std::array<SDL_Rect, raster::kMaxLog> rects;
  if (surface == nullptr || count > rects.size()) {
    showAgain(id);
    return;
  }
  size_t n = 0;
  for (size_t i = 0; i < count; ++i) {
    const raster::Box b = boxes[i].cut(raster::Box{0, 0, width, height});
    if (!b.empty()) rects[n++] = rectOf(b);
  }
  if (n == 0) return;
  // Boxes handed over one by one are in the surface already.
  if (surface != taken) copyBoxes(*surface, pixels, width, rects.data(), n);
  SDL_UpdateWindowSurfaceRects(w->window, rects.data(), static_cast<int>(n));
}

}  // namespace display::platform
