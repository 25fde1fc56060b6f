// The rasterizer: fills, one-pixel lines and pies on a context, clipped to its pixels.
// Rectangles are given by left, top, right, bottom with right and bottom exclusive.
#pragma once

#include <cstddef>
#include <cstdint>

#include "raster/canvas.h"

namespace display::raster {

// Fills columns left..right-1 of rows top..bottom-1 with the context's brush; a rectangle
// given with right < left or bottom < top is first put in order.
void fillRect(uint32_t dc, int32_t left, int32_t top, int32_t right, int32_t bottom);
void moveTo(uint32_t dc, int32_t x, int32_t y);  // sets the current position
// Draws from the current position to (x, y) with the pen, end pixel left out; moves there.
void lineTo(uint32_t dc, int32_t x, int32_t y);
// The pie of the ellipse inscribed in the rectangle, swept counter-clockwise on the screen from
// the ray through (xs, ys) to the ray through (xe, ye); rays of one direction give the whole
// ellipse. Its outline (the pie's boundary pixels) takes the pen, the rest the brush.
void pie(uint32_t dc, int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t xs,
         int32_t ys, int32_t xe, int32_t ye);

// Each channel of s over d: (s * opacity + d * (255 - opacity)) / 255, rounded to nearest
// (for x up to 255 * 255, (t + t / 256) / 256 with t = x + 128 is x / 255 rounded). Inline, as
// text blends every glyph pixel through it.
inline uint32_t blendPixel(uint32_t s, uint32_t d, uint32_t opacity) {
  uint32_t out = 0;
  for (uint32_t shift = 0; shift < 24; shift += 8) {
    const uint32_t t =
        ((s >> shift) & 0xFF) * opacity + ((d >> shift) & 0xFF) * (255 - opacity) + 128;
    out |= ((t + (t >> 8)) >> 8) << shift;
  }
  return out;
}
// d[i] := blendPixel(color, d[i], cover[i]) for the n pixels, four at a time where the
// processor has the vector instructions (glyph edges blend thousands of pixels a frame).
void blendCoverage(uint32_t* d, const uint8_t* cover, size_t n, uint32_t color);
void fillPixels(uint32_t* p, size_t n, uint32_t c);  // p[0..n-1] := c
// Paints columns x0..x1 of row y (inclusive, clipped) in colour c.
void fillSpan(const Target& t, int64_t y, int64_t x0, int64_t x1, uint32_t c);

}  // namespace display::raster
