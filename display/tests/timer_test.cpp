#include "display/timer.h"

#include <gtest/gtest.h>

#include "platform/platform.h"

namespace display {
namespace {

int64_t now_ns = 0;  // the counter the tests set, in nanoseconds

// A clock the test sets, the time origin at 0 and the frame ring as at program start.
struct Clock : ::testing::Test {
  void SetUp() override {
    platform::counter_for_test = [] { return now_ns; };
    now_ns = 0;
    _TBEGIN = 0;
    _MSCNT.fill(0);
    _MSCNTI = 0;
    _MSCNTJ = 0;
  }
  void TearDown() override {
    platform::counter_for_test = nullptr;
    _TBEGIN = 0;
  }
  static void frame_at(double seconds) {
    now_ns = static_cast<int64_t>(seconds * 1e9);
    ADDFPS();
  }
  static uint32_t frames() { return ((_MSCNTI - _MSCNTJ) % _MSCNTMAX) + 1; }
};

TEST_F(Clock, TimeCountsFromTheOriginInSecondsAndWholeMilliseconds) {
  now_ns = 5'250'000'000;
  EXPECT_DOUBLE_EQ(GETTIMER(), 5.25);
  _TBEGIN = GETTIMER();  // as the window's creation does
  now_ns = 6'484'999'999;
  EXPECT_NEAR(GETTIMER(), 1.234999999, 1e-9);
  EXPECT_EQ(GETTIME(), 1234u);  // truncated, not rounded
}

TEST_F(Clock, TimeOutsideItsDomain) {
  now_ns = 4'294'967'296'500'000;  // 2^32 ms and a half: wraps like a 32-bit counter
  EXPECT_EQ(GETTIME(), 0u);
  now_ns = 4'294'967'297'000'000;
  EXPECT_EQ(GETTIME(), 1u);
  _TBEGIN = 10;
  now_ns = 0;  // before the origin
  EXPECT_EQ(GETTIME(), 0u);
}

TEST_F(Clock, FramesOfTheLastSecond) {
  frame_at(1.0);
  frame_at(1.5);
  frame_at(2.2);
  EXPECT_EQ(_MSCNTI, 3u);
  EXPECT_EQ(_MSCNTJ, 2u);  // the slot of the 1.5 s stamp
  EXPECT_EQ(frames(), 2u);
}

TEST_F(Clock, AStampExactlyOneSecondOlderLeaves) {
  frame_at(0.5);
  frame_at(1.5);
  EXPECT_EQ(_MSCNTJ, 2u);
  EXPECT_EQ(frames(), 1u);
}

TEST_F(Clock, UntouchedSlotZeroCountsInTheFirstSecond) {
  frame_at(0.25);
  EXPECT_EQ(_MSCNTI, 1u);
  EXPECT_EQ(_MSCNTJ, 0u);
  EXPECT_EQ(frames(), 2u);
  frame_at(1.0);  // slot 0's 0.0 is now exactly one second old
  EXPECT_EQ(_MSCNTJ, 1u);
}

TEST_F(Clock, RingWrapsAt65536) {
  // Eight frames a second, at times exact in binary.
  for (int64_t k = 1; k <= 65536; ++k) frame_at(k * 0.125);
  EXPECT_EQ(_MSCNTI, 0u);  // the 65536th frame is stamped in slot 0
  EXPECT_EQ(_MSCNTJ, 65529u);
  EXPECT_EQ(frames(), 8u);
  for (int64_t k = 65537; k <= 65544; ++k) frame_at(k * 0.125);
  EXPECT_EQ(_MSCNTI, 8u);
  EXPECT_EQ(_MSCNTJ, 1u);  // followed across the same wrap
  EXPECT_EQ(frames(), 8u);
}

TEST_F(Clock, IndicesSetOutsideTheRingAreBroughtBack) {
  _MSCNTI = 200000;
  _MSCNTJ = 400000;
  frame_at(3.0);
  EXPECT_LT(_MSCNTI, _MSCNTMAX);
  EXPECT_LT(_MSCNTJ, _MSCNTMAX);
}

TEST(RealClock, NeverGoesBackAndSleeps) {
  uint32_t last = GETTIME();
  const double before = GETTIMER();
  for (int i = 0; i < 1000; ++i) {
    const uint32_t t = GETTIME();
    ASSERT_GE(t, last);
    last = t;
  }
  DELAY(2);
  EXPECT_GE(GETTIMER() - before, 0.002);
}

}  // namespace
}  // namespace display
