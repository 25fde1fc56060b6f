// The first guess of the dead stones: hand-made positions, every board size, and the agreement
// with GNU Go on its own finished self-play games.
#include "tirvo/score/guess.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "gnugo_games.h"
#include "tests/support/board_rows.h"
#include "tests/support/random_play.h"
#include "tirvo/score/score.h"

namespace tirvo::score {
namespace {

using support::Diagram;
using support::diagram;
using support::picture;

// A hand-made position, in which the lower-case stones are the ones the guess should call dead.
struct Case {
  const char* name;
  std::vector<std::string> rows;
};

TEST(Guess, HandMadePositions) {
  // The seki, one-colour and empty cases expect no dead stone. The two corner cases differ only in
  // whether the X group's space is split into two separate eyes.
  const std::vector<Case> cases = {
      {"seki: two inner groups share two liberties between living walls",
       {".XXO.XOO.",  //
        "XXXO.XO.O",  //
        ".XXOOXOOO",  //
        "XXXOXXO.O",  //
        ".XXOXXOOO",  //
        "XXXOXXO.O",  //
        ".XXOXXOOO",  //
        "XXXOXXO.O",  //
        ".XXOXXOO."}},
      {"a corner group with two points of eye space is dead",
       {"..xO.O.",  //
        "xxxOOOO",  //
        "OOOO.O.",  //
        ".O.OOOO",  //
        "OOOO.O.",  //
        ".O.OOOO",  //
        "OOOO.O."}},
      {"a corner group with two eyes lives",
       {".X.XO.O",  //
        "XXXXOOO",  //
        "OOOO.O.",  //
        ".O.OOOO",  //
        "OOOO.O.",  //
        ".O.OOOO",  //
        "OOOO.O."}},
      {"one colour only",
       {".........", "..X......", ".......X.", "...XX....", ".........", ".........", "..X...X..",
        ".........", "........."}},
      {"an empty board", {"....", "....", "....", "...."}},
      {"stones left in the other side's territory are dead",
       {"..XO...",  //
        ".oXO...",  //
        "..XO.x.",  //
        "..XO...",  //
        "..XO...",  //
        "..XO...",  //
        "..XO..."}},
  };
  // Both sides are drawn as pictures, so a mismatch prints the two boards with their dead stones
  // in lower case.
  for (const Case& c : cases) {
    const Diagram d = diagram(c.rows);
    const rules::Marks guess = guessDead(d.board, d.size);
    EXPECT_EQ(picture(d.board, guess, d.size), picture(d.board, d.dead, d.size)) << c.name;
  }
}

// Random play on every size; the guess marks whole groups of stones and repeats itself.
TEST(Guess, EverySizeDeterministicWholeGroups) {
  rules::NoSignals quiet;
  // The fixed seed gives the same positions on every run.
  support::RandomPlay random(7);
  for (int32_t size = 2; size <= rules::MAXBDSZ; ++size) {
    auto game = std::make_unique<rules::Game>(quiet);
    game->SETSIZE(size);
    // size² random PUTs give a mixed position on each size, and some of them may be refused.
    for (int32_t i = 0; i < size * size; ++i) {
      const int32_t x = random.pick(1, size);
      game->PUT(x, random.pick(1, size));
    }
    const rules::Board& bd = game->BD[game->STEP];
    const rules::Marks guess = guessDead(bd, size);
    // guessDead uses a fixed seed, so a second call on the same board must give the same marks.
    EXPECT_EQ(guess, guessDead(bd, size)) << size;
    for (int32_t x = 1; x <= size; ++x)
      for (int32_t y = 1; y <= size; ++y) {
        if (!guess[x][y]) continue;
        // Only stones are marked, and each marked stone brings its whole group with it.
        EXPECT_NE(bd[x][y], 0) << size;
        const rules::Marks group = groupAt(bd, size, x, y);
        for (int32_t gx = 1; gx <= size; ++gx)
          for (int32_t gy = 1; gy <= size; ++gy)
            if (group[gx][gy]) {
              EXPECT_TRUE(guess[gx][gy]) << size;
            }
      }
  }
}

// Prints every game that differs and the figures for each size, then checks only the totals.
TEST(Guess, AgreesWithGnuGo) {
  const auto games = reference::loadGnuGoGames(TIRVO_GNUGO_GAMES);
  rules::NoSignals quiet;
  std::map<int32_t, int32_t> bySize, exactBySize;
  int32_t exact = 0, guessedDead = 0, guessedRight = 0, referenceDead = 0;
  for (const auto& ref : games) {
    int32_t refused = 0;
    const auto game = reference::replayGnuGoGame(ref, quiet, refused);
    // Every reference move must replay and the game must end, so that the final board is the one
    // GNU Go judged.
    ASSERT_EQ(refused, 0) << ref.name;
    ASSERT_TRUE(game->GAMEOVER) << ref.name;
    const rules::Board& bd = game->BD[game->STEP];
    const rules::Marks guess = guessDead(bd, ref.size);
    bySize[ref.size] += 1;
    for (int32_t x = 1; x <= ref.size; ++x)
      for (int32_t y = 1; y <= ref.size; ++y) {
        // guessedRight counts the stones that both call dead; referenceDead is only printed.
        guessedDead += guess[x][y];
        guessedRight += guess[x][y] && ref.dead[x][y];
        referenceDead += ref.dead[x][y];
      }
    if (guess == ref.dead) {
      exact += 1;
      exactBySize[ref.size] += 1;
    } else {
      // A difference is reported, not failed: the figures below are the test.
      std::printf("differs from GNU Go (x, o: dead) in game %s\nguess:\n%sGNU Go:\n%s",
                  ref.name.c_str(), picture(bd, guess, ref.size).c_str(),
                  picture(bd, ref.dead, ref.size).c_str());
    }
  }
  const int32_t total = static_cast<int32_t>(games.size());
  for (const auto& [size, count] : bySize)
    std::printf("%d lines: %d of %d games exactly as GNU Go\n", size, exactBySize[size], count);
  std::printf("all: %d of %d exact; %d of %d stones called dead are dead for GNU Go (%d)\n", exact,
              total, guessedRight, guessedDead, referenceDead);
  // At least 50 games are needed, so an unreadable file, which yields no games, fails instead of
  // passing on nothing.
  ASSERT_GE(total, 50);
  // The data holds games of exactly three board sizes.
  EXPECT_EQ(bySize.size(), 3u);
  // At least 90% of the games must match exactly, for example 45 of 50.
  EXPECT_GE(exact * 10, total * 9);
  // At least 98 of every 100 stones called dead must be dead for GNU Go; dead stones the guess
  // misses show only in the exact-game figure.
  EXPECT_GE(guessedRight * 100, guessedDead * 98);
}

}  // namespace
}  // namespace tirvo::score
