// Shapes: lines, bars, pies, ellipses and circles on a surface or the back buffer.
#pragma once

#include <cstdint>

#include "display/state.h"

namespace display {

inline constexpr double PI = 3.14159265358979323851;

void LINE(PBITMAP B, int32_t X, int32_t Y, int32_t W, int32_t H, uint32_t C);  // end pixel left out
void LINE(uint32_t X, uint32_t Y, int32_t W, int32_t H, uint32_t C);           // on _PMAIN
void LINE(uint32_t X, uint32_t Y, int32_t W, int32_t H);                       // in _CFG
void BAR(PBITMAP B, int32_t X, int32_t Y, int32_t W, int32_t H, uint32_t C);   // W x H filled
void BAR(uint32_t X, uint32_t Y, int32_t W, int32_t H, uint32_t C);            // on _PMAIN
void BAR(uint32_t X, uint32_t Y, int32_t W, int32_t H);                        // in _CFG
void BAR(PBITMAP B, int32_t X, int32_t Y, int32_t W, int32_t H, uint32_t CFG,
         uint32_t CBG);  // filled with CBG, bordered with CFG one pixel wider and higher
void BAR(uint32_t X, uint32_t Y, int32_t W, int32_t H, uint32_t CFG, uint32_t CBG);  // on _PMAIN
// The pie of the ellipse from angle EA up to SA (radians), outlined with CFG, filled with CBG.
void ELLIPSE(PBITMAP B, int32_t X, int32_t Y, int32_t RX, int32_t RY, double SA, double EA,
             uint32_t CFG, uint32_t CBG);
void ELLIPSE(int32_t X, int32_t Y, int32_t RX, int32_t RY, double SA, double EA, uint32_t CFG,
             uint32_t CBG);  // on _PMAIN
void ELLIPSE(int32_t X, int32_t Y, int32_t RX, int32_t RY, uint32_t CFG,
             uint32_t CBG);  // the whole ellipse on _PMAIN
void CIRCLE(int32_t X, int32_t Y, int32_t R, uint32_t CFG, uint32_t CBG);  // ELLIPSE(X, Y, R, R, ..)

}  // namespace display
