// The clock since the window's creation, the sleep, and the ring of shown frames.
#include "display/timer.h"

#include <cmath>

#include "display_internal.h"
#include "platform/platform.h"

namespace display {

double GETTIMER() {
  const double count = static_cast<double>(platform::performanceCounter());
  const double frequency = static_cast<double>(platform::performanceFrequency());
  return count / frequency - _TBEGIN;
}

// Past 4294967295 ms the count wraps like a 32-bit millisecond counter, so differences of two
// readings stay right; a negative or undefined time reads as 0.
uint32_t GETTIME() {
  const double ms = std::trunc(GETTIMER() * 1000);
  if (!(ms > 0)) return 0;
  return static_cast<uint32_t>(static_cast<uint64_t>(std::fmod(ms, 4294967296.0)));
}

void DELAY(uint32_t T) { platform::sleepMs(T); }

void ADDFPS() {
  _MSCNTI = _MSCNTI + 1;
  FRESHFPS();
}

// The indices are public, so both are brought into the ring before a slot is read.
void FRESHFPS() {
  _MSCNTI %= _MSCNTMAX;
  _MSCNTJ %= _MSCNTMAX;
  _MSCNT[_MSCNTI] = GETTIMER();
  while (_MSCNT[_MSCNTJ] <= _MSCNT[_MSCNTI] - 1.0) _MSCNTJ = (_MSCNTJ + 1) % _MSCNTMAX;
}

}  // namespace display
