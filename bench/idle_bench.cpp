// The program's own main loop with its window open and no input: the share of one core the
// whole process takes while it waits, at three client sizes and with a 1000-step game whose
// numbers are all drawn. The window is SDL's offscreen one unless SDL_VIDEODRIVER names another
// (run it with SDL_VIDEODRIVER=x11 in a virtual X server for the figure of a desktop: the
// offscreen driver has no wait of its own, so SDL polls it every millisecond). SIGTERM closes
// the window, as the desktop would, and the loop ends.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <thread>

#include "display/display.h"
#include "tests/support/random_play.h"
#include "tirvo/shell/shell.h"

namespace {

double processSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double wallSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// CPU time of the whole process over wall time, measured in the loop's steady state: after a
// second for the window and the first frames, for `seconds` more.
void IdleLoop(benchmark::State& state, int32_t width, int32_t height, int32_t steps,
              double seconds) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  for (auto _ : state) {
    auto shell = std::make_unique<tirvo::shell::Shell>();
    shell->INIT();
    display::CREATEWIN(static_cast<uint32_t>(width), static_cast<uint32_t>(height), display::BLACK,
                       display::WHITE);
    support::playRandom(shell->game, 19, steps, 14);
    double share = 0;
    std::thread watch([&] {
      std::this_thread::sleep_for(std::chrono::seconds(1));
      const double cpu = processSeconds(), wall = wallSeconds();
      std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
      share = (processSeconds() - cpu) / (wallSeconds() - wall);
      struct sigaction current {};
      sigaction(SIGTERM, nullptr, &current);
      if (current.sa_handler == SIG_DFL) {  // nobody would turn the signal into a close
        std::fputs("idle_bench: SIGTERM is not handled; cannot close the window\n", stderr);
        std::abort();
      }
      kill(getpid(), SIGTERM);
    });
    shell->STARTTIME = display::GETTIME();
    shell->loop();  // until the window is gone
    watch.join();
    state.counters["cpu_share"] = share;
  }
}

void once(benchmark::internal::Benchmark* b) {
  b->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
}

BENCHMARK_CAPTURE(IdleLoop, Window600, 600, 600, 300, 3.0)->Apply(once);
BENCHMARK_CAPTURE(IdleLoop, Window1250x1000, 1250, 1000, 300, 3.0)->Apply(once);
BENCHMARK_CAPTURE(IdleLoop, Window2500, 2500, 2500, 300, 3.0)->Apply(once);
BENCHMARK_CAPTURE(IdleLoop, Steps1000In600, 600, 600, 1000, 3.0)->Apply(once);

}  // namespace
