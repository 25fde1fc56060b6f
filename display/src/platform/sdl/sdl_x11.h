// Exact answers from an X11 desktop, asked at the time of the call. SDL's own answers there
// (pointer, window position) are what the events it last pumped said.
#pragma once

#include <SDL.h>

#include <cstdint>

namespace display::platform {

// The pointer on the screen; false when `window` is not an X11 window.
bool x11Pointer(SDL_Window* window, int32_t& x, int32_t& y);
// The top-left corner of the window's client area on the screen; false when not on X11.
bool x11ClientOrigin(SDL_Window* window, int32_t& x, int32_t& y);

}  // namespace display::platform
