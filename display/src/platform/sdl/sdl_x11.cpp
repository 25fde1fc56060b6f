/*
 * Asks the X server directly for the pointer's screen position and for a window's client-area
 * origin, instead of the values SDL kept from the events it last pumped. Both public functions
 * first turn an SDL window into its X display and X window through SDL_GetWindowWMInfo. They
 * return false, leaving x and y untouched, when that fails or the window is not on X11. Builds
 * without the X11 video driver or without TIRVO_X11 get stubs that always return false, so callers
 * need their own fallback.
 */
#include "platform/sdl/sdl_x11.h"

#include <SDL_syswm.h>

namespace display::platform {

#if defined(SDL_VIDEO_DRIVER_X11) && defined(TIRVO_X11)

namespace {

// SDL_VERSION must fill info.version before SDL_GetWindowWMInfo, which compares it with the linked
// library.
bool x11Window(SDL_Window* window, Display*& display, Window& xwindow) {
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

bool x11Pointer(SDL_Window* window, int32_t& x, int32_t& y) {
  Display* display = nullptr;
  Window xwindow = 0;
  if (!x11Window(window, display, xwindow)) return false;
  Window root = 0;
  Window child = 0;
  int rootX = 0, rootY = 0, windowX = 0, windowY = 0;
  unsigned int mask = 0;
  // False only says the pointer is on another screen; the root position is still right.
  XQueryPointer(display, xwindow, &root, &child, &rootX, &rootY, &windowX, &windowY, &mask);
  // A root of 0 means the query filled nothing, so no position is known.
  if (root == 0) return false;
  x = rootX;
  y = rootY;
  return true;
}

bool x11ClientOrigin(SDL_Window* window, int32_t& x, int32_t& y) {
  Display* display = nullptr;
  Window xwindow = 0;
  if (!x11Window(window, display, xwindow)) return false;
  Window child = 0;
  int originX = 0, originY = 0;
  // The client area's top-left is the X window's own (0, 0) translated into root coordinates,
  // leaving out the frame.
  if (!XTranslateCoordinates(display, xwindow, DefaultRootWindow(display), 0, 0, &originX, &originY,
                             &child)) {
    return false;
  }
  x = originX;
  y = originY;
  return true;
}

#else

// Without X11 support both queries fail, so callers take SDL's own answers.
bool x11Pointer(SDL_Window*, int32_t&, int32_t&) { return false; }
bool x11ClientOrigin(SDL_Window*, int32_t&, int32_t&) { return false; }

#endif

}  // namespace display::platform
