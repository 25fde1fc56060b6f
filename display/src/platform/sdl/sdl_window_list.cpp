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

std::array<LiveWindow, kMaxWindows> windows;

int32_t clamp_side(int32_t side) { return std::clamp(side, 1, kLargestSide); }

}  // namespace

LiveWindow* find_window(uint32_t id) {
  if (id == 0) return nullptr;
  for (LiveWindow& w : windows) {
    if (w.id == id) return &w;
  }
  return nullptr;
}

LiveWindow* first_window() {
  for (LiveWindow& w : windows) {
    if (w.id != 0) return &w;
  }
  return nullptr;
}

size_t live_windows(std::array<uint32_t, kMaxWindows>& ids) {
  size_t n = 0;
  for (const LiveWindow& w : windows) {
    if (w.id != 0) ids[n++] = w.id;
  }
  return n;
}

void report_size(uint32_t id, int32_t width, int32_t height, int32_t kind) {
  LiveWindow* w = find_window(id);
  if (w == nullptr || (w->reported_width == width && w->reported_height == height)) return;
  w->reported_width = width;
  w->reported_height = height;
  set_window_pixels(id, width, height);
  send_message(id, WM_SIZE, kind, pack_words(width, height));
}

uint32_t create_window(const char* class_name, int32_t x, int32_t y, int32_t width,
                       int32_t height) {
  const WindowClass* c = find_class(class_name);
  if (c == nullptr || !start_video()) return 0;
  const auto slot =
      std::find_if(windows.begin(), windows.end(), [](const LiveWindow& w) { return w.id == 0; });
  if (slot == windows.end()) return 0;
  SDL_Window* window = SDL_CreateWindow("", x, y, clamp_side(width), clamp_side(height),
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
  if (window == nullptr) {
    note_window_refused();
    return 0;
  }
  LiveWindow& w = *slot;
  w = LiveWindow{};
  w.id = SDL_GetWindowID(window);
  w.window = window;
  w.proc = c->proc;
  w.background = c->background;
  w.reported_width = -1;
  const uint32_t id = w.id;
  int32_t client_width = 0;
  int32_t client_height = 0;
  SDL_GetWindowSize(window, &client_width, &client_height);
  send_message(id, WM_CREATE, 0, 0);
  report_size(id, client_width, client_height, SIZE_RESTORED);
  show_again(id);
  return window_exists(id) ? id : 0;
}

void destroy_window(uint32_t window) {
  LiveWindow* w = find_window(window);
  if (w == nullptr || w->closing) return;
  w->closing = true;
  send_message(window, WM_DESTROY, 0, 0);
  w = find_window(window);
  if (w == nullptr) return;
  drop_window_pixels(window);
  SDL_DestroyWindow(w->window);
  *w = LiveWindow{};
}

bool window_exists(uint32_t window) {
  const LiveWindow* w = find_window(window);
  return w != nullptr && !w->closing;
}

void set_title(uint32_t window, const char* title) {
  if (LiveWindow* w = find_window(window)) SDL_SetWindowTitle(w->window, title ? title : "");
}

int32_t send_message(uint32_t window, uint32_t message, int32_t wparam, int32_t lparam) {
  const LiveWindow* w = find_window(window);
  if (w == nullptr) return 0;
  if (w->proc == nullptr) return default_window_proc(window, message, wparam, lparam);
  return w->proc(window, message, wparam, lparam);
}

int32_t default_window_proc(uint32_t window, uint32_t message, int32_t, int32_t) {
  if (message == WM_CLOSE) destroy_window(window);
  return 0;
}

void accept_files(uint32_t window) {
  if (find_window(window) != nullptr) SDL_EventState(SDL_DROPFILE, SDL_ENABLE);
}

}  // namespace display::platform
