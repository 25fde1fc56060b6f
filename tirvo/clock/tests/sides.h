// Short names for the presets and for sides' clocks, shared by the clock's tests.
#pragma once

#include <ostream>

#include "tirvo/clock/control.h"

namespace tirvo::clock {

// How a failed expectation prints a side.
inline void PrintTo(const Side& s, std::ostream* os) {
  *os << "{" << s.ms << " ms, " << (s.overtime ? "overtime" : "main") << ", periods " << s.periods
      << ", stones " << s.stones << "}";
}

}  // namespace tirvo::clock

namespace tirvo::clock::test {

inline const Control kAbsolute = preset(1);  // 10:00
inline const Control kByoYomi = preset(2);   // 10:00 + 5 x 0:30
inline const Control kCanadian = preset(3);  // 5:00 + 25 / 5:00
inline const Control kBlitz = preset(4);     // 1:00 + 3 x 0:10

inline Side mainTime(int64_t ms, int32_t periods = 0) { return {ms, false, periods, 0}; }
inline Side byoYomi(int64_t ms, int32_t periods) { return {ms, true, periods, 0}; }
inline Side canadian(int64_t ms, int32_t stones) { return {ms, true, 0, stones}; }

}  // namespace tirvo::clock::test
