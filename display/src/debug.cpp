// Debug aids over the surface's pixel buffer.
#include "display/debug.h"

#include <fstream>
#include <vector>

#include "raster/canvas.h"

namespace display {
namespace {

// Finds B's pixels through the raster context registered for its drawing context; false for a nil
// surface or for a context that yields no pixel target.
bool pixelsOf(PBITMAP B, raster::Target& t) {
  if (B == nullptr) return false;
  const raster::Context* c = raster::contextOf(B->DC);
  return c != nullptr && raster::targetOf(*c, t);
}

}  // namespace

uint32_t getPixel(PBITMAP B, int32_t X, int32_t Y) {
  raster::Target t;
  // Out-of-range or pixel-less reads give kNoPixel. The index is formed in 64 bits so row times
  // width cannot wrap: Y 2, X 3 at width 640 reads element 1283.
  if (!pixelsOf(B, t) || X < 0 || Y < 0 || X >= t.width || Y >= t.height) return kNoPixel;
  return t.pixels[int64_t{Y} * t.width + X];
}

bool saveBmp(PBITMAP B, const std::string& path) {
  raster::Target t;
  if (!pixelsOf(B, t)) return false;
  std::ofstream out(path, std::ios::binary);
  if (!out) return false;
  // Writes a binary PPM: header, then rows top to bottom, three bytes per pixel from the low byte
  // of each value upward.
  out << "P6\n" << t.width << ' ' << t.height << "\n255\n";
  std::vector<char> row(static_cast<size_t>(t.width) * 3);
  for (int64_t y = 0; y < t.height; ++y) {
    for (int64_t x = 0; x < t.width; ++x) {
      const uint32_t c = t.pixels[y * t.width + x];
      for (int64_t k = 0; k < 3; ++k) row[x * 3 + k] = static_cast<char>((c >> (8 * k)) & 0xFF);
    }
    out.write(row.data(), static_cast<std::streamsize>(row.size()));
  }
  // False if any write failed along the way.
  return static_cast<bool>(out);
}

}  // namespace display
