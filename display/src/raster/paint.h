// What each drawing operation does to a target's pixels: every write stays inside the target's
// clip, and a pixel inside it gets exactly the value the whole operation gives it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "raster/canvas.h"

namespace display::raster {

// Columns left..right-1 of rows top..bottom-1 (already in order) in colour c.
void paintFill(const Target& t, int64_t left, int64_t top, int64_t right, int64_t bottom,
               uint32_t c);
// The line from (x0, y0) to (x1, y1), end pixel left out.
void paintLine(const Target& t, int64_t x0, int64_t y0, int64_t x1, int64_t y1, uint32_t c);
// The pie of raster.h's pie() on a rectangle already in order and not empty.
void paintPie(const Target& t, int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t xs,
              int32_t ys, int32_t xe, int32_t ye, const Paint& pen, const Paint& brush);
// n bytes of s with the cell's top-left at (x, y); the cell's background filled unless
// transparent.
void paintText(const Target& t, const platform::Font& font, int32_t x, int32_t y, const char* s,
               size_t n, uint32_t color, uint32_t background, bool transparent);
// Every pixel paintText can write on a width x height target.
Box textBox(const platform::Font& font, int32_t x, int32_t y, const char* s, size_t n,
            int32_t width, int32_t height);
// The copies of blit.h between two targets: key is the colour key, or the opacity of a blend.
void paintCopy(const Target& td, int32_t xd, int32_t yd, int32_t wd, int32_t hd, const Target& ts,
               int32_t xs, int32_t ys, int32_t ws, int32_t hs, CopyMode mode, uint32_t key);
// A recorded operation; text holds the bytes its text and length refer to.
void paintOp(const Target& t, const Op& op, const char* text);

}  // namespace display::raster
