// Test support: pixels read for tests, the same way from a screenshot of a real window and from
// a surface of the display library, and compared or counted there.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace support {

// The smallest box holding some pixels, edges included; empty (left > right) when none.
struct Box {
  int32_t left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
  bool empty() const { return left > right; }
  void add(int32_t x, int32_t y) {
    left = std::min(left, x);
    right = std::max(right, x);
    top = std::min(top, y);
    bottom = std::max(bottom, y);
  }
};

// What a picture reads off its edges: the display library's answer there too (kNoPixel).
inline constexpr uint32_t kOutside = 0xFFFFFFFF;

// A picture as 0xRRGGBB values, row by row.
struct Picture {
  int32_t width = 0;
  int32_t height = 0;
  std::vector<uint32_t> rgb;

  uint32_t at(int32_t x, int32_t y) const {  // kOutside off the picture
    if (x < 0 || y < 0 || x >= width || y >= height) return kOutside;
    return rgb[static_cast<size_t>(y) * width + x];
  }
  bool operator==(const Picture&) const = default;

  // Every pixel of the box [x0, x1) x [y0, y1), row by row.
  std::vector<uint32_t> box(int32_t x0, int32_t y0, int32_t x1, int32_t y1) const {
    std::vector<uint32_t> p;
    for (int32_t y = y0; y < y1; ++y)
      for (int32_t x = x0; x < x1; ++x) p.push_back(at(x, y));
    return p;
  }
  // How many pixels are of colour c.
  int count(uint32_t c) const { return static_cast<int>(std::count(rgb.begin(), rgb.end(), c)); }
  // The picture as rows of characters: '#' where the pixel is c, '.' elsewhere.
  std::string rows(uint32_t c) const {
    std::string s;
    for (int32_t y = 0; y < height; ++y) {
      for (int32_t x = 0; x < width; ++x) s += at(x, y) == c ? '#' : '.';
      s += '\n';
    }
    return s;
  }
  // The box of the pixels of [x0, x1) x [y0, y1) whose colour differs from `other`'s there.
  Box differing(const Picture& other, int32_t x0, int32_t y0, int32_t x1, int32_t y1) const {
    Box b;
    for (int32_t y = y0; y < y1; ++y)
      for (int32_t x = x0; x < x1; ++x)
        if (at(x, y) != other.at(x, y)) b.add(x, y);
    return b;
  }
  // The box of the pixels of any colour but c.
  Box unlike(uint32_t c) const {
    Box b;
    for (int32_t y = 0; y < height; ++y)
      for (int32_t x = 0; x < width; ++x)
        if (at(x, y) != c) b.add(x, y);
    return b;
  }
};

// A copy of the display library's surface B (a PBITMAP), read through its getPixel, which is
// found beside the surface's type; so this header needs nothing of the display library.
template <class Surface>
Picture pictureOf(Surface B) {
  Picture p;
  p.width = static_cast<int32_t>(B->WIDTH);
  p.height = static_cast<int32_t>(B->HEIGHT);
  p.rgb.reserve(static_cast<size_t>(p.width) * p.height);
  for (int32_t y = 0; y < p.height; ++y)
    for (int32_t x = 0; x < p.width; ++x) p.rgb.push_back(getPixel(B, x, y));
  return p;
}

// A binary PPM file's picture (P6, 8 bits a channel); an empty picture for anything else.
inline Picture fromPpm(std::string_view bytes) {
  std::istringstream in{std::string(bytes)};
  std::string magic;
  int32_t width = 0, height = 0, maxval = 0;
  in >> magic >> width >> height >> maxval;
  in.get();
  if (!in || magic != "P6" || maxval != 255 || width <= 0 || height <= 0) return {};
  Picture p{width, height, std::vector<uint32_t>(static_cast<size_t>(width) * height)};
  for (uint32_t& c : p.rgb) {
    unsigned char v[3] = {0, 0, 0};
    in.read(reinterpret_cast<char*>(v), 3);
    c = (uint32_t{v[0]} << 16) | (uint32_t{v[1]} << 8) | v[2];
  }
  return p;
}

// Whether `got` is `top` mixed half over `under` (alpha 128), each channel within one step.
inline bool halfOver(uint32_t got, uint32_t top, uint32_t under) {
  for (int shift : {0, 8, 16}) {
    const int g = static_cast<int>((got >> shift) & 255);
    const int t = static_cast<int>((top >> shift) & 255);
    const int u = static_cast<int>((under >> shift) & 255);
    if (std::abs(g - (t * 127 + u * 128) / 255) > 1) return false;
  }
  return true;
}

}  // namespace support
