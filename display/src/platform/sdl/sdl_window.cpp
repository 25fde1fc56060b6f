#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "display/events.h"
#include "platform/platform.h"
#include "platform/sdl/quiet_probes.h"
#include "platform/sdl/sdl_window_list.h"
#include "platform/sdl/sdl_x11.h"
#include "raster/screen.h"

namespace display::platform {
namespace {

struct WindowClass {
  std::string name;  // empty marks a free slot
  WindowProc proc = nullptr;
  uint32_t background = 0;
};

// X11 cannot make windows above 16 bits in size; larger requests are held to this.
constexpr int32_t kLargestSide = 16384;
constexpr uint16_t kFirstAtom = 0xC000;

std::array<WindowClass, 8> classes;
std::array<LiveWindow, kMaxWindows> windows;
bool video_failed = false;
std::string video_error;  // why the video could not start, or the last window was refused
uint32_t posted_type = 0;
SDL_Cursor* arrow = nullptr;

const WindowClass* find_class(const char* name) {
  if (name == nullptr || *name == '\0') return nullptr;
  for (const WindowClass& c : classes) {
    if (!c.name.empty() && c.name == name) return &c;
  }
  return nullptr;
}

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

// Copies the window's last frame into its surface, in one pass over the pixels, and paints the
// background where the frame does not cover the surface. The surface stays the window's own
// picture until the next frame or until the window system drops it (a new size).
void paint(const LiveWindow& w, SDL_Surface& surface) {
  int32_t width = 0;
  int32_t height = 0;
  const uint32_t* pixels = window_pixels(w.id, width, height);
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
  if (cw <= 0 || ch <= 0) return;
  if (SDL_MUSTLOCK(&surface) && SDL_LockSurface(&surface) != 0) return;
  const uint32_t format = surface.format->format;
  auto* target = static_cast<uint8_t*>(surface.pixels);
  const auto pitch = static_cast<size_t>(surface.pitch);
  if (format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888) {
    for (int32_t y = 0; y < ch; ++y) {
      swapRow(reinterpret_cast<uint32_t*>(target + static_cast<size_t>(y) * pitch),
              pixels + static_cast<size_t>(y) * width, static_cast<size_t>(cw));
    }
  } else if (format == SDL_PIXELFORMAT_XBGR8888 || format == SDL_PIXELFORMAT_ABGR8888) {
    for (int32_t y = 0; y < ch; ++y) {
      std::memcpy(target + static_cast<size_t>(y) * pitch, pixels + static_cast<size_t>(y) * width,
                  static_cast<size_t>(cw) * 4);
    }
  } else {
    SDL_ConvertPixels(cw, ch, SDL_PIXELFORMAT_XBGR8888, pixels, width * 4, format, target,
                      surface.pitch);
  }
  if (SDL_MUSTLOCK(&surface)) SDL_UnlockSurface(&surface);
}

// The window's pixel buffer goes straight into the window's surface, and onto the screen.
void present(uint32_t id) { show_again(id); }

int32_t clamp_side(int32_t side) { return std::clamp(side, 1, kLargestSide); }

}  // namespace

bool start_video() {
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0) return true;
  if (video_failed) return false;
  // The GL path would re-create the X window (new id, spurious hide and show events), and the
  // offscreen driver would spend long in EGL.
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // A click that gives the window the focus is a click like any other, as on the desktop the
  // game was made for; SDL would otherwise drop a click that comes within 10 ms of the focus,
  // such as the first click on the board after the help box closed.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  quiet_when_no_wayland_runtime();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    video_error = SDL_GetError();
    video_failed = true;
    return false;
  }
  // Without a desktop SDL falls back to a driver that shows nothing. Such a window is only
  // wanted when asked for by name (tests, measurements).
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  if ((driver == "offscreen" || driver == "dummy") && (asked == nullptr || driver != asked)) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    const char* display = SDL_getenv("DISPLAY");
    video_error = display != nullptr && *display != '\0'
                      ? "cannot open the display \"" + std::string(display) + "\""
                      : "no display (DISPLAY is not set) and no other video driver";
    video_failed = true;
    return false;
  }
  if (posted_type == 0) posted_type = SDL_RegisterEvents(1);
  on_window_painted = present;
  return true;
}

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

uint32_t user_event_type() { return posted_type; }

void report_size(uint32_t id, int32_t width, int32_t height, int32_t kind) {
  LiveWindow* w = find_window(id);
  if (w == nullptr || (w->reported_width == width && w->reported_height == height)) return;
  w->reported_width = width;
  w->reported_height = height;
  set_window_pixels(id, width, height);
  send_message(id, WM_SIZE, kind, pack_words(width, height));
}

void show_again(uint32_t id) {
  LiveWindow* w = find_window(id);
  if (w == nullptr) return;
  SDL_Surface* surface = SDL_GetWindowSurface(w->window);
  if (surface == nullptr) return;
  paint(*w, *surface);
  SDL_UpdateWindowSurface(w->window);
}

uint16_t register_class(const char* name, WindowProc proc, uint32_t background) {
  if (name == nullptr || *name == '\0' || find_class(name) != nullptr) return 0;
  for (size_t i = 0; i < classes.size(); ++i) {
    if (classes[i].name.empty()) {
      classes[i] = WindowClass{name, proc, background};
      return static_cast<uint16_t>(kFirstAtom + i);
    }
  }
  return 0;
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
    video_error = SDL_GetError();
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

std::string window_error() {
  if (!video_failed && SDL_WasInit(SDL_INIT_VIDEO) == 0) start_video();
  return video_error.empty() ? "the window system refused the window" : video_error;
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

uint32_t message_box(uint32_t owner, const char* text, const char* caption, uint32_t flags) {
  struct Button {
    int id;
    const char* label;
  };
  constexpr int OK = 1, CANCEL = 2, ABORT = 3, RETRY = 4, IGNORE = 5, YES = 6, NO = 7,
                TRYAGAIN = 10, CONTINUE = 11;
  static constexpr std::array<std::array<Button, 3>, 7> sets{{
      {{{OK, "OK"}}},
      {{{OK, "OK"}, {CANCEL, "Cancel"}}},
      {{{ABORT, "Abort"}, {RETRY, "Retry"}, {IGNORE, "Ignore"}}},
      {{{YES, "Yes"}, {NO, "No"}, {CANCEL, "Cancel"}}},
      {{{YES, "Yes"}, {NO, "No"}}},
      {{{RETRY, "Retry"}, {CANCEL, "Cancel"}}},
      {{{CANCEL, "Cancel"}, {TRYAGAIN, "Try Again"}, {CONTINUE, "Continue"}}},
  }};
  const uint32_t kind = (flags & 0xF) < sets.size() ? flags & 0xF : 0;
  const uint32_t default_index = (flags >> 8) & 0xF;
  std::array<SDL_MessageBoxButtonData, 3> buttons{};
  int count = 0;
  int escape = 0;
  for (const Button& b : sets[kind]) {
    if (b.id == 0) break;
    SDL_MessageBoxButtonData& d = buttons[static_cast<size_t>(count)];
    d.buttonid = b.id;
    d.text = b.label;
    if (static_cast<uint32_t>(count) == default_index) {
      d.flags |= SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
    }
    if (b.id == CANCEL || (kind == 0 && b.id == OK)) {
      d.flags |= SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
      escape = b.id;
    }
    ++count;
  }
  Uint32 icon = 0;
  switch (flags & 0xF0) {
    case 0x10:
      icon = SDL_MESSAGEBOX_ERROR;
      break;
    case 0x30:
      icon = SDL_MESSAGEBOX_WARNING;
      break;
    case 0x20:
    case 0x40:
      icon = SDL_MESSAGEBOX_INFORMATION;
      break;
    default:
      break;
  }
  const LiveWindow* w = find_window(owner);
  const SDL_MessageBoxData data{icon,
                                w ? w->window : nullptr,
                                caption ? caption : "",
                                text ? text : "",
                                count,
                                buttons.data(),
                                nullptr};
  int hit = -1;
  if (SDL_ShowMessageBox(&data, &hit) != 0) return 0;
  // The box is modal: what was typed or clicked at the windows meanwhile is not theirs, and
  // SDL would hand it over now. A size changed meanwhile still reaches the window.
  drop_input();
  return static_cast<uint32_t>(hit >= 0 ? hit : escape);  // closed by its frame
}

int32_t screen_width() {
  SDL_DisplayMode mode{};
  return start_video() && SDL_GetDesktopDisplayMode(0, &mode) == 0 ? mode.w : 0;
}

int32_t screen_height() {
  SDL_DisplayMode mode{};
  return start_video() && SDL_GetDesktopDisplayMode(0, &mode) == 0 ? mode.h : 0;
}

void frame_size(uint32_t window, int32_t& left, int32_t& top, int32_t& bottom) {
  left = top = bottom = 0;
  const LiveWindow* w = find_window(window);
  int t = 0, l = 0, b = 0, r = 0;
  if (w == nullptr || SDL_GetWindowBordersSize(w->window, &t, &l, &b, &r) != 0) return;
  left = std::max(l, 0);
  top = std::max(t, 0);
  bottom = std::max(b, 0);
}

bool window_origin(uint32_t window, int32_t& x, int32_t& y) {
  x = y = 0;
  const LiveWindow* w = find_window(window);
  if (w == nullptr) return false;
  if (!x11_client_origin(w->window, x, y)) SDL_GetWindowPosition(w->window, &x, &y);
  int32_t left = 0, top = 0, bottom = 0;
  frame_size(window, left, top, bottom);
  x -= left;
  y -= top;
  return true;
}

// X11 is asked where the pointer is now. Elsewhere, over one of our windows, the pointer is the
// window's position plus SDL's pointer in it, which every video driver tracks; off them the
// desktop says where it is, and drivers that cannot ask the desktop (offscreen, dummy, Wayland)
// give SDL's pointer relative to our window instead.
void pointer_position(int32_t& x, int32_t& y) {
  x = y = 0;
  if (!start_video()) return;
  if (const LiveWindow* w = first_window(); w != nullptr && x11_pointer(w->window, x, y)) return;
  SDL_Window* over = SDL_GetMouseFocus();
  if (over == nullptr || find_window(SDL_GetWindowID(over)) == nullptr) {
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string name = driver != nullptr ? driver : "";
    if (name == "x11" || name == "windows" || name == "cocoa") {
      SDL_GetGlobalMouseState(&x, &y);
      return;
    }
    const LiveWindow* w = first_window();
    if (w == nullptr) return;
    over = w->window;
  }
  int32_t in_x = 0;
  int32_t in_y = 0;
  SDL_GetWindowPosition(over, &x, &y);
  SDL_GetMouseState(&in_x, &in_y);
  x += in_x;
  y += in_y;
}

void set_arrow_pointer() {
  if (!start_video()) return;
  if (arrow == nullptr) arrow = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
  if (arrow != nullptr) SDL_SetCursor(arrow);
}

}  // namespace display::platform
