// One whole frame of the board view drawn into the back buffer, without showing it: a busy
// 19-line board in the start-up window, and the largest board with the longest game in a large
// window.
#include <benchmark/benchmark.h>

#include <memory>

#include "display/colors.h"
#include "display/debug.h"
#include "display/shapes.h"
#include "display/state.h"
#include "display/surface.h"
#include "tirvo/rules/game.h"
#include "tirvo/view/view.h"

namespace {

using tirvo::rules::Game;
using tirvo::view::View;

// A position of `stones` stones in alternating colours, reached in `steps` steps whose move
// numbers cycle over the board; the region data describe it.
void fillGame(Game& game, int32_t bdsz, int32_t stones, int32_t steps) {
  game.BDSZ = bdsz;
  game.STEP = steps;
  game.STEPEND = steps;
  int32_t placed = 0;
  for (int32_t x = 1; x <= bdsz; ++x)
    for (int32_t y = 1; y <= bdsz; ++y)
      game.BD[steps][x][y] = placed < stones ? (placed++ % 2) + 1 : 0;
  for (int32_t k = 1; k <= steps; ++k) {
    const int32_t point = (k - 1) % (bdsz * bdsz);
    game.STEPX[k] = point / bdsz + 1;
    game.STEPY[k] = point % bdsz + 1;
  }
  game.TAKEQ();
}

void frames(benchmark::State& state, int32_t side, int32_t bdsz, int32_t stones, int32_t steps) {
  tirvo::rules::NoSignals signals;
  auto game = std::make_unique<Game>(signals);
  fillGame(*game, bdsz, stones, steps);
  View view(*game);
  display::_PMAIN = display::CREATEBMP(side, side, display::WHITE);
  display::_W = side;
  display::_H = side;
  display::_CFG = display::BLACK;
  view.drawFrame(true);  // the fit and the label font, once
  for (auto _ : state) {
    view.drawFrame(true);
    benchmark::DoNotOptimize(display::getPixel(display::_PMAIN, 0, 0));  // drawn now
    // A mark no frame draws, shown at once: the next frame is drawn whole, not only where it
    // differs from this one.
    state.PauseTiming();
    display::BAR(display::_PMAIN, 0, 0, 1, 1, display::RED);
    display::getPixel(display::_PMAIN, 0, 0);
    state.ResumeTiming();
  }
  display::RELEASEBMP(display::_PMAIN);
}

void Frame19In600(benchmark::State& state) { frames(state, 600, 19, 300, 300); }
void Frame26In1000(benchmark::State& state) { frames(state, 1000, 26, 676, 1000); }

BENCHMARK(Frame19In600)->Unit(benchmark::kMillisecond);
BENCHMARK(Frame26In1000)->Unit(benchmark::kMillisecond);

}  // namespace
