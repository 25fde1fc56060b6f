// The event queue: one current event, the user-message ring, key codes and pointer queries.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>

namespace display {

struct POINT {
  int32_t X = 0;
  int32_t Y = 0;
};

struct MSG {
  uint32_t HWND = 0;     // window the event is for
  uint32_t MESSAGE = 0;  // event number; 0 marks an empty ring slot
  int32_t WPARAM = 0;    // first parameter
  int32_t LPARAM = 0;    // second parameter
  uint32_t TIME = 0;     // time stamp of the event
  POINT PT;              // pointer position on the screen when the event was queued
};

// Event numbers.
inline constexpr uint32_t WM_CREATE = 1;
inline constexpr uint32_t WM_DESTROY = 2;
inline constexpr uint32_t WM_MOVE = 3;
inline constexpr uint32_t WM_SIZE = 5;
inline constexpr uint32_t WM_SETCURSOR = 32;
inline constexpr uint32_t WM_KEYDOWN = 256;
inline constexpr uint32_t WM_KEYUP = 257;
inline constexpr uint32_t WM_CHAR = 258;
inline constexpr uint32_t WM_MOUSEMOVE = 512;
inline constexpr uint32_t WM_LBUTTONDOWN = 513;
inline constexpr uint32_t WM_LBUTTONUP = 514;
inline constexpr uint32_t WM_RBUTTONDOWN = 516;
inline constexpr uint32_t WM_RBUTTONUP = 517;
inline constexpr uint32_t WM_MBUTTONDOWN = 519;
inline constexpr uint32_t WM_MBUTTONUP = 520;
inline constexpr uint32_t WM_MOUSEWHEEL = 522;
inline constexpr uint32_t WM_DROPFILES = 563;
inline constexpr uint32_t WM_USER = 1024;

// Key codes (the rest of the named keys are added beside these by the event part).
inline constexpr uint32_t K_UK = 0;

inline constexpr uint32_t _MSUSRMAX = 65536;
inline MSG _MS;                                     // the current event
inline std::array<MSG, _MSUSRMAX + 1> _MSUSR{};      // user-message ring, slots 1 to 65536
inline uint32_t _MSUSRI = 1;                        // slot the next user event is written to
inline uint32_t _MSI = 1;                           // slot the next user event is read from

bool ISNEXTMSG();                             // makes the next waiting event current
bool ISMSG(std::initializer_list<uint32_t> UM);  // the current event's number is in UM
bool ISMSG(uint32_t UM);
int64_t GETMSG(std::initializer_list<uint32_t> UM);  // WPARAM * 2^32 + LPARAM, or 0
int64_t GETMSG(uint32_t UM);
bool ISKEY();            // the current event is a key press
uint32_t GETKEY();       // key code of the current key press, 0 otherwise
bool ISKEY(uint32_t K);  // the current event is a press of key K
bool ISMOUSELEFT();
bool ISMOUSERIGHT();
bool ISMOUSEWHEEL();
int32_t GETMOUSEABSX();  // pointer position on the screen
int32_t GETMOUSEABSY();
int32_t GETMOUSEWINX();  // relative to the window's outer top-left corner
int32_t GETMOUSEWINY();
int32_t GETMOUSEPOSX();  // relative to the client area's top-left corner
int32_t GETMOUSEPOSY();

}  // namespace display
