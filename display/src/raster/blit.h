// Copies between contexts: the source rectangle (xs, ys, ws, hs) into the destination rectangle
// (xd, yd, wd, hd), scaled to fit by nearest pixel centres. Destination pixels off the
// destination and those whose source pixel lies off the source are left as they are; a
// rectangle with a size of 0 or less copies nothing.
#pragma once

#include <cstdint>

namespace display::raster {

// Opaque copy that leaves out source pixels of colour key (the low 24 bits).
void keyedCopy(uint32_t dd, int32_t xd, int32_t yd, int32_t wd, int32_t hd, uint32_t sd, int32_t xs,
               int32_t ys, int32_t ws, int32_t hs, uint32_t key);
// Blend with constant opacity of the source pixels not of colour key (the low 24 bits); the
// destination keeps its other pixels.
void keyedBlendCopy(uint32_t dd, int32_t xd, int32_t yd, int32_t wd, int32_t hd, uint32_t sd,
                    int32_t xs, int32_t ys, int32_t ws, int32_t hs, uint32_t key, uint8_t opacity);

}  // namespace display::raster
