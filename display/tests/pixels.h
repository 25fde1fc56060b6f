// Helpers for pixel tests of surfaces.
#pragma once

#include <cstdint>
#include <string>

#include "display/debug.h"
#include "display/state.h"

namespace display::test {

// Number of pixels of B in colour c.
inline int count(PBITMAP B, uint32_t c) {
  int n = 0;
  for (int32_t y = 0; y < static_cast<int32_t>(B->HEIGHT); ++y) {
    for (int32_t x = 0; x < static_cast<int32_t>(B->WIDTH); ++x) n += GETPIXEL(B, x, y) == c;
  }
  return n;
}

// The surface as rows of characters: '#' where the pixel is c, '.' elsewhere.
inline std::string picture(PBITMAP B, uint32_t c) {
  std::string s;
  for (int32_t y = 0; y < static_cast<int32_t>(B->HEIGHT); ++y) {
    for (int32_t x = 0; x < static_cast<int32_t>(B->WIDTH); ++x)
      s += GETPIXEL(B, x, y) == c ? '#' : '.';
    s += '\n';
  }
  return s;
}

}  // namespace display::test
