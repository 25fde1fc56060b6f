// Fonts over FreeType: the face sized so that ascent plus descent is the requested cell
// height and the average character width the requested width; glyphs rendered on first use.
#include <ft2build.h>

#include "platform/platform.h"
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "platform/font/font_file.h"

namespace display::platform {

struct Font::Face {
  FT_Face ft = nullptr;
  ~Face() {
    if (ft) FT_Done_Face(ft);
  }
};

namespace {

// The one FreeType library. It is never closed, so faces released at program end still find it.
FT_Library library() {
  static FT_Library lib = [] {
    FT_Library l = nullptr;
    if (FT_Init_FreeType(&l) != 0) l = nullptr;
    return l;
  }();
  return lib;
}

// Windows-1252 at 0x80 to 0x9F; the other bytes are their own code points.
constexpr std::array<uint16_t, 32> kCp1252 = {
    0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x8D,   0x017D, 0x8F,   0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178};

FT_ULong codePoint(uint8_t byte) {
  return byte >= 0x80 && byte < 0xA0 ? kCp1252[byte - 0x80] : byte;
}

int32_t rounded(double v) { return static_cast<int32_t>(std::lround(v)); }

// The face's vertical extent in font units: the cell of the platform (the OS/2 window ascent
// and descent) where the file has them, else the horizontal header's.
void verticalUnits(FT_Face f, const TT_OS2* os2, double& ascent, double& descent) {
  if (os2 && os2->usWinAscent + os2->usWinDescent > 0) {
    ascent = os2->usWinAscent;
    descent = os2->usWinDescent;
  } else {
    ascent = f->ascender;
    descent = -f->descender;
  }
  if (ascent + descent <= 0) {
    ascent = f->units_per_EM * 0.8;
    descent = f->units_per_EM * 0.2;
  }
}

// The average character width in font units: the OS/2 average, else the advance of '0'.
double averageUnits(FT_Face f, const TT_OS2* os2) {
  if (os2 && os2->xAvgCharWidth > 0) return os2->xAvgCharWidth;
  if (FT_Load_Char(f, '0', FT_LOAD_NO_SCALE) == 0 && f->glyph->advance.x > 0) {
    return static_cast<double>(f->glyph->advance.x);
  }
  return f->units_per_EM / 2.0;
}

}  // namespace

const Glyph& Font::glyph(uint8_t byte) const {
  std::unique_ptr<Glyph>& slot = glyphs[byte];
  if (slot) return *slot;
  slot = std::make_unique<Glyph>();
  FT_Face f = face->ft;
  const FT_UInt index = FT_Get_Char_Index(f, codePoint(byte));
  if (FT_Load_Glyph(f, index, FT_LOAD_DEFAULT | FT_LOAD_TARGET_LIGHT) != 0) return *slot;
  slot->advance = rounded(static_cast<double>(f->glyph->linearHoriAdvance) / 65536.0);
  if (FT_Render_Glyph(f->glyph, FT_RENDER_MODE_NORMAL) != 0) return *slot;
  const FT_Bitmap& bm = f->glyph->bitmap;
  if (bm.pixel_mode != FT_PIXEL_MODE_GRAY) return *slot;
  slot->left = f->glyph->bitmap_left;
  slot->top = ascent - f->glyph->bitmap_top;
  slot->width = static_cast<int32_t>(bm.width);
  slot->rows = static_cast<int32_t>(bm.rows);
  slot->coverage.resize(static_cast<size_t>(slot->width) * static_cast<size_t>(slot->rows));
  for (int32_t r = 0; r < slot->rows; ++r) {
    const unsigned char* src =
        bm.pitch >= 0 ? bm.buffer + r * bm.pitch : bm.buffer + (slot->rows - 1 - r) * -bm.pitch;
    std::copy(src, src + slot->width, slot->coverage.begin() + r * slot->width);
  }
  return *slot;
}

std::shared_ptr<const Font> buildFont(const FontRequest& request) {
  if (std::abs(int64_t{request.height}) > kMaxFontSize) return nullptr;
  if (std::abs(int64_t{request.width}) > kMaxFontSize) return nullptr;
  if (!library()) return nullptr;
  const bool bold = request.weight >= 600;
  const FontFile file = findFontFile(request.face, bold, request.italic);
  if (file.path.empty()) return nullptr;
  auto font = std::make_shared<Font>();
  font->face = std::make_shared<Font::Face>();
  if (FT_New_Face(library(), file.path.c_str(), file.index, &font->face->ft) != 0) return nullptr;
  FT_Face f = font->face->ft;
  if (!FT_IS_SCALABLE(f) || f->units_per_EM == 0) return nullptr;
  const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(f, FT_SFNT_OS2));
  double asc = 0;
  double desc = 0;
  verticalUnits(f, os2, asc, desc);
  const double upem = f->units_per_EM;

  // Em heights in pixels from the cell height, or the em height itself when negative.
  double emY = 0;
  if (request.height < 0) {
    emY = -static_cast<double>(request.height);
    font->cell = std::max(1, rounded((asc + desc) * emY / upem));
  } else {
    font->cell = request.height == 0 ? kDefaultCell : request.height;
    emY = font->cell * upem / (asc + desc);
  }
  font->ascent = std::clamp(rounded(asc * emY / upem), 0, font->cell);
  const double emX = request.width == 0 ? emY
                                        : std::abs(static_cast<double>(request.width)) * upem /
                                              averageUnits(f, os2);
  const auto em26 = [](double v) { return std::max<FT_F26Dot6>(1, std::lround(v * 64)); };
  if (FT_Set_Char_Size(f, em26(emX), em26(emY), 72, 72) != 0) return nullptr;

  const int32_t thickness = std::max(1, rounded(f->underline_thickness * emY / upem));
  if (request.underline) {
    const int32_t below = std::max(1, rounded(-f->underline_position * emY / upem));
    font->underline = {std::min(font->ascent + below, font->cell - thickness), thickness};
  }
  if (request.strikeout) {
    const double up = os2 && os2->yStrikeoutPosition > 0 ? os2->yStrikeoutPosition : asc / 3;
    const int32_t size = os2 && os2->yStrikeoutSize > 0
                             ? std::max(1, rounded(os2->yStrikeoutSize * emY / upem))
                             : thickness;
    font->strikeout = {std::max(0, font->ascent - rounded(up * emY / upem)), size};
  }
  return font;
}

}  // namespace display::platform
