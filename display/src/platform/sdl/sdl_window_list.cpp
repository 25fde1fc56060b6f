// The live windows: made, destroyed, titled, sent events, told of their size.

#include "platform/sdl/sdl_window_list.h"

#include <SDL.h>

#include <algorithm>
#include <array>

#include "display/events.h"
#include "platform/platform.h"
#include "raster/screen.h"

namespace display::platform {
namespace {

// X11 cannot make windows above 16 bits in size; larger requests are held to this.
constexpr int32_t kLargestSide = 16384;

// A slot whose id is 0 is free; a window's slot is found by scanning for its SDL id.
std::array<LiveWindow, kMaxWindows> windows;

int32_t clampSide(int32_t side) { return std::clamp(side, 1, kLargestSide); }

}  // namespace

LiveWindow* findWindow(uint32_t id) {
  // Without this check, a lookup of 0 would return the first free slot.
  if (id == 0) return nullptr;
  for (LiveWindow& w : windows) {
    if (w.id == id) return &w;
  }
  return nullptr;
}

// The first occupied slot in table order; a reused slot can put a newer window ahead of older
// ones.
LiveWindow* firstWindow() {
  for (LiveWindow& w : windows) {
    if (w.id != 0) return &w;
  }
  return nullptr;
}

// At most kMaxWindows ids fit, one per slot, so ids never overflows.
size_t liveWindows(std::array<uint32_t, kMaxWindows>& ids) {
  size_t n = 0;
  for (const LiveWindow& w : windows) {
    if (w.id != 0) ids[n++] = w.id;
  }
  return n;
}

void reportSize(uint32_t id, int32_t width, int32_t height, int32_t kind) {
  LiveWindow* w = findWindow(id);
  // Skipping an unchanged size avoids a fresh pixel buffer and a duplicate size event;
  // createWindow's -1 width makes the first report always pass.
  if (w == nullptr || (w->reportedWidth == width && w->reportedHeight == height)) return;
  w->reportedWidth = width;
  w->reportedHeight = height;
  raster::setWindowPixels(id, width, height);
  // The buffer already has the new size when the procedure hears of it; 800 x 600 packs to (600 <<
  // 16) | 800.
  sendMessage(id, WM_SIZE, kind, packWords(width, height));
}

uint32_t createWindow(const char* className, int32_t x, int32_t y, int32_t width, int32_t height) {
  const WindowClass* c = findClass(className);
  if (c == nullptr || !startVideo()) return 0;
  // The search runs before any SDL window exists, so a full table (kMaxWindows live) returns 0
  // with nothing to undo.
  const auto slot =
      std::find_if(windows.begin(), windows.end(), [](const LiveWindow& w) { return w.id == 0; });
  if (slot == windows.end()) return 0;
  // Sizes are held to 1..16384: a request of 0 becomes 1, and 20000 becomes 16384.
  SDL_Window* window = SDL_CreateWindow("", x, y, clampSide(width), clampSide(height),
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
  if (window == nullptr) {
    noteWindowRefused();
    return 0;
  }
  LiveWindow& w = *slot;
  // Clears what the slot's previous window left behind (surfaces, closing, minimized).
  w = LiveWindow{};
  w.id = SDL_GetWindowID(window);
  w.window = window;
  w.proc = c->proc;
  w.background = c->background;
  w.reportedWidth = -1;
  const uint32_t id = w.id;
  int32_t clientWidth = 0;
  int32_t clientHeight = 0;
  // The size SDL actually made, which can differ from the request after clamping.
  SDL_GetWindowSize(window, &clientWidth, &clientHeight);
  sendMessage(id, WM_CREATE, 0, 0);
  reportSize(id, clientWidth, clientHeight, kSizeRestored);
  showAgain(id);
  // The procedure may destroy the window during creation or its first size event; then 0 is
  // returned.
  return windowExists(id) ? id : 0;
}

void destroyWindow(uint32_t window) {
  LiveWindow* w = findWindow(window);
  // closing stops re-entry: a destruction handler that calls destroyWindow again returns here at
  // once.
  if (w == nullptr || w->closing) return;
  w->closing = true;
  sendMessage(window, WM_DESTROY, 0, 0);
  // Looked up again after the procedure ran; if the slot no longer holds this id, nothing more is
  // torn down.
  w = findWindow(window);
  if (w == nullptr) return;
  raster::dropWindowPixels(window);
  SDL_DestroyWindow(w->window);
  *w = LiveWindow{};
}

bool windowExists(uint32_t window) {
  const LiveWindow* w = findWindow(window);
  // A window in the middle of destruction already counts as gone, though findWindow still finds
  // it.
  return w != nullptr && !w->closing;
}

void setTitle(uint32_t window, const char* title) {
  if (LiveWindow* w = findWindow(window)) SDL_SetWindowTitle(w->window, title ? title : "");
}

int32_t sendMessage(uint32_t window, uint32_t message, int32_t wparam, int32_t lparam) {
  const LiveWindow* w = findWindow(window);
  if (w == nullptr) return 0;
  if (w->proc == nullptr) return defaultWindowProc(window, message, wparam, lparam);
  return w->proc(window, message, wparam, lparam);
}

int32_t defaultWindowProc(uint32_t window, uint32_t message, int32_t, int32_t) {
  // Every message other than WM_CLOSE is ignored.
  if (message == WM_CLOSE) destroyWindow(window);
  return 0;
}

void acceptFiles(uint32_t window) {
  // SDL_EventState is global, so this turns on file drops for every window, not only this one.
  if (findWindow(window) != nullptr) SDL_EventState(SDL_DROPFILE, SDL_ENABLE);
}

}  // namespace display::platform
