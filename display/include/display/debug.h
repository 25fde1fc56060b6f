// Debug aids: read a surface's pixels and write a surface to a file a person can look at.
#pragma once

#include <cstdint>
#include <string>

#include "display/state.h"

namespace display {

inline constexpr uint32_t NOPIXEL = 0xFFFFFFFF;  // GETPIXEL's answer where there is no pixel

uint32_t GETPIXEL(PBITMAP B, int32_t X, int32_t Y);  // colour at (X, Y); NOPIXEL off B or empty
bool SAVEBMP(PBITMAP B, const std::string& path);  // binary PPM (P6); false if empty or unwritable

}  // namespace display
