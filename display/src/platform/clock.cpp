// The clock over std::chrono::steady_clock, in nanosecond counts.
#include <chrono>
#include <thread>

#include "platform/platform.h"

namespace display::platform {

int64_t performance_counter() {
  if (counter_for_test) return counter_for_test();
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::nanoseconds>(now).count();
}

int64_t performance_frequency() { return 1'000'000'000; }

void sleep_ms(uint32_t ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

}  // namespace display::platform
