#include "display/timer.h"

#include <gtest/gtest.h>

#include "platform/platform.h"

namespace display {
namespace {

int64_t nowNs = 0;  // the counter the tests set, in nanoseconds

// A clock the test sets, the time origin at 0 and the frame ring as at program start.
struct Clock : ::testing::Test {
  void SetUp() override {
    platform::counterForTest = [] { return nowNs; };
    nowNs = 0;
    _TBEGIN = 0;
    _MSCNT.fill(0);
    _MSCNTI = 0;
    _MSCNTJ = 0;
  }
  void TearDown() override {
    platform::counterForTest = nullptr;
    _TBEGIN = 0;
  }
  static void frameAt(double seconds) {
    nowNs = static_cast<int64_t>(seconds * 1e9);
    ADDFPS();
  }
  static uint32_t frames() { return ((_MSCNTI - _MSCNTJ) % _MSCNTMAX) + 1; }
};

TEST_F(Clock, TimeCountsFromTheOriginInSecondsAndWholeMilliseconds) {
  nowNs = 5'250'000'000;
  EXPECT_DOUBLE_EQ(GETTIMER(), 5.25);
  _TBEGIN = GETTIMER();  // as the window's creation does
  nowNs = 6'484'999'999;
  EXPECT_NEAR(GETTIMER(), 1.234999999, 1e-9);
  EXPECT_EQ(GETTIME(), 1234u);  // truncated, not rounded
}

TEST_F(Clock, TimeOutsideItsDomain) {
  nowNs = 4'294'967'296'500'000;  // 2^32 ms and a half: wraps like a 32-bit counter
  EXPECT_EQ(GETTIME(), 0u);
  nowNs = 4'294'967'297'000'000;
  EXPECT_EQ(GETTIME(), 1u);
  _TBEGIN = 10;
  nowNs = 0;  // before the origin
  EXPECT_EQ(GETTIME(), 0u);
}

TEST_F(Clock, FramesOfTheLastSecond) {
  frameAt(1.0);
  frameAt(1.5);
  frameAt(2.2);
  EXPECT_EQ(_MSCNTI, 3u);
  EXPECT_EQ(_MSCNTJ, 2u);  // the slot of the 1.5 s stamp
  EXPECT_EQ(frames(), 2u);
}

TEST_F(Clock, AStampExactlyOneSecondOlderLeaves) {
  frameAt(0.5);
  frameAt(1.5);
  EXPECT_EQ(_MSCNTJ, 2u);
  EXPECT_EQ(frames(), 1u);
}

TEST_F(Clock, UntouchedSlotZeroCountsInTheFirstSecond) {
  frameAt(0.25);
  EXPECT_EQ(_MSCNTI, 1u);
  EXPECT_EQ(_MSCNTJ, 0u);
  EXPECT_EQ(frames(), 2u);
  frameAt(1.0);  // slot 0's 0.0 is now exactly one second old
  EXPECT_EQ(_MSCNTJ, 1u);
}

TEST_F(Clock, RingWrapsAt65536) {
  // Eight frames a second, at times exact in binary.
  for (int64_t k = 1; k <= 65536; ++k) frameAt(k * 0.125);
  EXPECT_EQ(_MSCNTI, 0u);  // the 65536th frame is stamped in slot 0
  EXPECT_EQ(_MSCNTJ, 65529u);
  EXPECT_EQ(frames(), 8u);
  for (int64_t k = 65537; k <= 65544; ++k) frameAt(k * 0.125);
  EXPECT_EQ(_MSCNTI, 8u);
  EXPECT_EQ(_MSCNTJ, 1u);  // followed across the same wrap
  EXPECT_EQ(frames(), 8u);
}

TEST_F(Clock, IndicesSetOutsideTheRingAreBroughtBack) {
  _MSCNTI = 200000;
  _MSCNTJ = 400000;
  frameAt(3.0);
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
