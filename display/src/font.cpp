// Fonts and text: the font settings built into the current font, text drawn and measured.
#include "display/font.h"

#include "display/conversions.h"
#include "raster/canvas.h"
#include "raster/text.h"

namespace display {
namespace {

int32_t as_signed(uint32_t v) { return static_cast<int32_t>(v); }

}  // namespace

void SETFONT(PBITMAP B) {
  platform::delete_object(_FNS);
  platform::FontRequest request;
  request.height = as_signed(_FH);
  request.width = as_signed(_FW);
  request.weight = as_signed(_FWG);
  request.italic = _FLT != 0;
  request.underline = _FUD != 0;
  request.strikeout = _FSK != 0;
  request.charset = _FCS;
  request.face = PC2AS(AS2PC(_FFN));
  _FNS = platform::create_font(request);
  if (B) platform::select_object(B->DC, _FNS);
}

void SETFONT() { SETFONT(_PMAIN); }

void SETFONTSIZE(uint32_t W, uint32_t H) {
  _FH = H;
  _FW = W;
  SETFONT();
}

void SETFONTNAME(const std::string& S) {
  _FFN = S;
  SETFONT();
}

// Measured in the current font, the one DRAWTEXTXY paints with on the surfaces given it.
void GETSTRINGSIZE(const std::string& S) {
  platform::text_extent(_FNS, AS2PC(S), S.size(), _STRZ.CX, _STRZ.CY);
}

uint32_t GETSTRINGWIDTH(const std::string& S) {
  GETSTRINGSIZE(S);
  return static_cast<uint32_t>(_STRZ.CX);
}

void DRAWTEXTXY(PBITMAP B, const std::string& S, uint32_t X, uint32_t Y, uint32_t C) {
  if (!B) return;
  platform::set_text_color(B->DC, C);
  platform::set_transparent_background(B->DC, true);
  platform::text_out(B->DC, as_signed(X), as_signed(Y), AS2PC(S), S.size());
  _FX = X + GETSTRINGWIDTH(S);
  _FY = Y;
}

void DRAWTEXTXY(const std::string& S, uint32_t X, uint32_t Y, uint32_t C) {
  DRAWTEXTXY(_PMAIN, S, X, Y, C);
}

bool fontFound(const std::string& S) {
  platform::FontRequest request;
  request.face = S;
  const uint32_t font = platform::create_font(request);
  platform::delete_object(font);
  return font != 0;
}

}  // namespace display
