// A second thread for work that waits on memory, such as the bands of a large frame. It starts
// at its first use and stays, asleep between uses, so a frame neither starts a thread nor
// allocates.
#pragma once

#include <cstdint>

namespace display::raster {

// Runs work on [from, to) split at middle: work(middle, to) on the second thread while this one
// runs work(from, middle); returns when both are done, and then throws what either threw.
// Without a second thread (none could be started), this one runs both.
void runInTwo(int64_t from, int64_t middle, int64_t to,
              void (*work)(const void* context, int64_t first, int64_t end), const void* context);

// The same for any callable work(first, end).
template <class Work>
void inTwo(int64_t from, int64_t middle, int64_t to, const Work& work) {
  runInTwo(
      from, middle, to,
      [](const void* context, int64_t first, int64_t end) {
        (*static_cast<const Work*>(context))(first, end);
      },
      &work);
}

}  // namespace display::raster
