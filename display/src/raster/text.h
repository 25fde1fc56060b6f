// Fonts and text on drawing contexts: fonts built from a request, text painted and measured.
// Strings are bytes, shown in the Windows-1252 character set.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/platform.h"

namespace display::raster {

uint32_t createFont(const platform::FontRequest& request);     // a font handle, 0 when refused
void setTextColor(uint32_t dc, uint32_t color);                // low 24 bits paint the glyphs
void setTransparentBackground(uint32_t dc, bool transparent);  // else the cell is filled
// Paints n bytes of s with the cell's top-left at (x, y) in the context's font.
void textOut(uint32_t dc, int32_t x, int32_t y, const char* s, size_t n);
// Advance width and cell height of n bytes of s in font `font` (0: the default font).
void textExtent(uint32_t font, const char* s, size_t n, int32_t& cx, int32_t& cy);

}  // namespace display::raster
