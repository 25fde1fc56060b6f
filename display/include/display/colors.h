// The library's colour values (red in the low byte) and its named colours.
#pragma once

#include <cstdint>

namespace display {

inline constexpr uint32_t BLACK = 0;
inline constexpr uint32_t RED = 255;
inline constexpr uint32_t WHITE = 16777215;
// The full table of named colours, in ascending #RRGGBB order, follows here.
inline constexpr uint32_t TRANSPARENT = 256;  // pens and brushes of this colour paint nothing

}  // namespace display
