// The monotonic counter and the sleep under the library's clock.
#pragma once

#include <cstdint>

namespace display::platform {

int64_t performance_counter();    // counts of the monotonic clock since its own origin
int64_t performance_frequency();  // counts per second
void sleep_ms(uint32_t ms);       // suspends the calling thread

// Tests replace the counter with their own; nullptr reads the real clock.
inline int64_t (*counter_for_test)() = nullptr;

}  // namespace display::platform
