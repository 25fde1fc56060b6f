// SDL's key names turned into the virtual-key codes that key events carry.
#pragma once

#include <cstdint>

namespace display::platform {

// The virtual-key code of SDL keycode `key` (layout-mapped) pressed at SDL scancode
// `scancode` (position); the position decides where the layout gives a character of its own.
// The keypad's digits and point give their digit codes with `numlock` on, else the codes of the
// navigation keys they double as. 0 for a key without a code.
uint32_t virtualKey(int32_t key, int32_t scancode, bool numlock = true);

}  // namespace display::platform
