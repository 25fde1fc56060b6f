// The window system's event queue, over SDL2: SDL's events become messages with the event
// numbers, parameter layouts and key codes of the display library's MSG record. Events that the
// window system delivers straight to a window procedure (creation to pointer shape, 1 to 32)
// are sent to it while the queue is read and never come out of the queue.
#pragma once

#include <cstdint>

#include "display/events.h"

namespace display::platform {

// Takes the next queued event for `window` (any window when 0) into `msg` without waiting;
// false, `msg` untouched, when none is waiting.
bool peek_message(uint32_t window, MSG& msg);
// Queues the character event 258 (262 with Alt held) behind a press of Backspace, Tab, Enter
// or Esc; the characters of other keys come from SDL's text input, right behind their press.
void translate_message(const MSG& msg);
int32_t dispatch_message(const MSG& msg);  // hands msg to its window's procedure
// Sleeps until an event is waiting or `ms` milliseconds have passed (UINT32_MAX: no limit);
// returns at once when one is already queued. Takes nothing from the queue.
void wait_event(uint32_t ms);
// Forgets the input waiting for every window (keys, characters, buttons, wheel, pointer moves),
// SDL's and the already translated; window events and posted messages stay.
void drop_input();
// Puts an event at the end of the queue, behind everything SDL has queued so far.
void post_message(uint32_t window, uint32_t message, int32_t wparam, int32_t lparam);

}  // namespace display::platform
