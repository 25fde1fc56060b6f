// The window's geometry queries, asked of the window system at each call.
#include <algorithm>

#include "display/window.h"
#include "platform/platform.h"

namespace display {
namespace {

// The window system reports the frame as a left edge and a top edge that includes the title
// bar; the bottom edge stands for the frame's thickness there.
struct Frame {
  int32_t width = 0;
  int32_t height = 0;
  int32_t title = 0;
};

Frame frame() {
  int32_t left = 0;
  int32_t top = 0;
  int32_t bottom = 0;
  platform::frameSize(_HW, left, top, bottom);
  const int32_t edge = std::min(bottom, top);
  return Frame{left, edge, top - edge};
}

}  // namespace

uint32_t GETWIDTH() { return static_cast<uint32_t>(_W); }

uint32_t GETHEIGHT() { return static_cast<uint32_t>(_H); }

int32_t GETSCRWIDTH() { return platform::screenWidth(); }

int32_t GETSCRHEIGHT() { return platform::screenHeight(); }

int32_t GETBORDERWIDTH() { return frame().width; }

int32_t GETBORDERHEIGHT() { return frame().height; }

int32_t GETBORDERTITLE() { return frame().title; }

int32_t GETPOSX() {
  int32_t x = 0;
  int32_t y = 0;
  platform::windowOrigin(_HW, x, y);
  return x;
}

int32_t GETPOSY() {
  int32_t x = 0;
  int32_t y = 0;
  platform::windowOrigin(_HW, x, y);
  return y;
}

}  // namespace display
