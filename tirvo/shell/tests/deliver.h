// Hands one message to the shell's input table, as the main loop does after ISNEXTMSG took it.
#pragma once

#include <cstdint>

#include "display/events.h"
#include "display/state.h"
#include "tirvo/shell/shell.h"

namespace tirvo::shell {

inline void deliver(Shell& shell, uint32_t message, int32_t wparam, int32_t lparam = 0) {
  display::_MS = display::MSG{};
  display::_MS.HWND = display::_HW;
  display::_MS.MESSAGE = message;
  display::_MS.WPARAM = wparam;
  display::_MS.LPARAM = lparam;
  shell.input();
}

}  // namespace tirvo::shell
