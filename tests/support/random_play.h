// Test support: seeded random choices and random play on a game. The same seed gives the same
// choices, and so the same games, on every run.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "tirvo/rules/game.h"

namespace support {

struct Point {
  int32_t x, y;
  bool operator==(const Point&) const = default;
};

// The points where the side to move may place a stone now: empty and without a mark.
inline std::vector<Point> openPoints(const tirvo::rules::Game& game) {
  std::vector<Point> open;
  for (int32_t x = 1; x <= game.BDSZ; ++x)
    for (int32_t y = 1; y <= game.BDSZ; ++y)
      if (game.BD[game.STEP][x][y] == 0 && !game.BDJ[x][y]) open.push_back({x, y});
  return open;
}

class RandomPlay {
 public:
  explicit RandomPlay(uint32_t seed) : rng_(seed) {}

  int32_t pick(int32_t lo, int32_t hi) {  // uniform in lo..hi
    return std::uniform_int_distribution<int32_t>(lo, hi)(rng_);
  }
  // One of 0..N-1, each as likely as its weight.
  template <size_t N>
  int32_t weighted(const std::array<double, N>& weights) {
    return std::discrete_distribution<int32_t>(weights.begin(), weights.end())(rng_);
  }

  // A square of the board where stones go, so that even large boards see captures and kos:
  // `side` lines (lo..hi, at most the board's) after x0 and after y0.
  struct Window {
    int32_t x0, y0, side;
  };
  Window window(int32_t bdsz, int32_t lo, int32_t hi) {
    const int32_t side = std::min(bdsz, pick(lo, hi));
    const int32_t x0 = pick(0, bdsz - side);
    return {x0, pick(0, bdsz - side), side};
  }
  Point in(const Window& w) {
    const int32_t x = w.x0 + pick(1, w.side);
    return {x, w.y0 + pick(1, w.side)};
  }

  // A stone by the side to move on a random open point; a pass where no point is open.
  void stoneOrPass(tirvo::rules::Game& game) {
    const std::vector<Point> open = openPoints(game);
    if (open.empty()) return game.PASS();
    const Point p = open[std::uniform_int_distribution<size_t>(0, open.size() - 1)(rng_)];
    game.PUT(p.x, p.y);
  }
  // Stones on open points (passes where none is open) until step `steps` or the end of the game,
  // with the captures, kos and suicides such play brings.
  void playTo(tirvo::rules::Game& game, int32_t steps) {
    while (game.STEP < steps && !game.GAMEOVER) stoneOrPass(game);
  }
  // Up to `clicks` clicks anywhere on the board or just beyond it (a pass), each as PUT takes it
  // (a refused one included), until the game ends.
  void clicks(tirvo::rules::Game& game, int32_t clicks) {
    for (; clicks > 0 && !game.GAMEOVER; --clicks) {
      const int32_t x = pick(1, game.BDSZ + 1);
      game.PUT(x, pick(1, game.BDSZ + 1));
    }
  }

 private:
  std::mt19937 rng_;
};

// A new game on `bdsz` lines in `game`, played by RandomPlay(seed).playTo(steps).
inline void playRandom(tirvo::rules::Game& game, int32_t bdsz, int32_t steps, uint32_t seed) {
  game.SETSIZE(bdsz);
  RandomPlay(seed).playTo(game, steps);
}

// The same in a game of its own.
inline std::unique_ptr<tirvo::rules::Game> randomGame(tirvo::rules::Signals& signals, int32_t bdsz,
                                                      int32_t steps, uint32_t seed) {
  auto game = std::make_unique<tirvo::rules::Game>(signals);
  playRandom(*game, bdsz, steps, seed);
  return game;
}

}  // namespace support
