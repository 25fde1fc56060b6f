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
inline constexpr uint32_t WM_CLOSE = 16;  // the close button or the desktop asks the window to go
inline constexpr uint32_t WM_SETCURSOR = 32;
inline constexpr uint32_t WM_KEYDOWN = 256;
inline constexpr uint32_t WM_KEYUP = 257;
inline constexpr uint32_t WM_CHAR = 258;
// A key pressed or released while Alt is held (Ctrl not), and F10: the desktop's own keys.
inline constexpr uint32_t WM_SYSKEYDOWN = 260;
inline constexpr uint32_t WM_SYSKEYUP = 261;
inline constexpr uint32_t WM_SYSCHAR = 262;  // the character of a key pressed with Alt
inline constexpr uint32_t WM_MOUSEMOVE = 512;
inline constexpr uint32_t WM_LBUTTONDOWN = 513;
inline constexpr uint32_t WM_LBUTTONUP = 514;
inline constexpr uint32_t WM_RBUTTONDOWN = 516;
inline constexpr uint32_t WM_RBUTTONUP = 517;
inline constexpr uint32_t WM_MBUTTONDOWN = 519;
inline constexpr uint32_t WM_MBUTTONUP = 520;
inline constexpr uint32_t WM_MOUSEWHEEL = 522;
inline constexpr uint32_t WM_XBUTTONDOWN = 523;
inline constexpr uint32_t WM_XBUTTONUP = 524;
inline constexpr uint32_t WM_MOUSEHWHEEL = 526;
inline constexpr uint32_t WM_DROPFILES = 563;
inline constexpr uint32_t WM_USER = 1024;

// Key codes: the virtual-key codes that key events carry in WPARAM. Keys without a name
// here still arrive with their code (187 and 189 are the main keyboard's = and - keys).
inline constexpr uint32_t K_UK = 0;  // a key this layer cannot name
inline constexpr uint32_t K_LMOUSE = 1;
inline constexpr uint32_t K_RMOUSE = 2;
inline constexpr uint32_t K_CANCEL = 3;
inline constexpr uint32_t K_MMOUSE = 4;
inline constexpr uint32_t K_X1MOUSE = 5;
inline constexpr uint32_t K_X2MOUSE = 6;
inline constexpr uint32_t K_BACK = 8;
inline constexpr uint32_t K_TAB = 9;
inline constexpr uint32_t K_CLEAR = 12;
inline constexpr uint32_t K_ENTER = 13;
inline constexpr uint32_t K_SHIFT = 16;
inline constexpr uint32_t K_CTRL = 17;
inline constexpr uint32_t K_ALT = 18;
inline constexpr uint32_t K_PAUSE = 19;
inline constexpr uint32_t K_CAPS = 20;
inline constexpr uint32_t K_ESC = 27;
inline constexpr uint32_t K_SPACE = 32;
inline constexpr uint32_t K_PGUP = 33;
inline constexpr uint32_t K_PGDN = 34;
inline constexpr uint32_t K_END = 35;
inline constexpr uint32_t K_HOME = 36;
inline constexpr uint32_t K_LEFT = 37;
inline constexpr uint32_t K_UP = 38;
inline constexpr uint32_t K_RIGHT = 39;
inline constexpr uint32_t K_DOWN = 40;
inline constexpr uint32_t K_SELECT = 41;
inline constexpr uint32_t K_PRINT = 42;
inline constexpr uint32_t K_EXECUTE = 43;
inline constexpr uint32_t K_PRTSC = 44;
inline constexpr uint32_t K_INS = 45;
inline constexpr uint32_t K_DEL = 46;
inline constexpr uint32_t K_HELP = 47;
inline constexpr uint32_t K_0 = 48;
inline constexpr uint32_t K_1 = 49;
inline constexpr uint32_t K_2 = 50;
inline constexpr uint32_t K_3 = 51;
inline constexpr uint32_t K_4 = 52;
inline constexpr uint32_t K_5 = 53;
inline constexpr uint32_t K_6 = 54;
inline constexpr uint32_t K_7 = 55;
inline constexpr uint32_t K_8 = 56;
inline constexpr uint32_t K_9 = 57;
inline constexpr uint32_t K_A = 65;
inline constexpr uint32_t K_B = 66;
inline constexpr uint32_t K_C = 67;
inline constexpr uint32_t K_D = 68;
inline constexpr uint32_t K_E = 69;
inline constexpr uint32_t K_F = 70;
inline constexpr uint32_t K_G = 71;
inline constexpr uint32_t K_H = 72;
inline constexpr uint32_t K_I = 73;
inline constexpr uint32_t K_J = 74;
inline constexpr uint32_t K_K = 75;
inline constexpr uint32_t K_L = 76;
inline constexpr uint32_t K_M = 77;
inline constexpr uint32_t K_N = 78;
inline constexpr uint32_t K_O = 79;
inline constexpr uint32_t K_P = 80;
inline constexpr uint32_t K_Q = 81;
inline constexpr uint32_t K_R = 82;
inline constexpr uint32_t K_S = 83;
inline constexpr uint32_t K_T = 84;
inline constexpr uint32_t K_U = 85;
inline constexpr uint32_t K_V = 86;
inline constexpr uint32_t K_W = 87;
inline constexpr uint32_t K_X = 88;
inline constexpr uint32_t K_Y = 89;
inline constexpr uint32_t K_Z = 90;
inline constexpr uint32_t K_LWIN = 91;
inline constexpr uint32_t K_RWIN = 92;
inline constexpr uint32_t K_APPS = 93;
inline constexpr uint32_t K_SLEEP = 95;
inline constexpr uint32_t K_N0 = 96;
inline constexpr uint32_t K_N1 = 97;
inline constexpr uint32_t K_N2 = 98;
inline constexpr uint32_t K_N3 = 99;
inline constexpr uint32_t K_N4 = 100;
inline constexpr uint32_t K_N5 = 101;
inline constexpr uint32_t K_N6 = 102;
inline constexpr uint32_t K_N7 = 103;
inline constexpr uint32_t K_N8 = 104;
inline constexpr uint32_t K_N9 = 105;
inline constexpr uint32_t K_MUL = 106;
inline constexpr uint32_t K_ADD = 107;
inline constexpr uint32_t K_SEP = 108;
inline constexpr uint32_t K_SUB = 109;
inline constexpr uint32_t K_DEC = 110;
inline constexpr uint32_t K_DIV = 111;
inline constexpr uint32_t K_F1 = 112;
inline constexpr uint32_t K_F2 = 113;
inline constexpr uint32_t K_F3 = 114;
inline constexpr uint32_t K_F4 = 115;
inline constexpr uint32_t K_F5 = 116;
inline constexpr uint32_t K_F6 = 117;
inline constexpr uint32_t K_F7 = 118;
inline constexpr uint32_t K_F8 = 119;
inline constexpr uint32_t K_F9 = 120;
inline constexpr uint32_t K_F10 = 121;
inline constexpr uint32_t K_F11 = 122;
inline constexpr uint32_t K_F12 = 123;
inline constexpr uint32_t K_F13 = 124;
inline constexpr uint32_t K_F14 = 125;
inline constexpr uint32_t K_F15 = 126;
inline constexpr uint32_t K_F16 = 127;
inline constexpr uint32_t K_F17 = 128;
inline constexpr uint32_t K_F18 = 129;
inline constexpr uint32_t K_F19 = 130;
inline constexpr uint32_t K_F20 = 131;
inline constexpr uint32_t K_F21 = 132;
inline constexpr uint32_t K_F22 = 133;
inline constexpr uint32_t K_F23 = 134;
inline constexpr uint32_t K_F24 = 135;
inline constexpr uint32_t K_NUM = 144;
inline constexpr uint32_t K_SCR = 145;
inline constexpr uint32_t K_LSHIFT = 160;
inline constexpr uint32_t K_RSHIFT = 161;
inline constexpr uint32_t K_LCTRL = 162;
inline constexpr uint32_t K_RCTRL = 163;
inline constexpr uint32_t K_LALT = 164;
inline constexpr uint32_t K_RALT = 165;

// Mouse buttons; no operation takes them.
inline constexpr uint32_t M_LEFT = 0;
inline constexpr uint32_t M_RIGHT = 1;
inline constexpr uint32_t M_MIDDLE = 2;

inline constexpr uint32_t _MSUSRMAX = 65536;
inline MSG _MS;                                  // the current event
inline std::array<MSG, _MSUSRMAX + 1> _MSUSR{};  // user-message ring, slots 1 to 65536
inline uint32_t _MSUSRI = 1;                     // slot the next user event is written to
inline uint32_t _MSI = 1;                        // slot the next user event is read from

bool ISNEXTMSG();                                // makes the next waiting event current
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
