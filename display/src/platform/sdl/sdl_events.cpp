#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "platform/platform.h"
#include "platform/sdl/sdl_keys.h"
#include "platform/sdl/sdl_window_list.h"

namespace display::platform {
namespace {

// Messages translated from SDL's events and not yet taken. One SDL event gives at most a few
// (a text input up to 32), and each take drains this before reading SDL again.
constexpr size_t kQueueSize = 256;
std::array<MSG, kQueueSize> queue;
size_t queueHead = 0;
size_t queueCount = 0;

constexpr int32_t kHitClient = 1;
constexpr int32_t kWheelDelta = 120;
constexpr uint32_t kLeftButtonHeld = 1, kRightButtonHeld = 2, kShiftHeld = 4, kControlHeld = 8,
                   kMiddleButtonHeld = 16, kX1ButtonHeld = 32, kX2ButtonHeld = 64;

void push(const MSG& m) {
  if (queueCount == kQueueSize) return;
  queue[(queueHead + queueCount) % kQueueSize] = m;
  ++queueCount;
}

bool pop(MSG& m) {
  if (queueCount == 0) return false;
  m = queue[queueHead];
  queueHead = (queueHead + 1) % kQueueSize;
  --queueCount;
  return true;
}

void post(uint32_t window, uint32_t message, int32_t wparam, int32_t lparam, uint32_t time) {
  MSG m;
  m.HWND = window;
  m.MESSAGE = message;
  m.WPARAM = wparam;
  m.LPARAM = lparam;
  m.TIME = time;
  pointerPosition(m.PT.X, m.PT.Y);
  push(m);
}

// The live window an event names; SDL's 0 (no window) stands for the oldest live one.
uint32_t target(uint32_t windowId) {
  if (windowId != 0) return findWindow(windowId) != nullptr ? windowId : 0;
  const LiveWindow* w = firstWindow();
  return w != nullptr ? w->id : 0;
}

// The buttons held (SDL's mask) and the Shift and Ctrl keys, as the mouse events' flags.
int32_t mouseFlags(uint32_t buttons) {
  uint32_t flags = 0;
  if (buttons & SDL_BUTTON_LMASK) flags |= kLeftButtonHeld;
  if (buttons & SDL_BUTTON_RMASK) flags |= kRightButtonHeld;
  if (buttons & SDL_BUTTON_MMASK) flags |= kMiddleButtonHeld;
  if (buttons & SDL_BUTTON_X1MASK) flags |= kX1ButtonHeld;
  if (buttons & SDL_BUTTON_X2MASK) flags |= kX2ButtonHeld;
  const SDL_Keymod mods = SDL_GetModState();
  if (mods & KMOD_SHIFT) flags |= kShiftHeld;
  if (mods & KMOD_CTRL) flags |= kControlHeld;
  return static_cast<int32_t>(flags);
}

// Bits 0-15 the repeat count (1), 16-23 the scan code, 30 the previous state, 31 the
// transition (set for a release, so a press is never negative).
int32_t keyLparam(const SDL_KeyboardEvent& k) {
  uint32_t lp = 1 | ((static_cast<uint32_t>(k.keysym.scancode) & 0xFF) << 16);
  if (k.type == SDL_KEYUP) lp |= (1u << 30) | (1u << 31);
  if (k.type == SDL_KEYDOWN && k.repeat != 0) lp |= 1u << 30;
  return static_cast<int32_t>(lp);
}

// The pointer is over the window: it asks for its shape before the mouse event is queued.
void pointerOver(uint32_t window, uint32_t mouseMessage) {
  sendMessage(window, WM_SETCURSOR, static_cast<int32_t>(window),
              packWords(kHitClient, static_cast<int32_t>(mouseMessage)));
}

void windowEvent(const SDL_WindowEvent& e) {
  LiveWindow* w = findWindow(e.windowID);
  if (w == nullptr) return;
  const uint32_t id = w->id;
  switch (e.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: {
      if (w->minimized) break;  // the size is reported when the window comes back
      const bool big = (SDL_GetWindowFlags(w->window) & SDL_WINDOW_MAXIMIZED) != 0;
      reportSize(id, e.data1, e.data2, big ? kSizeMaximized : kSizeRestored);
      break;
    }
    case SDL_WINDOWEVENT_MINIMIZED:
      w->minimized = true;
      reportSize(id, 0, 0, kSizeMinimized);
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: {
      if (!w->minimized) break;
      w->minimized = false;
      int32_t width = 0;
      int32_t height = 0;
      SDL_GetWindowSize(w->window, &width, &height);
      reportSize(id, width, height,
                 e.event == SDL_WINDOWEVENT_MAXIMIZED ? kSizeMaximized : kSizeRestored);
      break;
    }
    case SDL_WINDOWEVENT_MOVED:
      sendMessage(id, WM_MOVE, 0, packWords(e.data1, e.data2));
      break;
    case SDL_WINDOWEVENT_CLOSE:
      sendMessage(id, WM_CLOSE, 0, 0);
      break;
    case SDL_WINDOWEVENT_EXPOSED:
      showAgain(id);
      break;
    default:
      break;
  }
}

// Alt without Ctrl: Ctrl and Alt together (AltGr on many layouts) type characters.
bool altHeld(uint16_t mod) { return (mod & KMOD_ALT) != 0 && (mod & KMOD_CTRL) == 0; }

// Each character of the UTF-8 text as one character event: its code where it fits in a byte
// (Latin-1), '?' otherwise, as a single-byte character set shows what it lacks.
void textInput(const SDL_TextInputEvent& e) {
  const uint32_t window = target(e.windowID);
  if (window == 0) return;
  const uint32_t typed = altHeld(static_cast<uint16_t>(SDL_GetModState())) ? WM_SYSCHAR : WM_CHAR;
  const auto* s = reinterpret_cast<const unsigned char*>(e.text);
  const size_t n = strnlen(e.text, sizeof e.text);
  for (size_t i = 0; i < n;) {
    uint32_t code = s[i];
    size_t length = 1;
    if (code >= 0xF0) {
      length = 4;
      code &= 0x07;
    } else if (code >= 0xE0) {
      length = 3;
      code &= 0x0F;
    } else if (code >= 0xC0) {
      length = 2;
      code &= 0x1F;
    }
    for (size_t j = 1; j < length; ++j) {
      code = (i + j < n) ? (code << 6) | (s[i + j] & 0x3F) : '?';
    }
    i += length;
    post(window, typed, static_cast<int32_t>(code <= 0xFF ? code : '?'), 1, e.timestamp);
  }
}

void buttonEvent(const SDL_MouseButtonEvent& e) {
  const uint32_t window = target(e.windowID);
  if (window == 0) return;
  const bool down = e.type == SDL_MOUSEBUTTONDOWN;
  uint32_t message = 0;
  int32_t which = 0;  // the X button, in the high word
  switch (e.button) {
    case SDL_BUTTON_LEFT:
      message = down ? WM_LBUTTONDOWN : WM_LBUTTONUP;
      break;
    case SDL_BUTTON_RIGHT:
      message = down ? WM_RBUTTONDOWN : WM_RBUTTONUP;
      break;
    case SDL_BUTTON_MIDDLE:
      message = down ? WM_MBUTTONDOWN : WM_MBUTTONUP;
      break;
    case SDL_BUTTON_X1:
    case SDL_BUTTON_X2:
      message = down ? WM_XBUTTONDOWN : WM_XBUTTONUP;
      which = e.button == SDL_BUTTON_X1 ? 1 : 2;
      break;
    default:
      return;
  }
  uint32_t held = SDL_GetMouseState(nullptr, nullptr);
  held = down ? held | SDL_BUTTON(e.button) : held & ~SDL_BUTTON(e.button);
  pointerOver(window, message);
  post(window, message, packWords(mouseFlags(held), which), packWords(e.x, e.y), e.timestamp);
}

// The distance is 120 per notch, positive away from the user (right for the side wheel),
// whatever way the desktop turns the content; the position is on the screen.
void wheelEvent(const SDL_MouseWheelEvent& e) {
  const uint32_t window = target(e.windowID);
  if (window == 0) return;
  const int32_t sign = e.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1;
  int32_t screenX = 0;
  int32_t screenY = 0;
  if (const LiveWindow* w = findWindow(window)) {
    SDL_GetWindowPosition(w->window, &screenX, &screenY);
  }
  screenX += e.mouseX;
  screenY += e.mouseY;
  const uint32_t held = SDL_GetMouseState(nullptr, nullptr);
  const auto distance = [sign](int32_t notches, float precise) {
    const double d = notches != 0 ? static_cast<double>(notches) * kWheelDelta
                                  : static_cast<double>(std::lround(precise * 120.0));
    return static_cast<int32_t>(std::clamp(d * sign, -32768.0, 32767.0));
  };
  const int32_t vertical = distance(e.y, e.preciseY);
  const int32_t horizontal = distance(e.x, e.preciseX);
  const int32_t where = packWords(screenX, screenY);
  if (vertical != 0) {
    post(window, WM_MOUSEWHEEL, packWords(mouseFlags(held), vertical), where, e.timestamp);
  }
  if (horizontal != 0) {
    post(window, WM_MOUSEHWHEEL, packWords(mouseFlags(held), horizontal), where, e.timestamp);
  }
}

void translateSdl(SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT: {
      // The desktop, or SIGINT or SIGTERM, asks the program to end: every window is closed.
      std::array<uint32_t, kMaxWindows> ids{};
      const size_t n = liveWindows(ids);
      for (size_t i = 0; i < n; ++i) sendMessage(ids[i], WM_CLOSE, 0, 0);
      break;
    }
    case SDL_WINDOWEVENT:
      windowEvent(e.window);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const uint32_t window = target(e.key.windowID);
      if (window == 0) break;
      const SDL_Keysym& k = e.key.keysym;
      const uint32_t code = virtualKey(k.sym, k.scancode, (k.mod & KMOD_NUM) != 0);
      const bool down = e.type == SDL_KEYDOWN;
      uint32_t message = down ? WM_KEYDOWN : WM_KEYUP;
      if (code == K_F10 || altHeld(k.mod)) message = down ? WM_SYSKEYDOWN : WM_SYSKEYUP;
      post(window, message, static_cast<int32_t>(code), keyLparam(e.key), e.key.timestamp);
      break;
    }
    case SDL_TEXTINPUT:
      textInput(e.text);
      break;
    case SDL_MOUSEMOTION: {
      const uint32_t window = target(e.motion.windowID);
      if (window == 0) break;
      pointerOver(window, WM_MOUSEMOVE);
      post(window, WM_MOUSEMOVE, mouseFlags(e.motion.state), packWords(e.motion.x, e.motion.y),
           e.motion.timestamp);
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      buttonEvent(e.button);
      break;
    case SDL_MOUSEWHEEL:
      wheelEvent(e.wheel);
      break;
    case SDL_DROPFILE: {
      // Accepted and given no meaning.
      SDL_free(e.drop.file);
      const uint32_t window = target(e.drop.windowID);
      if (window != 0) post(window, WM_DROPFILES, 0, 0, e.drop.timestamp);
      break;
    }
    default:
      if (e.type == userEventType() && userEventType() != 0) {
        const uint32_t window = e.user.windowID;
        if (findWindow(window) == nullptr) break;
        post(window, static_cast<uint32_t>(e.user.code),
             static_cast<int32_t>(reinterpret_cast<intptr_t>(e.user.data1)),
             static_cast<int32_t>(reinterpret_cast<intptr_t>(e.user.data2)), e.user.timestamp);
      }
      break;
  }
}

}  // namespace

bool peekMessage(uint32_t window, MSG& msg) {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return false;
  bool lookedAgain = false;
  for (;;) {
    MSG m;
    while (pop(m)) {
      if (windowExists(m.HWND) && (window == 0 || m.HWND == window)) {
        msg = m;
        return true;
      }
    }
    SDL_Event e;
    if (SDL_PollEvent(&e) == 0) {
      // SDL stops once at the end of what its last pump found; events pushed since then wait
      // behind that point and are waiting now.
      if (lookedAgain || !SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) return false;
      lookedAgain = true;
      continue;
    }
    translateSdl(e);
  }
}

// SDL sleeps in the window system's own wait where the video driver has one (X11, Wayland);
// the headless drivers poll it every millisecond instead.
void waitEvent(uint32_t ms) {
  if (queueCount > 0 || ms == 0 || SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
  const int timeout = ms >= static_cast<uint32_t>(INT32_MAX) ? -1 : static_cast<int>(ms);
  SDL_WaitEventTimeout(nullptr, timeout);
}

void translateMessage(const MSG& msg) {
  if (msg.MESSAGE != WM_KEYDOWN && msg.MESSAGE != WM_SYSKEYDOWN) return;
  switch (msg.WPARAM) {
    case 8:
    case 9:
    case 13:
    case 27:
      post(msg.HWND, msg.MESSAGE == WM_KEYDOWN ? WM_CHAR : WM_SYSCHAR, msg.WPARAM, msg.LPARAM,
           msg.TIME);
      break;
    default:
      break;
  }
}

int32_t dispatchMessage(const MSG& msg) {
  return sendMessage(msg.HWND, msg.MESSAGE, msg.WPARAM, msg.LPARAM);
}

void dropInput() {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
  SDL_PumpEvents();
  SDL_FlushEvents(SDL_KEYDOWN, SDL_TEXTEDITING_EXT);
  SDL_FlushEvents(SDL_MOUSEMOTION, SDL_MOUSEWHEEL);
  const size_t waiting = queueCount;
  for (size_t i = 0; i < waiting; ++i) {
    MSG m;
    pop(m);
    const bool input = (m.MESSAGE >= WM_KEYDOWN && m.MESSAGE <= WM_SYSCHAR) ||
                       (m.MESSAGE >= WM_MOUSEMOVE && m.MESSAGE <= WM_MOUSEHWHEEL);
    if (!input) push(m);
  }
}

void postMessage(uint32_t window, uint32_t message, int32_t wparam, int32_t lparam) {
  if (!startVideo() || findWindow(window) == nullptr) return;
  SDL_Event e{};
  e.type = userEventType();
  e.user.timestamp = SDL_GetTicks();
  e.user.windowID = window;
  e.user.code = static_cast<Sint32>(message);
  e.user.data1 = reinterpret_cast<void*>(static_cast<intptr_t>(wparam));
  e.user.data2 = reinterpret_cast<void*>(static_cast<intptr_t>(lparam));
  SDL_PushEvent(&e);
}

}  // namespace display::platform
