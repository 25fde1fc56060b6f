// Test support for the window's tests: whatever a test leaves open is closed after it.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include "display/state.h"
#include "display/window.h"

// Closes the window after each test and forgets its frame-drawing hook.
class WindowTest : public ::testing::Test {
 protected:
  void TearDown() override {
    display::_DRAW = nullptr;
    if (display::ISWIN()) display::CLOSEWIN();
  }
  // SDL's own window behind the library's.
  static SDL_Window* window() { return SDL_GetWindowFromID(display::_HW); }
};
