#include "display/window.h"

#include <algorithm>

#include "display/colors.h"
#include "display/conversions.h"
#include "display/events.h"
#include "display/font.h"
#include "display/surface.h"
#include "display/timer.h"
#include "display_internal.h"
#include "platform/platform.h"
#include "raster/canvas.h"

namespace display {
namespace {

constexpr const char* kClassName = "DefaultClass";

// Half of what the screen leaves beside the client area, and never off its left or top.
int32_t centred(int32_t screen, int32_t client) {
  return static_cast<int32_t>(std::max<int64_t>((int64_t{screen} - client) / 2, 0));
}

}  // namespace

void CREATEWIN(uint32_t W, uint32_t H, uint32_t CFG, uint32_t CBG) {
  _W = static_cast<int32_t>(W);
  _H = static_cast<int32_t>(H);
  _X = centred(GETSCRWIDTH(), _W);
  _Y = centred(GETSCRHEIGHT(), _H);
  _CBG = CBG;
  _CFG = CFG;
  WININIT();
  if (_PMAIN != nullptr) CLEAR();
}

void WININIT() {
  WINREGISTER();
  WINCREATE();
  WINCREATEMAIN();
}

uint16_t WINREGISTER() {
  _WC = WNDCLASSA{};
  _WC.LPFNWNDPROC = WNDPROC;
  _WC.HBRBACKGROUND = _CBG;
  _WC.LPSZCLASSNAME = kClassName;
  return platform::registerClass(_WC.LPSZCLASSNAME, _WC.LPFNWNDPROC, _WC.HBRBACKGROUND);
}

// This window system takes the client size itself, so no frame is added to _W and _H. The
// creation and first size events reach WNDPROC before _HW is assigned; the surfaces they build
// refer to no window until WINCREATEMAIN runs again below.
void WINCREATE() { _HW = platform::createWindow(_WC.LPSZCLASSNAME, _X, _Y, _W, _H); }

void WINCREATEMAIN() {
  RELEASEBMP();
  _DC = raster::getDc(_HW);
  _MSCR = BITMAP{};
  _MSCR.HANDLE = _HW;
  _MSCR.DC = _DC;
  _MSCR.WIDTH = static_cast<uint32_t>(_W);
  _MSCR.HEIGHT = static_cast<uint32_t>(_H);
  _MSCR.COLOR = TRANSPARENT;
  _PMSCR = &_MSCR;
  _PMAIN = CREATEBMP(_PMSCR);
  if (_PMAIN != nullptr) _MAIN = *_PMAIN;
  SETFONT();
  if (_DRAW != nullptr) _DRAW();
}

// The timer resolution that the creation and destruction events would hold and give back is
// already 1 ms for this platform's sleeps, so nothing is requested.
int32_t WNDPROC(uint32_t HW, uint32_t UM, int32_t WP, int32_t LP) {
  switch (UM) {
    case WM_CREATE:
      WINCREATEMAIN();
      platform::acceptFiles(HW);
      _WINB = true;
      _TBEGIN = GETTIMER();
      return 0;
    case WM_DESTROY:
      _WINB = false;
      return 0;
    case WM_MOVE:
      if (_DRAW != nullptr) _DRAW();
      return 0;
    case WM_SIZE:
      _W = LP & 0xFFFF;
      _H = (LP >> 16) & 0xFFFF;
      WINCREATEMAIN();
      return 0;
    case WM_SETCURSOR: {
      const int32_t x = GETMOUSEPOSX();
      const int32_t y = GETMOUSEPOSY();
      if (x < 0 || x > _W || y < 0 || y > _H) break;
      platform::setArrowPointer();
      return 0;
    }
    case WM_USER:
      addUserMessage(WP, LP);
      return 0;
    default:
      break;
  }
  return platform::defaultWindowProc(HW, UM, WP, LP);
}

// Before the first window there is nothing to show, and no frame is counted.
void FRESHWIN() {
  if (_PMAIN == nullptr || _PMSCR == nullptr) return;
  DRAWBMP(_PMAIN, _PMSCR);
  ADDFPS();
}

void CLOSEWIN() {
  RELEASEBMP();
  platform::destroyWindow(_HW);
  _DC = 0;
  _HW = 0;
}

bool ISWIN() { return _WINB; }

std::string windowError() { return platform::refusalReason(); }

void SETTITLE(const std::string& S) { platform::setTitle(_HW, AS2PC(S)); }

uint32_t MSGBOX(const std::string& S, const std::string& TITLE, uint32_t I) {
  return platform::messageBox(_HW, AS2PC(S), AS2PC(TITLE), I);
}

void MSGBOX(const std::string& S, const std::string& TITLE) { MSGBOX(S, TITLE, 0); }

void MSGBOX(const std::string& S) { MSGBOX(S, S); }

}  // namespace display
