// The widened time: on through the 32-bit wrap, never back.
#include "tirvo/shell/wide_time.h"

#include <gtest/gtest.h>

namespace tirvo::shell {
namespace {

uint32_t fake = 0;
uint32_t readFake() { return fake; }

TEST(WideTime, GoesOnThroughTheWrapAndNeverBack) {
  struct Case {
    uint32_t reading;
    int64_t expected;
  };
  const Case cases[] = {
      {UINT32_MAX - 10, UINT32_MAX - 10},  // the first reading is the count itself
      {UINT32_MAX, int64_t{UINT32_MAX}},  {5, int64_t{UINT32_MAX} + 6},  // the wrap: 6 ms later
      {5, int64_t{UINT32_MAX} + 6},                                      // no time
      {1, int64_t{UINT32_MAX} + 6},        // the count went back: the time stands
      {1001, int64_t{UINT32_MAX} + 1006},  // and goes on from there
  };
  WideTime time(readFake);
  for (const Case& c : cases) {
    fake = c.reading;
    EXPECT_EQ(time.now(), c.expected) << "reading " << c.reading;
  }
}

}  // namespace
}  // namespace tirvo::shell
