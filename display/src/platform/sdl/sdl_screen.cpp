// The screen's size and where a window and its frame lie on it.

#include <SDL.h>

#include <algorithm>

#include "platform/platform.h"
#include "platform/sdl/sdl_window_list.h"
#include "platform/sdl/sdl_x11.h"

namespace display::platform {

int32_t screenWidth() {
  SDL_DisplayMode mode{};
  // Reads the desktop mode of display 0 only. Gives 0 when video cannot start or SDL cannot tell
  // the mode.
  return startVideo() && SDL_GetDesktopDisplayMode(0, &mode) == 0 ? mode.w : 0;
}

int32_t screenHeight() {
  SDL_DisplayMode mode{};
  return startVideo() && SDL_GetDesktopDisplayMode(0, &mode) == 0 ? mode.h : 0;
}

void frameSize(uint32_t window, int32_t& left, int32_t& top, int32_t& bottom) {
  left = top = bottom = 0;
  const LiveWindow* w = findWindow(window);
  int t = 0, l = 0, b = 0, r = 0;
  // The right border is read but not reported. A failed query leaves all three at 0.
  if (w == nullptr || SDL_GetWindowBordersSize(w->window, &t, &l, &b, &r) != 0) return;
  left = std::max(l, 0);
  top = std::max(t, 0);
  bottom = std::max(b, 0);
}

bool windowOrigin(uint32_t window, int32_t& x, int32_t& y) {
  x = y = 0;
  const LiveWindow* w = findWindow(window);
  if (w == nullptr) return false;
  // The client origin, taken from X11 when it answers or else from SDL, is moved back by the
  // frame. A client at (100, 130) with borders 4 and 26 gives (96, 104).
  if (!x11ClientOrigin(w->window, x, y)) SDL_GetWindowPosition(w->window, &x, &y);
  int32_t left = 0, top = 0, bottom = 0;
  frameSize(window, left, top, bottom);
  x -= left;
  y -= top;
  return true;
}

}  // namespace display::platform
