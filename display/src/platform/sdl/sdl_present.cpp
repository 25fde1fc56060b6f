// Presenting: a window's last frame copied into its SDL surface and onto the screen.

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstring>

#include "platform/sdl/sdl_window_list.h"
#include "raster/screen.h"

namespace display::platform {
namespace {

// Our pixels hold red in the low byte; most window surfaces keep blue there. The rows are
// swapped in chunks of a fixed length on unaliased pointers, a loop GCC vectorises at -O2.
constexpr size_t kChunk = 16;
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

// Copies box b of the pixels (width wide) into the surface, in the surface's format.
void copyBox(const uint32_t* pixels, int32_t width, SDL_Surface& surface, const SDL_Rect& b) {
  const uint32_t format = surface.format->format;
  auto* target = static_cast<uint8_t*>(surface.pixels);
  const auto pitch = static_cast<size_t>(surface.pitch);
  const uint32_t* from = pixels + static_cast<size_t>(b.y) * width + b.x;
  uint8_t* to = target + static_cast<size_t>(b.y) * pitch + static_cast<size_t>(b.x) * 4;
  if (format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888) {
    for (int32_t y = 0; y < b.h; ++y) {
      swapRow(reinterpret_cast<uint32_t*>(to + static_cast<size_t>(y) * pitch),
              from + static_cast<size_t>(y) * width, static_cast<size_t>(b.w));
    }
  } else if (format == SDL_PIXELFORMAT_XBGR8888 || format == SDL_PIXELFORMAT_ABGR8888) {
    for (int32_t y = 0; y < b.h; ++y) {
      std::memcpy(to + static_cast<size_t>(y) * pitch, from + static_cast<size_t>(y) * width,
                  static_cast<size_t>(b.w) * 4);
    }
  } else {
    to = target + static_cast<size_t>(b.y) * pitch +
         static_cast<size_t>(b.x) * surface.format->BytesPerPixel;
    SDL_ConvertPixels(b.w, b.h, SDL_PIXELFORMAT_XBGR8888, from, width * 4, format, to,
                      surface.pitch);
  }
}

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
  if (cw <= 0 || ch <= 0) return;
  if (SDL_MUSTLOCK(&surface) && SDL_LockSurface(&surface) != 0) return;
  copyBox(pixels, width, surface, SDL_Rect{0, 0, cw, ch});
  if (SDL_MUSTLOCK(&surface)) SDL_UnlockSurface(&surface);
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

void showBoxes(uint32_t id, const raster::Box* boxes, size_t count) {
  LiveWindow* w = findWindow(id);
  if (w == nullptr || count == 0) return;
  SDL_Surface* surface = SDL_GetWindowSurface(w->window);
  if (surface == nullptr) return;
  int32_t width = 0;
  int32_t height = 0;
  const uint32_t* pixels = raster::windowPixels(w->id, width, height);
  // A new surface, or one the frame does not cover exactly, is painted whole.
  std::array<SDL_Rect, 64> rects;
  const bool known = surface == w->shown && surface->w == w->shownWidth &&
                     surface->h == w->shownHeight && pixels != nullptr && width == surface->w &&
                     height == surface->h && count <= rects.size();
  if (!known) {
    showAgain(id);
    return;
  }
  size_t n = 0;
  for (size_t i = 0; i < count; ++i) {
    const raster::Box b = boxes[i].cut(raster::Box{0, 0, width, height});
    if (!b.empty()) rects[n++] = SDL_Rect{b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0};
  }
  if (n == 0) return;
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
  for (size_t i = 0; i < n; ++i) copyBox(pixels, width, *surface, rects[i]);
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  SDL_UpdateWindowSurfaceRects(w->window, rects.data(), static_cast<int>(n));
}

}  // namespace display::platform
