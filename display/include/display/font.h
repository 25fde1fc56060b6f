// Fonts and text: one set of font settings, one current font, text drawn and measured.
#pragma once

#include <cstdint>
#include <string>

#include "display/state.h"

namespace display {

struct SIZE {
  int32_t CX = 0;
  int32_t CY = 0;
};

inline constexpr uint32_t FONTWIDTHDEFAULT = 10;
inline constexpr uint32_t FONTHEIGHTDEFAULT = 20;

inline uint32_t _FW = 0;   // average character width; 0 lets the platform choose
inline uint32_t _FH = 0;   // character cell height (ascent plus descent); 0 the default size
inline uint32_t _FWG = 0;  // weight, 0 to 1000; 0 the default
inline uint32_t _FLT = 0;  // italic when non-zero
inline uint32_t _FUD = 0;  // underlined when non-zero
inline uint32_t _FSK = 0;  // struck out when non-zero
inline uint32_t _FCS = 0;  // character set number
inline std::string _FFN;   // face name; empty for the default face
inline uint32_t _FNS = 0;  // the current font object
inline SIZE _STRZ;         // size of the string last measured
inline uint32_t _FX = 0;   // x just past the text last drawn
inline uint32_t _FY = 0;   // y of the text last drawn

void SETFONT(PBITMAP B);                 // rebuilds the current font and makes it B's font
void SETFONT();                          // SETFONT(_PMAIN)
void SETFONTSIZE(uint32_t W, uint32_t H);  // _FH := H; _FW := W; SETFONT
void SETFONTNAME(const std::string& S);  // _FFN := S; SETFONT
void GETSTRINGSIZE(const std::string& S);     // _STRZ := the size of S
uint32_t GETSTRINGWIDTH(const std::string& S);  // GETSTRINGSIZE(S), then _STRZ.CX
// Paints S with its cell's top-left at (X, Y) in colour C over a transparent background.
void DRAWTEXTXY(PBITMAP B, const std::string& S, uint32_t X, uint32_t Y, uint32_t C);
void DRAWTEXTXY(const std::string& S, uint32_t X, uint32_t Y, uint32_t C);  // on _PMAIN
// Whether text in face S can be drawn: S or a face standing in for it is installed and loads.
bool fontFound(const std::string& S);

}  // namespace display
