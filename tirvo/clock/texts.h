// What the clock shows: the titles of C and P and of a loss on time, and each clock's text.
#pragma once

#include <cstdint>
#include <string>

#include "tirvo/clock/clock.h"
#include "tirvo/clock/control.h"

namespace tirvo::clock {

// "m:ss" of a time in milliseconds, rounded up to the second: 29 001 ms is "0:30".
std::string minutesSeconds(int64_t ms);

// A control as C names it: "off", "10:00", "10:00 + 5 x 0:30", "5:00 + 25 / 5:00".
std::string describe(const Control& control);

std::string controlTitle(const Control& control);  // "GO - Clock " + describe(control)
std::string pauseTitle(bool paused);               // "GO - Clock paused" or "GO - Clock running"
std::string lostTitle(Player loser);  // "GO - Black lost on time" or "GO - White lost on time"

// A side's clock as the frame shows it: minutesSeconds(ms), then " (3)" periods left under
// byo-yomi, or " 12/25" stones owed in a Canadian period; "" with the clock off.
std::string sideText(const Control& control, const Side& side);

}  // namespace tirvo::clock
