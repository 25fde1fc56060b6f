// The hashed repetition check against the literal one: random games on every board size,
// played by both engines side by side, agree in every mark, flag, count, region and board after
// every command, including loads and games that fill the history.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "play.h"
#include "tests/support/same_game.h"
#include "tirvo/record/record.h"

namespace tirvo::rules {
namespace {

struct Pair {
  Table fast, slow;
  support::RandomPlay random;
  support::RandomPlay::Window window{0, 0, 1};  // where play is dense
  explicit Pair(int32_t size, uint32_t seed) : fast(size), slow(size), random(seed) {
    slow->checker = Game::Checker::Literal;
    slow->RESTART();
    fast->RESTART();
    pickWindow();
    compare("start");
  }

  int32_t pick(int32_t lo, int32_t hi) { return random.pick(lo, hi); }
  void pickWindow() { window = random.window(fast->BDSZ, 2, 5); }

  template <typename Op>
  void both(const char* what, Op op) {
    op(*fast);
    op(*slow);
    compare(what);
  }

  // The whole state the analysis leaves, and what each engine made the user see and hear.
  void compare(const char* what) {
    SCOPED_TRACE(testing::Message()
                 << what << " on " << fast->BDSZ << " lines at step " << slow->STEP);
    ASSERT_EQ(support::gameDifference(*fast, *slow, support::Depth::Analysis), "");
    ASSERT_EQ(fast.log.take(), slow.log.take());
  }

  // One random command; `moves` weighs stones against the rest.
  void step(int32_t moves) {
    const int32_t n = fast->BDSZ;
    const int32_t r = pick(0, moves + 20);
    if (r < moves) {
      const bool dense = pick(0, 3) > 0;
      const Pt p = dense ? random.in(window) : Pt{pick(1, n), pick(1, n)};
      return both("PUT", [&](Game& g) { g.PUT(p.x, p.y); });
    }
    switch (r - moves) {
      case 0:
      case 1:
      case 2:
        return both("PASS", [](Game& g) { g.PASS(); });
      case 3: {
        const int32_t y = pick(1, n + 1);
        return both("click beyond", [&](Game& g) { g.PUT(n + 1, y); });
      }
      case 4:
      case 5:
      case 6:
      case 7:
        return both("UNDO", [](Game& g) { g.UNDO(); });
      case 8:
      case 9:
      case 10:
      case 11:
        return both("REDO", [](Game& g) { g.REDO(); });
      case 12: {
        const int32_t x = pick(1, n), y = pick(1, n);
        return both("CHECKJ(M, N)", [&](Game& g) { g.CHECKJ(x, y); });
      }
      case 13:
        return both("CHECKJ", [](Game& g) { g.CHECKJ(); });
      case 14:
        return reload();
      case 15:
        pickWindow();
        return;
      default: {
        if (fast->GAMEOVER) return both("UNDO", [](Game& g) { g.UNDO(); });
        const Pt p = random.in(window);
        return both("PUT", [&](Game& g) { g.PUT(p.x, p.y); });
      }
    }
  }

  // A stone on a random empty point without a mark, a pass where there is none, an undo
  // after the end of the game: a game that keeps growing.
  void legal() {
    if (fast->GAMEOVER) return both("UNDO", [](Game& g) { g.UNDO(); });
    const std::vector<Pt> open = support::openPoints(*fast);
    if (open.empty() || pick(0, 49) == 0) return both("PASS", [](Game& g) { g.PASS(); });
    const Pt p = open[pick(0, static_cast<int32_t>(open.size()) - 1)];
    both("PUT", [&](Game& g) { g.PUT(p.x, p.y); });
  }

  // Saves the game as text and loads it back into both engines. A replay may stop short: a
  // pass made after an undo ended a game replays as the end of the game.
  void reload() { load(record::writeRecord(*fast)); }

  // Loads a record file's text into both engines.
  void load(const std::string& file) {
    std::istringstream text(file);
    const auto saved = record::readRecord(text);
    ASSERT_TRUE(saved.has_value());
    const bool made = record::replay(*fast, *saved);
    EXPECT_EQ(record::replay(*slow, *saved), made);
    compare("replay");
  }
};

TEST(Differential, RandomGamesOnEverySize) {
  for (int32_t size = 2; size <= MAXBDSZ; ++size) {
    // The literal engine's cost grows with the board's area squared and the game's length.
    const int32_t games = size <= 6 ? 6 : size <= 9 ? 4 : size <= 13 ? 2 : 1;
    const int32_t commands = size <= 9 ? 300 : size <= 13 ? 100 : size <= 19 ? 60 : 24;
    for (int32_t game = 0; game < games; ++game) {
      Pair p(size, static_cast<uint32_t>(size * 100 + game));
      for (int32_t c = 0; c < commands && !testing::Test::HasFatalFailure(); ++c) p.step(12);
      if (testing::Test::HasFatalFailure()) return;
    }
  }
}

// New sizes come from SETSIZE and from loading the record of the round before.
TEST(Differential, ChangingSizesAndNewGames) {
  Pair p(9, 7);
  std::string before;
  for (int32_t round = 0; round < 30 && !testing::Test::HasFatalFailure(); ++round) {
    if (!before.empty() && p.pick(0, 2) == 0) {
      p.load(before);
    } else {
      const int32_t size = p.pick(2, 11);
      p.both("SETSIZE", [&](Game& g) { g.SETSIZE(size); });
    }
    p.pickWindow();
    for (int32_t c = 0; c < 40 && !testing::Test::HasFatalFailure(); ++c) p.step(12);
    before = record::writeRecord(*p.fast);
    p.both("RESTART", [](Game& g) { g.RESTART(); });
  }
}

// Long games on small boards reach the history's limit, where moves are refused.
TEST(Differential, GamesThatFillTheHistory) {
  int32_t full = 0;
  for (int32_t size = 4; size <= 5; ++size)
    for (uint32_t seed = 1; seed <= 2; ++seed) {
      Pair p(size, seed);
      p.window = {0, 0, size};
      for (int32_t c = 0; c < 5000 && p.fast->STEP < MAXSTEP; ++c) {
        if (c % 50 == 0)
          p.step(12);
        else
          p.legal();
        if (testing::Test::HasFatalFailure()) return;
      }
      full += p.fast->STEP == MAXSTEP;
      for (int32_t c = 0; c < 60; ++c) {
        p.step(12);
        if (testing::Test::HasFatalFailure()) return;
      }
    }
  EXPECT_GT(full, 0);
}

}  // namespace
}  // namespace tirvo::rules
