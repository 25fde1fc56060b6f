// Frames of the board view in a real window (SDL's offscreen one unless SDL_VIDEODRIVER names
// another) at three client sizes, with a 300-move game on 19 lines: a changed frame (DRAWALL,
// the whole frame drawn into the back buffer and shown), an unchanged one (the loop's check
// finds nothing to draw), and the two halves of a changed frame. `allocs` counts the heap
// allocations of one frame (malloc and operator new alike, everything the process calls).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "display/display.h"
#include "tests/support/malloc_count.h"
#include "tests/support/random_play.h"
#include "tirvo/view/view.h"

namespace {

using tirvo::view::View;

// The window of the given client size with the game's view in it, the first frame shown.
struct Board {
  Board(int32_t width, int32_t height) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    display::CREATEWIN(static_cast<uint32_t>(width), static_cast<uint32_t>(height), display::BLACK,
                       display::WHITE);
    view.showChanged(false);
  }
  ~Board() { display::CLOSEWIN(); }
  tirvo::rules::NoSignals signals;
  std::unique_ptr<tirvo::rules::Game> game = support::randomGame(signals, 19, 300, 14);
  View view{*game};
};

enum class Part { Changed, Unchanged, Draw, Show };

void Frame(benchmark::State& state, int32_t width, int32_t height, Part part) {
  Board board(width, height);
  if (!display::ISWIN()) {
    state.SkipWithError("no window");
    return;
  }
  const size_t before = support::allocations;
  for (auto _ : state) {
    switch (part) {
      case Part::Changed:
        ++board.game->changes;  // what any move does: the picture is stale
        board.view.showChanged(false);
        break;
      case Part::Unchanged:
        benchmark::DoNotOptimize(board.view.showChanged(false));
        break;
      case Part::Draw:
        board.view.drawFrame(false);
        break;
      case Part::Show:
        display::FRESHWIN();
        break;
    }
  }
  state.counters["allocs"] = benchmark::Counter(static_cast<double>(support::allocations - before),
                                                benchmark::Counter::kAvgIterations);
}

void sizes(benchmark::internal::Benchmark* b) { b->Unit(benchmark::kMillisecond); }

BENCHMARK_CAPTURE(Frame, Changed600, 600, 600, Part::Changed)->Apply(sizes);
BENCHMARK_CAPTURE(Frame, Unchanged600, 600, 600, Part::Unchanged)->Apply(sizes);
BENCHMARK_CAPTURE(Frame, Changed1250x1000, 1250, 1000, Part::Changed)->Apply(sizes);
BENCHMARK_CAPTURE(Frame, Unchanged1250x1000, 1250, 1000, Part::Unchanged)->Apply(sizes);
BENCHMARK_CAPTURE(Frame, Changed2500, 2500, 2500, Part::Changed)->Apply(sizes);
BENCHMARK_CAPTURE(Frame, Unchanged2500, 2500, 2500, Part::Unchanged)->Apply(sizes);
BENCHMARK_CAPTURE(Frame, Draw2500, 2500, 2500, Part::Draw)->Apply(sizes);
BENCHMARK_CAPTURE(Frame, Show2500, 2500, 2500, Part::Show)->Apply(sizes);

}  // namespace
