// The one window: open, show the back buffer, close, title, message boxes, geometry.
#pragma once

#include <cstdint>
#include <string>

#include "display/state.h"

namespace display {

void CREATEWIN(uint32_t W, uint32_t H, uint32_t CFG, uint32_t CBG);  // opens the window
void FRESHWIN();                      // shows the back buffer in one copy and counts the frame
void CLOSEWIN();                      // releases the surfaces and destroys the window
bool ISWIN();                         // _WINB: the window exists
void SETTITLE(const std::string& S);  // the window's title becomes S
uint32_t MSGBOX(const std::string& S, const std::string& TITLE, uint32_t I);  // modal; button id
void MSGBOX(const std::string& S, const std::string& TITLE);  // flags 0, result dropped
void MSGBOX(const std::string& S);                            // the text as caption
uint32_t GETWIDTH();                                          // _W: the client width last reported
uint32_t GETHEIGHT();                                         // _H: the client height last reported
int32_t GETSCRWIDTH();                                        // width of the primary screen
int32_t GETSCRHEIGHT();                                       // height of the primary screen
int32_t GETBORDERWIDTH();   // thickness of the frame's left and right edges
int32_t GETBORDERHEIGHT();  // thickness of the frame's top and bottom edges
int32_t GETBORDERTITLE();   // height of the title bar
int32_t GETPOSX();          // left of the window's outer rectangle; 0 without a window
int32_t GETPOSY();          // top of the window's outer rectangle; 0 without a window
// Why CREATEWIN showed no window (no display, or a driver that shows nothing and was not asked
// for by name): the window system's own text where there is one.
std::string windowError();

}  // namespace display
