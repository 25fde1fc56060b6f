#include "platform/sdl/sdl_x11.h"

#include <SDL_syswm.h>

namespace display::platform {

#if defined(SDL_VIDEO_DRIVER_X11) && defined(TIRVO_X11)

namespace {

bool x11_window(SDL_Window* window, Display*& display, Window& xwindow) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (window == nullptr || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE ||
      info.subsystem != SDL_SYSWM_X11) {
    return false;
  }
  display = info.info.x11.display;
  xwindow = info.info.x11.window;
  return display != nullptr && xwindow != 0;
}

}  // namespace

bool x11_pointer(SDL_Window* window, int32_t& x, int32_t& y) {
  Display* display = nullptr;
  Window xwindow = 0;
  if (!x11_window(window, display, xwindow)) return false;
  Window root = 0;
  Window child = 0;
  int root_x = 0, root_y = 0, window_x = 0, window_y = 0;
  unsigned int mask = 0;
  // False only says the pointer is on another screen; the root position is still right.
  XQueryPointer(display, xwindow, &root, &child, &root_x, &root_y, &window_x, &window_y, &mask);
  if (root == 0) return false;
  x = root_x;
  y = root_y;
  return true;
}

bool x11_client_origin(SDL_Window* window, int32_t& x, int32_t& y) {
  Display* display = nullptr;
  Window xwindow = 0;
  if (!x11_window(window, display, xwindow)) return false;
  Window child = 0;
  int origin_x = 0, origin_y = 0;
  if (!XTranslateCoordinates(display, xwindow, DefaultRootWindow(display), 0, 0, &origin_x,
                             &origin_y, &child)) {
    return false;
  }
  x = origin_x;
  y = origin_y;
  return true;
}

#else

bool x11_pointer(SDL_Window*, int32_t&, int32_t&) { return false; }
bool x11_client_origin(SDL_Window*, int32_t&, int32_t&) { return false; }

#endif

}  // namespace display::platform
