/*
 * Describes the icon once as a back-to-front list of filled rectangles and circles on a kUnits
 * square, built on first use and then reused. svg() writes each shape as an SVG element. pixels()
 * draws the same shapes with the display library at kSuper times the requested size onto a surface
 * filled with a key colour. It then averages each kSuper x kSuper block into one 0xAARRGGBB pixel,
 * taking alpha from how many samples a shape covered. Colours are held as 0xRRGGBB and converted
 * by libraryColour before drawing.
 */
#include "icon.h"

#include <cstdio>
#include <sstream>

#include "display/debug.h"
#include "display/shapes.h"
#include "display/surface.h"

namespace icon {

namespace {

constexpr uint32_t kWood = 0xEFCF6F;  // the game's board colour
constexpr uint32_t kEdge = 0x8A5A24;
constexpr uint32_t kLine = 0x3A2A10;
constexpr uint32_t kBlack = 0x141414;
constexpr uint32_t kWhite = 0xFAFAFA;
constexpr uint32_t kRim = 0x505050;  // the outline of a white stone
constexpr int kStone = 18;           // stone radius in units
constexpr int kLineWidth = 4;
constexpr int kGrid[] = {48, 88, 128, 168, 208};  // the five lines each way

// The key colour of empty pixels while drawing: no shape uses it.
constexpr uint32_t kKey = 0xFF00FF;
constexpr int kSuper = 4;  // samples per pixel along each axis

std::vector<Shape> draw() {
  std::vector<Shape> s;
  // The wood rectangle lies 8 units inside the edge rectangle on every side (12..244 against
  // 20..236), so the edge shows as an 8-unit frame around it.
  s.push_back({false, 12, 12, 232, 232, 0, kEdge});
  s.push_back({false, 20, 20, 216, 216, 0, kWood});
  for (int g : kGrid) {
    // Each grid line is centred on g and runs from kGrid[0] - 2 to kGrid[4] + 2. For g = 48 the
    // horizontal rect is x 46, y 46, w 164, h 4, so the lines overlap fully at the crossings.
    s.push_back({false, kGrid[0] - kLineWidth / 2, g - kLineWidth / 2,
                 kGrid[4] - kGrid[0] + kLineWidth, kLineWidth, 0, kLine});
    s.push_back({false, g - kLineWidth / 2, kGrid[0] - kLineWidth / 2, kLineWidth,
                 kGrid[4] - kGrid[0] + kLineWidth, 0, kLine});
  }
  const int black[][2] = {{88, 88}, {128, 128}, {88, 168}};
  const int white[][2] = {{168, 128}, {128, 168}};
  for (const auto& p : black) s.push_back({true, p[0], p[1], 0, 0, kStone, kBlack});
  for (const auto& p : white) {
    // A white stone is a kRim disc of radius 18 with a kWhite disc of radius 15 on top, leaving a
    // 3-unit outline. The order matters because shapes are drawn back to front.
    s.push_back({true, p[0], p[1], 0, 0, kStone, kRim});
    s.push_back({true, p[0], p[1], 0, 0, kStone - 3, kWhite});
  }
  return s;
}

// 0xRRGGBB as the display library's colour (red in the low byte).
uint32_t libraryColour(uint32_t rgb) {
  // Swaps the red and blue bytes: 0x8A5A24 becomes 0x245A8A.
  return ((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16);
}

}  // namespace

const std::vector<Shape>& shapes() {
  static const std::vector<Shape> kShapes = draw();
  return kShapes;
}

std::string svg() {
  std::ostringstream out;
  out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << kUnits << "\" height=\"" << kUnits
      << "\" viewBox=\"0 0 " << kUnits << ' ' << kUnits << "\">\n";
  for (const Shape& s : shapes()) {
    char fill[8];
    std::snprintf(fill, sizeof fill, "#%06X", s.rgb);
    if (s.circle) {
      out << "  <circle cx=\"" << s.x << "\" cy=\"" << s.y << "\" r=\"" << s.r << "\" fill=\""
          << fill << "\"/>\n";
    } else {
      out << "  <rect x=\"" << s.x << "\" y=\"" << s.y << "\" width=\"" << s.w << "\" height=\""
          << s.h << "\" fill=\"" << fill << "\"/>\n";
    }
  }
  out << "</svg>\n";
  return out.str();
}

std::vector<uint32_t> pixels(int size) {
  using namespace display;
  const int big = size * kSuper;
  PBITMAP b =
      CREATEBMP(static_cast<uint32_t>(big), static_cast<uint32_t>(big), libraryColour(kKey));
  // Maps units to pixels of the large surface, truncating. At size 32, big is 128 and 88 units
  // give 88 * 128 / 256 = 44.
  const auto at = [big](int units) { return units * big / kUnits; };
  for (const Shape& s : shapes()) {
    const uint32_t c = libraryColour(s.rgb);
    if (s.circle) {
      ELLIPSE(b, at(s.x), at(s.y), at(s.r), at(s.r), 0, 2 * PI, c, c);
    } else {
      // Width and height come from mapping both edges and subtracting, so rectangles that touch in
      // units also touch in pixels. At size 32 the grid line at x 46, w 164 spans at(210) - at(46)
      // = 105 - 23 = 82 pixels.
      BAR(b, at(s.x), at(s.y), at(s.x + s.w) - at(s.x), at(s.y + s.h) - at(s.y), c);
    }
  }
  // Pixels that no sample covers keep 0, which is fully transparent.
  std::vector<uint32_t> out(static_cast<size_t>(size) * size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      uint32_t sum[3] = {0, 0, 0};
      uint32_t covered = 0;
      for (int j = 0; j < kSuper; ++j) {
        for (int i = 0; i < kSuper; ++i) {
          const uint32_t p = getPixel(b, x * kSuper + i, y * kSuper + j);
          // Only samples that a shape painted count; the key colour marks empty area.
          if (p == kNoPixel || p == libraryColour(kKey)) continue;
          covered += 1;
          // In library order byte 0 is red, so sum[0] collects red.
          for (int k = 0; k < 3; ++k) sum[k] += (p >> (8 * k)) & 0xFF;
        }
      }
      if (covered == 0) continue;
      // The share of covered samples out of 16, scaled to 255: 8 covered samples give 127.
      const uint32_t alpha = covered * 255 / (kSuper * kSuper);
      // The colour averages only the covered samples, so edges take no tint from the key colour.
      const uint32_t r = sum[0] / covered, g = sum[1] / covered, bl = sum[2] / covered;
      out[static_cast<size_t>(y) * size + x] = (alpha << 24) | (r << 16) | (g << 8) | bl;
    }
  }
  RELEASEBMP(b);
  return out;
}

}  // namespace icon
