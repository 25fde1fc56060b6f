// The pointer: where it is on the screen, and its shape over our windows.

#include <SDL.h>

#include <string>

#include "platform/platform.h"
#include "platform/sdl/sdl_window_list.h"
#include "platform/sdl/sdl_x11.h"

namespace display::platform {
namespace {

SDL_Cursor* arrow = nullptr;

}  // namespace

// X11 is asked where the pointer is now. Elsewhere, over one of our windows, the pointer is the
// window's position plus SDL's pointer in it, which every video driver tracks; off them the
// desktop says where it is, and drivers that cannot ask the desktop (offscreen, dummy, Wayland)
// give SDL's pointer relative to our window instead.
void pointerPosition(int32_t& x, int32_t& y) {
  x = y = 0;
  if (!startVideo()) return;
  if (const LiveWindow* w = firstWindow(); w != nullptr && x11Pointer(w->window, x, y)) return;
  SDL_Window* over = SDL_GetMouseFocus();
  if (over == nullptr || findWindow(SDL_GetWindowID(over)) == nullptr) {
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string name = driver != nullptr ? driver : "";
    if (name == "x11" || name == "windows" || name == "cocoa") {
      SDL_GetGlobalMouseState(&x, &y);
      return;
    }
    const LiveWindow* w = firstWindow();
    if (w == nullptr) return;
    over = w->window;
  }
  int32_t inX = 0;
  int32_t inY = 0;
  SDL_GetWindowPosition(over, &x, &y);
  SDL_GetMouseState(&inX, &inY);
  x += inX;
  y += inY;
}

void setArrowPointer() {
  if (!startVideo()) return;
  if (arrow == nullptr) arrow = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
  if (arrow != nullptr) SDL_SetCursor(arrow);
}

}  // namespace display::platform
