// A built font: one installed face at the requested size, with its glyphs rendered once per
// byte and kept, so text is painted from memory.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/text.h"

namespace display::platform {

// One byte's glyph: 8-bit coverage rows placed relative to the pen on the cell's top row.
struct Glyph {
  int32_t left = 0;               // first column, from the pen position
  int32_t top = 0;                // first row, from the cell's top
  int32_t width = 0;              // columns of coverage
  int32_t rows = 0;               // rows of coverage
  int32_t advance = 0;            // pen movement in whole pixels
  std::vector<uint8_t> coverage;  // width x rows, 0 none to 255 full
};

// A horizontal band of the cell painted in the text colour (underline, strike-out).
struct Band {
  int32_t top = 0;
  int32_t rows = 0;
};

struct Font {
  struct Face;  // the FreeType face, sized
  std::shared_ptr<Face> face;
  int32_t cell = 0;    // cell height: ascent plus descent
  int32_t ascent = 0;  // rows from the cell's top to the baseline
  Band underline;      // rows 0 when not underlined
  Band strikeout;      // rows 0 when not struck out
  mutable std::array<std::unique_ptr<Glyph>, 256> glyphs;  // filled on first use

  const Glyph& glyph(uint8_t byte) const;  // renders it on first use
};

// The font for the request, or nullptr when no installed face can serve it.
std::shared_ptr<const Font> build_font(const FontRequest& request);

}  // namespace display::platform
