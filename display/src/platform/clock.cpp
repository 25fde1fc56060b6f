// The clock over std::chrono::steady_clock, in nanosecond counts.
#include <chrono>
#include <thread>

#include "platform/platform.h"

namespace display::platform {

// A test counter, when set, replaces the steady clock; otherwise the reading is the steady clock's
// time since its epoch in nanoseconds.
int64_t performanceCounter() {
  if (counterForTest) return counterForTest();
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::nanoseconds>(now).count();
}

// Counts are nanoseconds, so 1'500'000'000 counts is 1.5 seconds.
int64_t performanceFrequency() { return 1'000'000'000; }

void sleepMs(uint32_t ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

}  // namespace display::platform
