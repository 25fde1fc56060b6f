// The display library's internal steps: the stages of CREATEWIN, the window procedure, the
// user-message ring and the frame counter's second half. The library calls them; tests include
// this header to drive them one at a time. The program uses the public headers alone.
#pragma once

#include <cstdint>

#include "display/events.h"
#include "display/state.h"
#include "display/timer.h"
#include "display/window.h"

namespace display {

// The window-class record registered for the window.
struct WNDCLASSA {
  uint32_t STYLE = 0;  // no class styles: no double-click events
  int32_t (*LPFNWNDPROC)(uint32_t, uint32_t, int32_t, int32_t) = nullptr;
  int32_t CBCLSEXTRA = 0;
  int32_t CBWNDEXTRA = 0;
  uint32_t HINSTANCE = 0;
  uint32_t HICON = 0;
  uint32_t HCURSOR = 0;        // none: the window procedure sets the pointer shape
  uint32_t HBRBACKGROUND = 0;  // the colour the window shows until its first frame
  const char* LPSZMENUNAME = nullptr;
  const char* LPSZCLASSNAME = nullptr;
};
inline WNDCLASSA _WC;

// The stages of CREATEWIN.
void WININIT();          // WINREGISTER, WINCREATE, WINCREATEMAIN
uint16_t WINREGISTER();  // fills _WC and registers "DefaultClass"; 0 when that fails
void WINCREATE();        // _HW := a new window of client size _W x _H at (_X, _Y)
void WINCREATEMAIN();    // rebuilds the screen surface and the back buffer at _W x _H
// The window procedure: creation, destruction, moves, sizes, pointer shape and user events.
int32_t WNDPROC(uint32_t HW, uint32_t UM, int32_t WP, int32_t LP);

bool CUSTOMMSG();  // takes the next user event from the ring into _MS
void SENDMSG();    // translates the current event and dispatches it
void addUserMessage(int32_t WP,
                    int32_t LP);  // appends a user event to the ring (overwrites when full)

void FRESHFPS();  // the second half of ADDFPS: stamps the newest slot, drops old ones

}  // namespace display
