// A minimal PNG writer: 8-bit RGBA, no filtering, stored (uncompressed) deflate blocks. Enough
// for icons of a few hundred pixels without a compression library.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace icon {

// Writes SIZE x SIZE pixels (0xAARRGGBB, rows top first) to PATH; false if it cannot.
bool writePng(const std::string& path, int size, const std::vector<uint32_t>& pixels);

}  // namespace icon
