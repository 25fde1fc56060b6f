// The game's icon: a small wooden board with a few stones, described once as shapes on a
// 256-unit square and drawn from that description both as SVG and, through the display
// library, as pixels.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace icon {

inline constexpr int kUnits = 256;  // the side of the icon's square in units

// One filled shape: a rectangle (x, y, w, h) or a circle (centre x, y and radius r).
struct Shape {
  bool circle = false;
  int x = 0, y = 0, w = 0, h = 0, r = 0;
  uint32_t rgb = 0;  // 0xRRGGBB
};

const std::vector<Shape>& shapes();  // back to front

std::string svg();  // the icon as an SVG document

// The icon at SIZE x SIZE pixels, rows top first, each pixel 0xAARRGGBB: drawn by the display
// library at four times the size and averaged down, so edges are smooth and the corners
// outside the board transparent.
std::vector<uint32_t> pixels(int size);

}  // namespace icon
