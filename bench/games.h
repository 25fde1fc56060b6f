// Games for the benchmarks: positions that random play reaches.
#pragma once

#include <memory>
#include <random>
#include <vector>

#include "tirvo/rules/game.h"

namespace bench {

using tirvo::rules::NoSignals;

struct Point {
  int32_t x, y;
};

// The points where the side to move may place a stone now: empty and without a mark.
inline std::vector<Point> openPoints(const tirvo::rules::Game& game) {
  std::vector<Point> open;
  for (int32_t x = 1; x <= game.BDSZ; ++x)
    for (int32_t y = 1; y <= game.BDSZ; ++y)
      if (game.BD[game.STEP][x][y] == 0 && !game.BDJ[x][y]) open.push_back({x, y});
  return open;
}

// A new game on `bdsz` lines in `game`, played to `steps` by random stones on open points
// (seeded), with the captures, kos and suicides such play brings; a pass only where no point
// is open.
inline void playRandom(tirvo::rules::Game& game, int32_t bdsz, int32_t steps, uint32_t seed) {
  game.SETSIZE(bdsz);
  std::mt19937 rng(seed);
  while (game.STEP < steps && !game.GAMEOVER) {
    const std::vector<Point> open = openPoints(game);
    if (open.empty()) {
      game.PASS();
      continue;
    }
    const Point p = open[std::uniform_int_distribution<size_t>(0, open.size() - 1)(rng)];
    game.PUT(p.x, p.y);
  }
}

// The same in a game of its own.
inline std::unique_ptr<tirvo::rules::Game> randomGame(tirvo::rules::Signals& signals, int32_t bdsz,
                                                      int32_t steps, uint32_t seed) {
  auto game = std::make_unique<tirvo::rules::Game>(signals);
  playRandom(*game, bdsz, steps, seed);
  return game;
}

}  // namespace bench
