// The services under the display library, the one interface its core and its rasterizer call:
// windows, the event queue, audio (the SDL backend in platform/sdl/), the clock
// (platform/clock.cpp) and fonts (FreeType and fontconfig in platform/font/).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "display/events.h"

namespace display::platform {

// ---- Windows

// The window system under the display library: window classes, windows, titles, message
// boxes, geometry and the pointer, over SDL2 (platform/sdl/). Windows are named by SDL's window id
// (never 0). A window procedure receives the events that the window system delivers straight to it
// (creation, destruction, moves, sizes, pointer shape, close requests) while these calls run.

using WindowProc = int32_t (*)(uint32_t window, uint32_t message, int32_t wparam, int32_t lparam);

// Registers class `name` with its procedure and background colour; 0 when that name is taken.
uint16_t registerClass(const char* name, WindowProc proc, uint32_t background);
// A resizable, visible window with a title bar and close button, client size width x height at
// (x, y). Its procedure gets the creation event and the first size event before this returns.
// 0 when the class is unknown or the window system refuses.
uint32_t createWindow(const char* className, int32_t x, int32_t y, int32_t width, int32_t height);
// Why no window could be made: the window system's own text where it gave one.
std::string refusalReason();
void destroyWindow(uint32_t window);  // the destruction event reaches the procedure first
bool windowExists(uint32_t window);   // false for 0 and for a window that is gone
void setTitle(uint32_t window, const char* title);
int32_t sendMessage(uint32_t window, uint32_t message, int32_t wparam, int32_t lparam);
int32_t defaultWindowProc(uint32_t window, uint32_t message, int32_t wparam, int32_t lparam);
void acceptFiles(uint32_t window);  // dropped files become events (with no meaning)

// Modal box with `flags` of the message-box numbering (buttons in the low 4 bits, icon in the
// next 4); returns the button's number (1 OK, 2 Cancel, 3 Abort, 4 Retry, 5 Ignore, 6 Yes,
// 7 No), or 0 when no box could be shown.
uint32_t messageBox(uint32_t owner, const char* text, const char* caption, uint32_t flags);

int32_t screenWidth();  // the primary screen; 0 when unknown
int32_t screenHeight();
// The window's frame: left edge, top edge including the title bar, bottom edge; all 0 when
// the window system cannot say or the window is gone.
void frameSize(uint32_t window, int32_t& left, int32_t& top, int32_t& bottom);
// Outer top-left corner on the screen; false (and 0, 0) when the window is gone.
bool windowOrigin(uint32_t window, int32_t& x, int32_t& y);
void pointerPosition(int32_t& x, int32_t& y);  // on the screen; 0, 0 when unknown
void setArrowPointer();

// ---- Events

// The window system's event queue, over SDL2 (platform/sdl/): SDL's events become messages with the
// event numbers, parameter layouts and key codes of the display library's MSG record. Events that
// the window system delivers straight to a window procedure (creation to pointer shape, 1 to 32)
// are sent to it while the queue is read and never come out of the queue.

// Takes the next queued event for `window` (any window when 0) into `msg` without waiting;
// false, `msg` untouched, when none is waiting.
bool peekMessage(uint32_t window, MSG& msg);
// Queues the character event 258 (262 with Alt held) behind a press of Backspace, Tab, Enter
// or Esc; the characters of other keys come from SDL's text input, right behind their press.
void translateMessage(const MSG& msg);
int32_t dispatchMessage(const MSG& msg);  // hands msg to its window's procedure
// Sleeps until an event is waiting or `ms` milliseconds have passed (UINT32_MAX: no limit);
// returns at once when one is already queued. Takes nothing from the queue.
void waitEvent(uint32_t ms);
// Forgets the input waiting for every window (keys, characters, buttons, wheel, pointer moves),
// SDL's and the already translated; window events and posted messages stay.
void dropInput();
// Puts an event at the end of the queue, behind everything SDL has queued so far.
void postMessage(uint32_t window, uint32_t message, int32_t wparam, int32_t lparam);

// ---- Audio

// The audio command service, over SDL2 (platform/sdl/): WAV files opened under aliases and played,
// several at once, through one mixing device. It understands the strings of audio_commands.h:
//   open   loads the file (SDL_LoadWAV); a missing or bad file opens nothing
//   play   starts the alias at `from` (its current position when absent) up to `to` (its
//          end), looping over that range when asked to repeat; replaces what the alias played
//   status answers the length in milliseconds as decimal text
// Anything else, and any command on an alias that is not open, has no effect and an empty
// reply. Without an audio device everything works but nothing is heard.

// Carries out `command` and writes its reply, NUL-terminated and cut to `size` bytes.
void sendAudioCommand(const char* command, char* reply, uint32_t size);

// Sees every command string before it is carried out (for tests); nullptr for none.
inline void (*onAudioCommand)(const char* command) = nullptr;

// Closes the device and forgets every alias; the next open starts afresh.
void closeAudio();

// The device is opened by the first play and kept while sounds play. Called while the program
// waits: closes the device once it has played nothing for a second, so an idle program runs no
// mixing thread. Returns the milliseconds after which to call it again; UINT32_MAX while closed.
uint32_t restAudio();

// ---- Clock

// The monotonic counter and the sleep under the library's clock.

int64_t performanceCounter();    // counts of the monotonic clock since its own origin
int64_t performanceFrequency();  // counts per second
void sleepMs(uint32_t ms);       // suspends the calling thread

// Tests replace the counter with their own; nullptr reads the real clock.
inline int64_t (*counterForTest)() = nullptr;

// ---- Fonts

// Fonts, over FreeType and fontconfig (platform/font/): one installed face at the requested size,
// with its glyphs rendered once per byte and kept, so text is painted from memory.

// What a font is asked to be. A positive height is the character cell height (ascent plus
// descent), a negative one the em height, 0 the default size (kDefaultCell); a non-zero width is
// the average character width. Weight 0 is normal, 700 and above bold.
struct FontRequest {
  int32_t height = 0;
  int32_t width = 0;
  int32_t weight = 0;
  bool italic = false;
  bool underline = false;
  bool strikeout = false;
  uint32_t charset = 0;  // accepted and ignored: every font shows Windows-1252
  std::string face;      // empty: the system's default face
};

inline constexpr int32_t kDefaultCell = 16;    // cell height of the default size
inline constexpr int32_t kMaxFontSize = 2048;  // larger heights or widths are refused

// One byte's glyph: 8-bit coverage rows placed relative to the pen on the cell's top row.
struct Glyph {
  int32_t left = 0;               // first column, from the pen position
  int32_t top = 0;                // first row, from the cell's top
  int32_t width = 0;              // columns of coverage
  int32_t rows = 0;               // rows of coverage
  int32_t advance = 0;            // pen movement in whole pixels
  std::vector<uint8_t> coverage;  // width x rows, 0 none to 255 full
};

// A horizontal band of the cell painted in the text colour (underline, strike-out).
struct Band {
  int32_t top = 0;
  int32_t rows = 0;
};

struct Font {
  struct Face;  // the FreeType face, sized
  std::shared_ptr<Face> face;
  int32_t cell = 0;    // cell height: ascent plus descent
  int32_t ascent = 0;  // rows from the cell's top to the baseline
  Band underline;      // rows 0 when not underlined
  Band strikeout;      // rows 0 when not struck out
  mutable std::array<std::unique_ptr<Glyph>, 256> glyphs;  // filled on first use

  const Glyph& glyph(uint8_t byte) const;  // renders it on first use
};

// The font for the request, or nullptr when no installed face can serve it.
std::shared_ptr<const Font> buildFont(const FontRequest& request);

}  // namespace display::platform
