// A rectangle of pixels: columns x0..x1-1 of rows y0..y1-1; empty when either range is.
#pragma once

#include <algorithm>
#include <cstdint>

namespace display::raster {

struct Box {
  int32_t x0 = 0;
  int32_t y0 = 0;
  int32_t x1 = 0;
  int32_t y1 = 0;

  bool empty() const { return x0 >= x1 || y0 >= y1; }
  bool meets(const Box& b) const { return x0 < b.x1 && b.x0 < x1 && y0 < b.y1 && b.y0 < y1; }
  Box cut(const Box& b) const {
    return {std::max(x0, b.x0), std::max(y0, b.y0), std::min(x1, b.x1), std::min(y1, b.y1)};
  }
  Box join(const Box& b) const {
    return {std::min(x0, b.x0), std::min(y0, b.y0), std::max(x1, b.x1), std::max(y1, b.y1)};
  }
  bool operator==(const Box&) const = default;
};

// The box of columns x0..x1-1 and rows y0..y1-1 given in 64 bits, cut to a width x height area.
inline Box boxWithin(int64_t x0, int64_t y0, int64_t x1, int64_t y1, int32_t width,
                     int32_t height) {
  return {static_cast<int32_t>(std::clamp<int64_t>(x0, 0, width)),
          static_cast<int32_t>(std::clamp<int64_t>(y0, 0, height)),
          static_cast<int32_t>(std::clamp<int64_t>(x1, 0, width)),
          static_cast<int32_t>(std::clamp<int64_t>(y1, 0, height))};
}

}  // namespace display::raster
