// The board's layout in numbers: cell side, label font cell, stone radius, label texts and
// star points. Pure arithmetic, no drawing.
#pragma once

#include <cstdint>
#include <string>

namespace tirvo::view {

// min(W, H) div (BDSZ + 1): BDSZ + 1 cells fit the shorter side; 0 for a window too small,
// for negative sizes and for a board size outside 2..26.
int32_t cellSide(int32_t W, int32_t H, int32_t BDSZ);
// The same with the clock row below the labels: min(W div (BDSZ + 1), H div (BDSZ + 2)).
int32_t cellSide(int32_t W, int32_t H, int32_t BDSZ, bool clockRow);
uint32_t labelHeight(uint32_t FW);                     // FW * 2.2, rounded to the nearest integer
int32_t stoneRadius(int32_t SZ, double SZC);           // SZ * SZC, rounded to the nearest integer
std::string columnLabel(int32_t X);                    // "A".."H", then "J".. (no I); 26 gives "["
std::string rowLabel(int32_t BDSZ, int32_t Y);         // BDSZ - Y + 1: the top row carries BDSZ
bool isStarPoint(int32_t BDSZ, int32_t X, int32_t Y);  // 4th line from each edge; odd centre

}  // namespace tirvo::view
