// The display library's shared state: the one window, its two surfaces and its colours.
// All of it is 0 or nil until CREATEWIN fills it.
#pragma once

#include <cstdint>
#include <string>

namespace display {

// A drawing surface: a platform bitmap and the drawing context it is selected into.
struct BITMAP {
  uint32_t HANDLE = 0;   // the platform bitmap; for the screen surface, the window
  uint32_t DC = 0;       // the drawing context that paints the surface
  uint32_t WIDTH = 0;    // width in pixels
  uint32_t HEIGHT = 0;   // height in pixels
  uint32_t COLOR = 0;    // fill colour at creation; key and alpha of DRAWBMP(BS, BD)
  std::string FILENAME;  // left empty and never read by the library
};
using PBITMAP = BITMAP*;  // names the target of every drawing operation; never owning

inline uint32_t _HW = 0;          // the window; 0 before the first window and after CLOSEWIN
inline uint32_t _DC = 0;          // the window's drawing context as last obtained
inline int32_t _W = 0;            // client width in pixels
inline int32_t _H = 0;            // client height in pixels
inline int32_t _X = 0;            // screen position of the window's outer left edge at creation
inline int32_t _Y = 0;            // screen position of the window's outer top edge at creation
inline uint32_t _CFG = 0;         // foreground colour: LINE and BAR without a colour
inline uint32_t _CBG = 0;         // background colour: CLEAR without a colour
inline BITMAP _MSCR;              // the screen surface, standing for the window itself
inline PBITMAP _PMSCR = nullptr;  // points to _MSCR once the window exists
inline PBITMAP _PMAIN = nullptr;  // the back buffer; nil before the first window
inline BITMAP _MAIN;              // copy of the back buffer's record, taken at each rebuild
inline bool _WINB = false;        // true from the window's creation to its destruction
inline void (*_DRAW)() = nullptr;  // redraw hook, called on moves and size changes if set

}  // namespace display
