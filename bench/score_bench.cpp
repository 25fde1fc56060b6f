// The first guess of dead stones on finished 19-line games (GNU Go self-play, the guess tests'
// reference games).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "tirvo/score/guess.h"
#include "tirvo/score/tests/gnugo_games.h"

namespace {

using namespace tirvo;

void BM_GuessDead19(benchmark::State& state) {
  rules::NoSignals quiet;
  std::vector<std::unique_ptr<rules::Game>> finished;
  for (const auto& ref : score::reference::loadGnuGoGames(TIRVO_GNUGO_GAMES)) {
    if (ref.size != 19) continue;
    int32_t refused = 0;
    finished.push_back(score::reference::replayGnuGoGame(ref, quiet, refused));
  }
  if (finished.empty()) {
    state.SkipWithError("no 19-line game in the reference games");
    return;
  }
  size_t i = 0;
  for (auto _ : state) {
    const rules::Game& game = *finished[i++ % finished.size()];
    benchmark::DoNotOptimize(score::guessDead(game.BD[game.STEP], game.BDSZ));
  }
}
BENCHMARK(BM_GuessDead19)->Unit(benchmark::kMillisecond);

}  // namespace
