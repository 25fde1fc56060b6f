// The second thread: one worker, woken for each piece of work and waited for.
#include "raster/second_thread.h"

#include <condition_variable>
#include <exception>
#include <mutex>
#include <stop_token>
#include <system_error>
#include <thread>
#include <utility>

namespace display::raster {
namespace {

class SecondThread {
 public:
  // Hands the work over; false when the thread cannot be started.
  bool start(void (*work)(const void*, int64_t, int64_t), const void* context, int64_t first,
             int64_t end) {
    if (!thread_.joinable()) {
      try {
        thread_ = std::jthread([this](std::stop_token stop) { serve(stop); });
      } catch (const std::system_error&) {
        return false;
      }
    }
    const std::lock_guard lock(mutex_);
    work_ = work;
    context_ = context;
    first_ = first;
    end_ = end;
    pending_ = true;
    done_ = false;
    woken_.notify_all();
    return true;
  }

  // Waits for the work handed over; what it threw, if anything.
  std::exception_ptr wait() {
    std::unique_lock lock(mutex_);
    woken_.wait(lock, [this] { return done_; });
    return std::exchange(error_, nullptr);
  }

 private:
  void serve(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (woken_.wait(lock, stop, [this] { return pending_; })) {
      pending_ = false;
      lock.unlock();
      std::exception_ptr error;
      try {
        work_(context_, first_, end_);
      } catch (...) {
        error = std::current_exception();  // handed to the waiting thread
      }
      lock.lock();
      error_ = error;
      done_ = true;
      woken_.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable_any woken_;
  void (*work_)(const void*, int64_t, int64_t) = nullptr;
  const void* context_ = nullptr;
  int64_t first_ = 0;
  int64_t end_ = 0;
  bool pending_ = false;
  bool done_ = true;
  std::exception_ptr error_;
  std::jthread thread_;  // last: it stops and joins before the rest goes
};

}  // namespace

void runInTwo(int64_t from, int64_t middle, int64_t to,
              void (*work)(const void* context, int64_t first, int64_t end), const void* context) {
  static SecondThread second;
  if (!second.start(work, context, middle, to)) {
    work(context, from, to);
    return;
  }
  // Both halves end before either's exception leaves: the second reads this one's frame.
  std::exception_ptr mine;
  try {
    work(context, from, middle);
  } catch (...) {
    mine = std::current_exception();
  }
  const std::exception_ptr theirs = second.wait();
  if (mine) std::rethrow_exception(mine);
  if (theirs) std::rethrow_exception(theirs);
}

}  // namespace display::raster
