// Fonts and text: the font settings built into the current font, text drawn and measured.
#include "display/font.h"

#include "display/conversions.h"
#include "raster/canvas.h"
#include "raster/text.h"

namespace display {
namespace {

int32_t asSigned(uint32_t v) { return static_cast<int32_t>(v); }

}  // namespace

void SETFONT(PBITMAP B) {
  // The previous current font is given up before its replacement is made, so _FNS names a single
  // live font that GETSTRINGSIZE and the next rebuild use.
  raster::deleteObject(_FNS);
  platform::FontRequest request;
  // Reinterpreted as signed, so a stored 4294967284 reaches the request as -12.
  request.height = asSigned(_FH);
  request.width = asSigned(_FW);
  request.weight = asSigned(_FWG);
  request.italic = _FLT != 0;
  request.underline = _FUD != 0;
  request.strikeout = _FSK != 0;
  request.charset = _FCS;
  // The round trip through a C string cuts the face name at its first NUL byte.
  request.face = PC2AS(AS2PC(_FFN));
  _FNS = raster::createFont(request);
  // Without a surface the font is still built and kept in _FNS; only the selection is skipped.
  if (B) raster::selectObject(B->DC, _FNS);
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
  raster::textExtent(_FNS, AS2PC(S), S.size(), _STRZ.CX, _STRZ.CY);
}

uint32_t GETSTRINGWIDTH(const std::string& S) {
  GETSTRINGSIZE(S);
  return static_cast<uint32_t>(_STRZ.CX);
}

void DRAWTEXTXY(PBITMAP B, const std::string& S, uint32_t X, uint32_t Y, uint32_t C) {
  if (!B) return;
  raster::setTextColor(B->DC, C);
  raster::setTransparentBackground(B->DC, true);
  raster::textOut(B->DC, asSigned(X), asSigned(Y), AS2PC(S), S.size());
  // Measuring also overwrites _STRZ with S's size; X 100 with S 40 pixels wide leaves _FX at 140.
  _FX = X + GETSTRINGWIDTH(S);
  _FY = Y;
}

void DRAWTEXTXY(const std::string& S, uint32_t X, uint32_t Y, uint32_t C) {
  DRAWTEXTXY(_PMAIN, S, X, Y, C);
}

bool fontFound(const std::string& S) {
  platform::FontRequest request;
  request.face = S;
  // Builds a font that names the face alone and releases it at once; a zero handle counts as the
  // face not loading.
  const uint32_t font = raster::createFont(request);
  raster::deleteObject(font);
  return font != 0;
}

}  // namespace display
