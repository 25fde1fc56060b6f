// The scoring session: when it starts, what a toggle marks, when it ends, the komi.
#include "tirvo/score/scoring.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>

namespace tirvo::score {
namespace {

// 5 lines: a black wall on column 3, a white wall on column 4, and a white stone left in
// black's side; played to two passes unless `finish` is false.
std::unique_ptr<rules::Game> wallsGame(rules::Signals& signals, bool finish = true) {
  auto game = std::make_unique<rules::Game>(signals);
  game->SETSIZE(5);
  for (int32_t y = 1; y <= 5; ++y) {
    game->PUT(3, y);
    game->PUT(4, y);
  }
  game->PASS();
  game->PUT(1, 3);
  game->PASS();
  if (finish) game->PASS();
  return game;
}

TEST(Scoring, NothingBeforeTheEnd) {
  rules::NoSignals quiet;
  const auto game = wallsGame(quiet, false);
  Scoring scoring;
  EXPECT_FALSE(scoring.start(*game));
  EXPECT_FALSE(scoring.toggle(*game, 3, 1));
  EXPECT_FALSE(scoring.active());
  EXPECT_EQ(scoring.version(), 0u);
  EXPECT_EQ(scoring.komiTitle(*game), "GO - Komi 7.5");
}

TEST(Scoring, StartGuessesTogglesGroupsAndEnds) {
  rules::NoSignals quiet;
  const auto game = wallsGame(quiet);
  ASSERT_TRUE(game->GAMEOVER);
  Scoring scoring;

  // A click on an empty point does nothing; one on a stone starts scoring without marks.
  for (auto [x, y] : {std::pair{2, 2}, {0, 1}, {1, 0}, {6, 1}, {1, 6}, {-5, 100000}})
    EXPECT_FALSE(scoring.toggle(*game, x, y));
  EXPECT_FALSE(scoring.active());
  EXPECT_TRUE(scoring.toggle(*game, 4, 5));
  EXPECT_TRUE(scoring.active());
  for (int32_t y = 1; y <= 5; ++y) EXPECT_TRUE(scoring.dead()[4][y]);
  EXPECT_FALSE(scoring.dead()[1][3]);
  EXPECT_TRUE(scoring.toggle(*game, 4, 1));  // the same group back to alive
  EXPECT_FALSE(scoring.anyDead());
  EXPECT_EQ(scoring.resultTitle(*game), "GO(14) - White wins by 13.5 <5:11(9)> komi 7.5");

  // R: the guess takes the lone white stone off.
  const uint64_t before = scoring.version();
  EXPECT_TRUE(scoring.start(*game));
  EXPECT_GT(scoring.version(), before);
  EXPECT_TRUE(scoring.dead()[1][3]);
  EXPECT_FALSE(scoring.dead()[3][3] || scoring.dead()[4][3]);
  EXPECT_EQ(scoring.resultTitle(*game), "GO(14) - White wins by 2.5 <15:10(0)> komi 7.5");
  EXPECT_EQ(scoring.sgfResult(*game), "W+2.5");

  // K while scoring: the result title with the new komi.
  scoring.stepKomi();
  EXPECT_EQ(scoring.komiTitle(*game), "GO(14) - White wins by 1.5 <15:10(0)> komi 6.5");
  scoring.setKomi(10);
  EXPECT_EQ(scoring.sgfResult(*game), "0");

  // Undo, new game, size, load: scoring ends, the komi stays.
  scoring.end();
  EXPECT_FALSE(scoring.active());
  EXPECT_FALSE(scoring.anyDead());
  EXPECT_EQ(scoring.komi(), 10);
  EXPECT_EQ(scoring.komiTitle(*game), "GO - Komi 5");
}

}  // namespace
}  // namespace tirvo::score
