// Frames of the board view in a real window (SDL's offscreen one unless SDL_VIDEODRIVER names
// another) at three client sizes, with a 300-move game on 19 lines: a move's frame (the last
// move taken back and played again, in turn, as a player does: DRAWALL, what changed drawn
// and shown), a full frame (another game of 300 moves in turn with the first, as a loaded game
// brings: every stone and number moves, the board is drawn and shown anew), a whole frame (a
// new back buffer, as a new window size brings: everything drawn and shown), and an unchanged
// one (the loop's check finds nothing to draw). Times are wall
// clock and CPU of the whole process: a large whole frame is painted by two threads. `allocs`
// counts the heap allocations of one frame (malloc and operator new alike, everything the
// process calls).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "display/display.h"
#include "display_internal.h"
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
  std::unique_ptr<tirvo::rules::Game> other = support::randomGame(signals, 19, 300, 15);
  View otherView{*other};
};

enum class Part { Move, Full, Whole, Unchanged };

void Frame(benchmark::State& state, int32_t width, int32_t height, Part part) {
  Board board(width, height);
  if (!display::ISWIN()) {
    state.SkipWithError("no window");
    return;
  }
  bool back = true;
  const auto move = [&] {
    if (back) {
      board.game->UNDO();
    } else {
      board.game->REDO();
    }
    back = !back;
    return board.view.showChanged(false);
  };
  if (part == Part::Move) {
    for (int i = 0; i < 2; ++i) move();  // the recorded lists take their size
  }
  const size_t before = support::allocations;
  for (auto _ : state) {
    switch (part) {
      case Part::Move:
        benchmark::DoNotOptimize(move());
        break;
      case Part::Full: {
        View& view = back ? board.otherView : board.view;
        back = !back;
        view.refit();  // the other view's picture is stale: the back buffer shows this one's
        benchmark::DoNotOptimize(view.showChanged(false));
        break;
      }
      case Part::Whole:
        display::WINCREATEMAIN();
        benchmark::DoNotOptimize(board.view.showChanged(false));
        break;
      case Part::Unchanged:
        benchmark::DoNotOptimize(board.view.showChanged(false));
        break;
    }
  }
  state.counters["allocs"] = benchmark::Counter(static_cast<double>(support::allocations - before),
                                                benchmark::Counter::kAvgIterations);
}

void sizes(benchmark::internal::Benchmark* b) {
  b->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
}

BENCHMARK_CAPTURE(Frame, Move600, 600, 600, Part::Move)->Apply(sizes);
BENCHMARK_CAPTURE(Frame, Full600, 600, 600, Part::Full)->Apply(sizes);
BENCHMARK_CAPTURE(Frame, Whole600, 600, 600, Part::Whole)->Apply(sizes);
BENCHMARK_CAPTURE(Frame, Unchanged600, 600, 600, Part::Unchanged)->Apply(sizes);
BENCHMARK_CAPTURE(Frame, Move1250x1000, 1250, 1000, Part::Move)->Apply(sizes);
BENCHMARK_CAPTURE(Frame, Full1250x1000, 1250, 1000, Part::Full)->Apply(sizes);
BENCHMARK_CAPTURE(Frame, Whole1250x1000, 1250, 1000, Part::Whole)->Apply(sizes);
BENCHMARK_CAPTURE(Frame, Unchanged1250x1000, 1250, 1000, Part::Unchanged)->Apply(sizes);
BENCHMARK_CAPTURE(Frame, Move2500, 2500, 2500, Part::Move)->Apply(sizes);
BENCHMARK_CAPTURE(Frame, Full2500, 2500, 2500, Part::Full)->Apply(sizes);
BENCHMARK_CAPTURE(Frame, Whole2500, 2500, 2500, Part::Whole)->Apply(sizes);
BENCHMARK_CAPTURE(Frame, Unchanged2500, 2500, 2500, Part::Unchanged)->Apply(sizes);

}  // namespace
