// Where the rasterizer's drawing objects meet the window system: a window owns a client-sized
// pixel buffer that its drawing context paints, and the window system shows it.
// The drawing side (pixel buffers, contexts, pens, brushes, fonts) implements these; the
// window side (the platform backend) calls them and sets the hook.
#pragma once

#include <cstddef>
#include <cstdint>

#include "raster/box.h"

namespace display::raster {

// Makes (or resizes) the pixel buffer of window `window` to width x height; content undefined.
void setWindowPixels(uint32_t window, int32_t width, int32_t height);
// The window's pixel buffer (row-major, red in the low byte), or nullptr when it has none.
const uint32_t* windowPixels(uint32_t window, int32_t& width, int32_t& height);
// Forgets the window's pixel buffer (the window is gone).
void dropWindowPixels(uint32_t window);

// Called after a drawing operation changed boxes of a window's pixels (count of them, none when
// nothing changed), so the window system can show them; nullptr while none is attached.
inline void (*onWindowPainted)(uint32_t window, const Box* boxes, size_t count) = nullptr;
// A frame whose boxes the window system may take one by one while they are still in the cache:
// onWindowRowsBegin says whether it will; if so, every changed pixel of the boxes the frame's
// next onWindowPainted reports goes first through onWindowRows, which two threads may call at
// once for boxes that do not meet. onWindowRows may read the box's pixels from `from` (the box's
// top-left pixel, rows `stride` pixels apart), which hold what the window's pixels hold there.
// nullptr while none is attached.
inline bool (*onWindowRowsBegin)(uint32_t window) = nullptr;
inline void (*onWindowRows)(uint32_t window, const Box& box, const uint32_t* from,
                            int32_t stride) = nullptr;

}  // namespace display::raster
