// Fonts by handle and text painted and measured on contexts.
#include "raster/text.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <tuple>

#include "platform/platform.h"
#include "raster/canvas.h"
#include "raster/paint.h"
#include "raster/raster.h"

namespace display::raster {
namespace {

// Built fonts by request, so that rebuilding the same font keeps its rendered glyphs. Beyond
// kFontsKept different requests the oldest are let go (fonts in use live on in their contexts).
constexpr size_t kFontsKept = 32;

using Key = std::tuple<int32_t, int32_t, int32_t, bool, bool, bool, std::string>;

// Builds fonts through a small cache keyed by their request, and paints and measures text on
// drawing targets. textOut records a text operation on the context, with its box from textBox, and
// paintText later draws it: first the background over the advance width and cell height unless it
// is transparent, then each glyph's coverage in the text colour, then the underline and strikeout
// bands. Widths come from glyph advances alone, so textExtent and paintText agree on where text
// ends. Weight counts only as at least 600 or not, a failed build is not cached, and a full cache
// is emptied whole before the next font goes in.
std::shared_ptr<const platform::Font> fontFor(const platform::FontRequest& r) {
  static std::map<Key, std::shared_ptr<const platform::Font>> built;
  const Key key{r.height, r.width, r.weight >= 600, r.italic, r.underline, r.strikeout, r.face};
  if (auto it = built.find(key); it != built.end()) return it->second;
  auto font = platform::buildFont(r);
  if (!font) return nullptr;
  if (built.size() >= kFontsKept) built.clear();
  built.emplace(key, font);
  return font;
}

// The default request is built once, at first use; if that build yields null, null is kept and
// every later call returns it.
std::shared_ptr<const platform::Font> defaultFont() {
  static const std::shared_ptr<const platform::Font> kFont = fontFor(platform::FontRequest{});
  return kFont;
}

std::shared_ptr<const platform::Font> fontOrDefault(std::shared_ptr<const platform::Font> font) {
  return font ? font : defaultFont();
}

int64_t widthOf(const platform::Font& font, const char* s, size_t n) {
  int64_t w = 0;
  for (size_t i = 0; i < n; ++i) w += font.glyph(static_cast<uint8_t>(s[i])).advance;
  return w;
}

// Paints one glyph with its pen position at column x on the cell whose top row is y, kept
// inside the cell's rows and the target's clip.
void paintGlyph(const Target& t, const platform::Font& font, const platform::Glyph& g, int64_t x,
                int64_t y, uint32_t color) {
  // Rows are cut to the clip, to the glyph's own rows and to the cell y..y+cell-1, so ink reaching
  // above or below its cell is not painted.
  const int64_t row0 = std::max<int64_t>({t.clip.y0, y, y + g.top});
  const int64_t row1 = std::min<int64_t>({t.clip.y1, y + font.cell, y + g.top + g.rows});
  const int64_t col0 = std::max<int64_t>(t.clip.x0, x + g.left);
  const int64_t col1 = std::min<int64_t>(t.clip.x1, x + g.left + g.width);
  for (int64_t row = row0; row < row1; ++row) {
    // The row's coverage base is shifted back by x + g.left so that cover[col] is the glyph's byte
    // for screen column col: with x = 10 and g.left = 2, cover[12] is byte 0 of the row.
    const uint8_t* cover = g.coverage.data() + (row - y - g.top) * g.width - (x + g.left);
    uint32_t* out = t.pixels + row * t.width;
    for (int64_t col = col0; col < col1;) {
      // Eight pixels at a time: most of a glyph is bare or fully covered, the rest blends.
      if (col + 8 <= col1) {
        uint64_t eight = 0;
        std::memcpy(&eight, cover + col, sizeof eight);
        // Eight bytes all 255 mean full coverage, so a plain fill; all zero means bare, so nothing
        // is written.
        if (eight == ~uint64_t{0}) {
          std::fill_n(out + col, 8, color);
        } else if (eight != 0) {
          blendCoverage(out + col, cover + col, 8, color);
        }
        col += 8;
        continue;
      }
      const uint8_t a = cover[col];
      if (a == 255) {
        out[col] = color;
      } else if (a != 0) {
        out[col] = blendPixel(color, out[col], a);
      }
      ++col;
    }
  }
}

void paintBand(const Target& t, const platform::Band& b, int64_t x, int64_t y, int64_t w,
               uint32_t c) {
  // Band rows are relative to the cell's top row y and span the text's advance width; a band with
  // no rows paints nothing.
  for (int64_t row = y + b.top; row < y + b.top + b.rows; ++row) fillSpan(t, row, x, x + w - 1, c);
}

}  // namespace

uint32_t createFont(const platform::FontRequest& request) { return addFont(fontFor(request)); }

void setTextColor(uint32_t dc, uint32_t color) {
  // Only the low 24 bits are kept.
  if (Context* c = contextOf(dc)) c->textColor = color & 0xFFFFFF;
}

void setTransparentBackground(uint32_t dc, bool transparent) {
  if (Context* c = contextOf(dc)) c->transparentBackground = transparent;
}

void paintText(const Target& t, const platform::Font& font, int32_t x, int32_t y, const char* s,
               size_t n, uint32_t color, uint32_t background, bool transparent) {
  const int64_t width = widthOf(font, s, n);
  if (!transparent) {
    // fillSpan clips each row, so text partly outside the target still paints its visible
    // background.
    for (int64_t row = y; row < int64_t{y} + font.cell; ++row) {
      fillSpan(t, row, x, x + width - 1, background);
    }
  }
  int64_t pen = x;
  for (size_t i = 0; i < n; ++i) {
    const platform::Glyph& g = font.glyph(static_cast<uint8_t>(s[i]));
    paintGlyph(t, font, g, pen, y, color);
    pen += g.advance;
  }
  paintBand(t, font.underline, x, y, width, color);
  paintBand(t, font.strikeout, x, y, width, color);
}

Box textBox(const platform::Font& font, int32_t x, int32_t y, const char* s, size_t n,
            int32_t width, int32_t height) {
  int64_t left = x;
  int64_t right = x;
  int64_t pen = x;
  for (size_t i = 0; i < n; ++i) {
    const platform::Glyph& g = font.glyph(static_cast<uint8_t>(s[i]));
    if (g.width > 0) {
      left = std::min(left, pen + g.left);
      right = std::max(right, pen + g.left + g.width);
    }
    pen += g.advance;
  }
  // Trailing advance with no ink, such as a final space, still widens the box because the
  // background covers it.
  right = std::max(right, pen);  // the background and the bands span the advance width
  int64_t top = y;
  int64_t bottom = int64_t{y} + font.cell;
  for (const platform::Band& b : {font.underline, font.strikeout}) {
    // Bands with no rows leave the box alone.
    if (b.rows <= 0) continue;
    top = std::min(top, int64_t{y} + b.top);
    bottom = std::max(bottom, int64_t{y} + b.top + b.rows);
  }
  return boxWithin(left, top, right, bottom, width, height);
}

void textOut(uint32_t dc, int32_t x, int32_t y, const char* s, size_t n) {
  const Context* c = contextOf(dc);
  // A null or empty string records no operation at all.
  if (!c || !s || n == 0) return;
  const auto font = fontOrDefault(c->font);
  if (!font) return;
  Op op;
  op.kind = OpKind::Text;
  op.v[0] = x;
  op.v[1] = y;
  op.brush = c->textColor;
  // An unused background is stored as 0 so that two transparent texts differing only in it compare
  // equal in sameOp and are not repainted.
  op.background = c->transparentBackground ? 0 : c->backgroundColor;
  op.transparent = c->transparentBackground;
  op.length = static_cast<uint32_t>(n);
  op.box = textBox(*font, x, y, s, n, INT32_MAX, INT32_MAX);
  op.font = font;
  submit(*c, op, s);
}

void textExtent(uint32_t font, const char* s, size_t n, int32_t& cx, int32_t& cy) {
  const auto f = fontOrDefault(fontOf(font));
  cx = 0;
  cy = 0;
  if (!f) return;
  // The width is clamped to INT32_MAX; a null string gives width 0 but still the cell height.
  cx = static_cast<int32_t>(std::min<int64_t>(s ? widthOf(*f, s, n) : 0, INT32_MAX));
  cy = f->cell;
}

}  // namespace display::raster
