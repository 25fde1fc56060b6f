// The repetition check and the record's load, each by the hashed engine and by the literal one
// beside it, on positions of random play: a stone placed with the full check on 19 lines at
// step 200 and on 26 lines at step 998, and the load of a 1000-step record on 19 lines.
#include <benchmark/benchmark.h>

#include <chrono>
#include <sstream>

#include "tests/support/random_play.h"
#include "tests/support/scratch.h"
#include "tirvo/record/game_file.h"

namespace {

using tirvo::rules::Game;
using Clock = std::chrono::steady_clock;

// One stone by the side to move on an open point of the prepared position, with the full check
// that follows it; only PUT is timed, and an undo goes back to the position for the next one.
void PutWithCheck(benchmark::State& state, int32_t bdsz, int32_t steps, Game::Checker checker) {
  tirvo::rules::NoSignals quiet;
  const auto game = support::randomGame(quiet, bdsz, steps, 7);
  game->checker = checker;
  const std::vector<support::Point> open = support::openPoints(*game);
  if (game->STEP != steps || open.empty()) return state.SkipWithError("no position to play on");
  size_t next = 0;
  for (auto _ : state) {
    const support::Point p = open[next++ % open.size()];
    const auto start = Clock::now();
    game->PUT(p.x, p.y);
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    if (game->STEP != steps + 1) return state.SkipWithError("the stone was refused");
    game->UNDO();
  }
}

constexpr auto kHashed = Game::Checker::Hashed;
constexpr auto kLiteral = Game::Checker::Literal;
BENCHMARK_CAPTURE(PutWithCheck, Hashed19At200, 19, 200, kHashed)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PutWithCheck, Literal19At200, 19, 200, kLiteral)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PutWithCheck, Hashed26At998, 26, 998, kHashed)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PutWithCheck, Literal26At998, 26, 998, kLiteral)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(2.0);

// The record of a random game of 1000 steps on 19 lines, saved at its last step.
std::string longRecord() {
  tirvo::rules::NoSignals quiet;
  const auto game = support::randomGame(quiet, 19, tirvo::rules::MAXSTEP, 11);
  return tirvo::record::writeRecord(*game);
}

// LOAD as the F3 key runs it: the file read, the record replayed on the loader's scratch game
// and then on the game itself.
void LoadRecord(benchmark::State& state) {
  const support::ScratchDir dir("bench");
  const std::string file = dir.file("tirvo_bench.sav");
  if (!tirvo::record::writeBeside(file, longRecord()))
    return state.SkipWithError("cannot write the record file");
  tirvo::rules::NoSignals quiet;
  auto game = std::make_unique<Game>(quiet);
  const tirvo::record::GameFile record = tirvo::record::recordFile(file);
  tirvo::record::Loader loader;
  for (auto _ : state) loader.load(*game, record);
  if (game->STEP != tirvo::rules::MAXSTEP) state.SkipWithError("the record did not load");
}
BENCHMARK(LoadRecord)->Unit(benchmark::kMillisecond);

// The replay of the same record alone, by each engine.
void ReplayRecord(benchmark::State& state, Game::Checker checker) {
  std::istringstream text(longRecord());
  const auto saved = tirvo::record::readRecord(text);
  tirvo::rules::NoSignals quiet;
  auto game = std::make_unique<Game>(quiet);
  game->checker = checker;
  for (auto _ : state)
    if (!saved || !tirvo::record::replay(*game, *saved))
      return state.SkipWithError("the record did not replay");
}
BENCHMARK_CAPTURE(ReplayRecord, Hashed, kHashed)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReplayRecord, Literal, kLiteral)->Unit(benchmark::kMillisecond);

}  // namespace
