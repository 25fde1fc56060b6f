// Time controls and one side's countdown under them, as pure values and functions.
//
// A side's clock is one number of milliseconds, the time left of the main time and, once that is
// spent (overtime), of the current period, beside the periods or stones still left:
//  - absolute: the main time only; it running out loses;
//  - byo-yomi: N periods of P after the main time; a period that runs out costs one and the
//    next begins at once; the last one running out loses; a move within a period keeps the
//    periods and the next period starts full;
//  - Canadian: after the main time, periods of P in which S stones (passes count) are owed; a
//    move lowers the stones owed, and at 0 the next period begins full; a period that runs out
//    with stones still owed loses.
// A side whose time has run out ("out") has 0 ms left; every other side has at least 1 ms.
#pragma once

#include <cstdint>

namespace tirvo::clock {

enum class Kind { Off, Absolute, ByoYomi, Canadian };

// A time control; every time in whole milliseconds.
struct Control {
  Kind kind = Kind::Off;
  int64_t mainMs = 0;    // main time; 0 starts in overtime (not for absolute)
  int32_t periods = 0;   // byo-yomi: periods, at least 1
  int32_t stones = 0;    // Canadian: stones owed per period, at least 1
  int64_t periodMs = 0;  // byo-yomi and Canadian: one period's time, at least 1 ms
  bool operator==(const Control&) const = default;
};

inline constexpr int32_t kPresetCount = 5;  // off, then the four clocks C steps through
inline constexpr int32_t kCustom = -1;      // the preset number of a control that is none of them

// Presets 0 to 4: off, "10:00", "10:00 + 5 x 0:30", "5:00 + 25 / 5:00", "1:00 + 3 x 0:10".
// Off for any other number.
Control preset(int32_t n);

// The preset number of a control, or kCustom.
int32_t presetNumber(const Control& control);

// Whether a control can be run: its kind's counts and times in range (Off always can).
bool valid(const Control& control);

// One side's clock.
struct Side {
  int64_t ms = 0;         // time left of the main time, then of the current period
  bool overtime = false;  // the main time is spent: periods (byo-yomi) or stones (Canadian)
  int32_t periods = 0;    // byo-yomi: periods left, counting the running one; 0 once out
  int32_t stones = 0;     // Canadian in overtime: stones still owed in the current period
  bool operator==(const Side&) const = default;
};

Side start(const Control& control);  // a side's clock before its first move
bool out(const Side& side);          // its time has run out

// The side after its clock ran `ms` more milliseconds (none when ms <= 0): main time, then
// periods, begin at once one after another; out when the last runs out.
Side advance(const Control& control, Side side, int64_t ms);

// The side after it made a move: a byo-yomi period starts full again; a Canadian period owes one
// stone less, and with none owed the next period starts full. An out side stays as it is.
Side moved(const Control& control, Side side);

// Milliseconds the clock can run before the side is out (0 once out).
int64_t untilOut(const Control& control, const Side& side);

// The full time of the side's current stretch: the main time, or one period.
int64_t stretchMs(const Control& control, const Side& side);

// Whether the side's current stretch is a last one: a period, or main time with no period after.
// Its last 10 seconds tick and show red.
bool lastStretch(const Control& control, const Side& side);

// Tick moments within the first `ms` milliseconds of a run from `side` (moments at run time t
// with 0 <= t < ms): one at the start of each of the last 10 seconds of every last stretch the
// run passes, that is where its time left becomes 10 s, 9 s, ..., 1 s. Counting [0, ms) makes
// consecutive queries of one run, and a run resumed at a moment, count each moment once.
int64_t ticksWithin(const Control& control, const Side& side, int64_t ms);

}  // namespace tirvo::clock
