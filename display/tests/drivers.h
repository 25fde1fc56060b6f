// The window tests run under SDL's offscreen driver and again on a real X server (Xvfb).
#pragma once

#include <cstdlib>
#include <string>

inline bool onX11() {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  return driver != nullptr && std::string(driver) == "x11";
}
