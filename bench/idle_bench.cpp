// The program's own main loop with its 600 x 600 window open and no input: the share of one
// core it takes while it only paces frames and waits for events. The window is SDL's offscreen
// one unless SDL_VIDEODRIVER names another; SIGTERM closes it, as the desktop would, and the
// loop ends.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <thread>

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
void IdleLoop(benchmark::State& state, double seconds) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  for (auto _ : state) {
    auto shell = std::make_unique<tirvo::shell::Shell>();
    shell->INIT();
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
    shell->MENU();  // the window, then PLAY until the window is gone
    watch.join();
    state.counters["cpu_share"] = share;
  }
}
BENCHMARK_CAPTURE(IdleLoop, Window600, 3.0)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
