// Debug aids: read a surface's pixels and write a surface to a file a person can look at.
#pragma once

#include <cstdint>
#include <string>

#include "display/state.h"

namespace display {

inline constexpr uint32_t kNoPixel = 0xFFFFFFFF;  // getPixel's answer where there is no pixel

uint32_t getPixel(PBITMAP B, int32_t X, int32_t Y);  // colour at (X, Y); kNoPixel off B or empty
bool saveBmp(PBITMAP B, const std::string& path);  // binary PPM (P6); false if empty or unwritable

}  // namespace display
