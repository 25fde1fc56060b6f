// The second thread of large frames: both halves run, and what either throws leaves only after
// both are done, with the thread ready for the next work.
#include "raster/second_thread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

namespace display::raster {
namespace {

TEST(SecondThread, RunsBothHalvesAndRethrowsAfterBoth) {
  for (const int thrower : {-1, 0, 1}) {  // none, this thread's half, the second's
    SCOPED_TRACE(thrower);
    std::vector<int> hits(100, 0);
    std::atomic<int> finished = 0;
    const auto work = [&](int64_t first, int64_t end) {
      if (thrower == (first == 0 ? 0 : 1)) throw std::runtime_error("half");
      for (int64_t i = first; i < end; ++i) ++hits[static_cast<size_t>(i)];
      if (first != 0) std::this_thread::sleep_for(std::chrono::milliseconds(20));
      ++finished;
    };
    if (thrower < 0) {
      inTwo(0, 40, 100, work);
      EXPECT_EQ(hits, std::vector<int>(100, 1));
    } else {
      EXPECT_THROW(inTwo(0, 40, 100, work), std::runtime_error);
    }
    // The other half had ended by then: none is still running.
    EXPECT_EQ(finished.load(), thrower < 0 ? 2 : 1);
  }
}

}  // namespace
}  // namespace display::raster
