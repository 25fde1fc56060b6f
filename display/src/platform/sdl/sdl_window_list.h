// What the files of the SDL backend share: the live windows, the window classes, the video.
#pragma once

#include <SDL.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/platform.h"
#include "raster/box.h"

namespace display::platform {

inline constexpr size_t kMaxWindows = 8;  // open at the same time

struct LiveWindow {
  uint32_t id = 0;  // SDL's window id; 0 marks a free slot
  SDL_Window* window = nullptr;
  WindowProc proc = nullptr;
  uint32_t background = 0;    // the class background, shown until the first frame
  int32_t reportedWidth = 0;  // client size last sent with a size event
  int32_t reportedHeight = 0;
  bool minimized = false;
  bool closing = false;  // its destruction has begun
  // The surface last painted whole: while it stays, a frame copies only what changed.
  const SDL_Surface* shown = nullptr;
  int32_t shownWidth = 0;
  int32_t shownHeight = 0;
  // The surface a frame's boxes go into while it hands them over one by one (beginRows to
  // showBoxes).
  SDL_Surface* rows = nullptr;
};

// The size and kind values of size events.
inline constexpr int32_t kSizeRestored = 0;
inline constexpr int32_t kSizeMinimized = 1;
inline constexpr int32_t kSizeMaximized = 2;

// Two 16-bit values in one parameter: `low` in bits 0 to 15, `high` in bits 16 to 31.
inline int32_t packWords(int32_t low, int32_t high) {
  return static_cast<int32_t>((static_cast<uint32_t>(low) & 0xFFFFu) |
                              (static_cast<uint32_t>(high) << 16));
}

// A registered window class.
struct WindowClass {
  std::string name;  // empty marks a free slot
  WindowProc proc = nullptr;
  uint32_t background = 0;
};
const WindowClass* findClass(const char* name);  // nullptr for none, "" and unknown names

bool startVideo();                    // SDL's video with our hints; false when unavailable
void noteWindowRefused();             // keeps SDL's error as the reason refusalReason() gives
LiveWindow* findWindow(uint32_t id);  // nullptr for 0 and for a window that is gone
LiveWindow* firstWindow();            // the oldest live window, nullptr when none
size_t liveWindows(std::array<uint32_t, kMaxWindows>& ids);  // the ids of all; their number
// Tells the window about a new client size (0 x 0 while minimized): a new pixel buffer, then
// the size event to its procedure. Nothing happens when the size was already reported.
void reportSize(uint32_t id, int32_t width, int32_t height, int32_t kind);
void showAgain(uint32_t id);  // repaints the window from its last frame
// Shows count boxes of the window's last frame that changed; the whole frame on a new surface.
void showBoxes(uint32_t id, const raster::Box* boxes, size_t count);
// A frame handing its boxes over one by one: beginRows says whether the window takes them
// (false when its surface is to be painted whole anyway); takeRows copies one into the surface
// at once, from pixels equal to the window's (the box's top-left at `from`, rows `stride` apart),
// so that showBoxes only shows it. takeRows calls no SDL function and touches only the box's
// pixels: two threads may take boxes that do not meet.
bool beginRows(uint32_t id);
void takeRows(uint32_t id, const raster::Box& box, const uint32_t* from, int32_t stride);
uint32_t userEventType();  // the SDL event type that carries posted messages

}  // namespace display::platform
