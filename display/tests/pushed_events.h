// SDL events pushed into SDL's own queue, as the window system would queue them.
#pragma once

#include <SDL.h>

#include "display/state.h"

inline void pushWindowEvent(Uint8 event, int data1 = 0, int data2 = 0) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.windowID = display::_HW;
  e.window.event = event;
  e.window.data1 = data1;
  e.window.data2 = data2;
  SDL_PushEvent(&e);
}
