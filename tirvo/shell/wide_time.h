// The clock's time source in the program: GETTIME's 32-bit milliseconds widened to 64 bits.
#pragma once

#include <cstdint>

#include "tirvo/clock/clock.h"

namespace tirvo::shell {

// Each reading adds the step from the last one, taken modulo 2^32 as a signed number: the count's
// wrap after 49.7 days reads as time going on, and a count that goes back (a new time origin)
// as no time passing. So the time never goes back, as long as two readings lie less than 24.8
// days apart (the loop reads it every turn while a clock runs).
class WideTime final : public clock::TimeSource {
 public:
  explicit WideTime(uint32_t (*read)()) : read_(read) {}
  int64_t now() override {
    const uint32_t t = read_();
    if (!started_) {
      started_ = true;
      wide_ = t;
    } else if (const auto step = static_cast<int32_t>(t - last_); step > 0) {
      wide_ += step;
    }
    last_ = t;
    return wide_;
  }

 private:
  uint32_t (*read_)();  // GETTIME, or a test's clock
  bool started_ = false;
  uint32_t last_ = 0;
  int64_t wide_ = 0;
};

}  // namespace tirvo::shell
