// Drawing surfaces: creation, release, fills, the current pen and brush, and copies.
#pragma once

#include <cstdint>

#include "display/colors.h"
#include "display/state.h"

namespace display {

inline uint32_t _PE = 0;  // the current pen, last made by SETPENCOLOR
inline uint32_t _BR = 0;  // the current brush, last made by SETBRUSHCOLOR

// A new W x H surface filled with C; its record is owned by the library for the whole run.
// The platform objects are tried 3 times each; after that the record keeps the requested size
// with no pixels (DC and HANDLE 0), and every operation treats it as an empty surface.
PBITMAP CREATEBMP(uint32_t W, uint32_t H, uint32_t C);
PBITMAP CREATEBMP(PBITMAP B);               // new surface of B's size and COLOR; pixels not copied
void RELEASEBMP(PBITMAP B);                 // gives B's platform objects back; nil does nothing
void RELEASEBMP();                          // RELEASEBMP(_PMSCR), then RELEASEBMP(_PMAIN)
void CLEAR(PBITMAP B, uint32_t C);          // fills all of B with C (TRANSPARENT paints nothing)
void CLEAR(PBITMAP B);                      // CLEAR(B, _CBG)
void CLEAR();                               // CLEAR(_PMAIN)
void SETPENCOLOR(PBITMAP B, uint32_t C);    // new current pen of colour C, selected into B
void SETBRUSHCOLOR(PBITMAP B, uint32_t C);  // new current brush of colour C, selected into B
uint8_t GETALPHA(uint32_t C);               // the alpha byte: C shifted right by 24
// Copies BS's rectangle into BD's, scaled, leaving out pixels of C's colour, blended by its alpha.
void DRAWBMP(PBITMAP BS, PBITMAP BD, uint32_t XS, uint32_t YS, uint32_t WS, uint32_t HS,
             uint32_t XD, uint32_t YD, uint32_t WD, uint32_t HD, uint32_t C);
void DRAWBMP(PBITMAP BS, PBITMAP BD, uint32_t XD, uint32_t YD, uint32_t WD, uint32_t HD,
             uint32_t C);  // the whole of BS into (XD, YD, WD, HD)
void DRAWBMP(PBITMAP BS, PBITMAP BD, uint32_t XD, uint32_t YD, uint32_t C);  // unscaled at XD, YD
void DRAWBMP(PBITMAP BS, PBITMAP BD, uint32_t C);                            // unscaled at (0, 0)
void DRAWBMP(PBITMAP BS, PBITMAP BD);  // at (0, 0), keyed by BS's COLOR

}  // namespace display
