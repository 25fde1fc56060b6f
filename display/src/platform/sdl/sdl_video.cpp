// SDL's video subsystem, started on first use with our hints, and why it could not start.

#include <SDL.h>

#include <string>

#include "platform/platform.h"
#include "platform/sdl/quiet_probes.h"
#include "platform/sdl/sdl_window_list.h"
#include "raster/screen.h"

namespace display::platform {
namespace {

bool videoFailed = false;
std::string videoError;  // why the video could not start, or the last window was refused
uint32_t postedType = 0;

}  // namespace

bool startVideo() {
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0) return true;
  if (videoFailed) return false;
  // The GL path would re-create the X window (new id, spurious hide and show events), and the
  // offscreen driver would spend long in EGL.
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // A click that gives the window the focus is a click like any other, as on the desktop the
  // game was made for; SDL would otherwise drop a click that comes within 10 ms of the focus,
  // such as the first click on the board after the help box closed.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  quietWhenNoWaylandRuntime();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    videoError = SDL_GetError();
    videoFailed = true;
    return false;
  }
  // Without a desktop SDL falls back to a driver that shows nothing. Such a window is only
  // wanted when asked for by name (tests, measurements).
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  if ((driver == "offscreen" || driver == "dummy") && (asked == nullptr || driver != asked)) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    const char* display = SDL_getenv("DISPLAY");
    videoError = display != nullptr && *display != '\0'
                     ? "cannot open the display \"" + std::string(display) + "\""
                     : "no display (DISPLAY is not set) and no other video driver";
    videoFailed = true;
    return false;
  }
  if (postedType == 0) postedType = SDL_RegisterEvents(1);
  raster::onWindowPainted = showBoxes;  // a painted frame goes straight onto the screen
  raster::onWindowRowsBegin = beginRows;
  raster::onWindowRows = takeRows;
  return true;
}

void noteWindowRefused() { videoError = SDL_GetError(); }

std::string refusalReason() {
  if (!videoFailed && SDL_WasInit(SDL_INIT_VIDEO) == 0) startVideo();
  return videoError.empty() ? "the window system refused the window" : videoError;
}

uint32_t userEventType() { return postedType; }

}  // namespace display::platform
