// Test support for the files' tests: the shared helpers by their short names, and a fresh folder
// where the record file and the SGF file go.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/random_play.h"
#include "tests/support/recorder.h"
#include "tests/support/same_game.h"
#include "tests/support/scratch.h"
#include "tirvo/record/game_file.h"

namespace tirvo::record {

using support::Depth;
using support::gameDifference;
using support::readFile;
using support::Recorded;
using support::ScratchDir;
using support::writeFile;

using Events = std::vector<std::string>;

// A folder of the test's own, the two game files in it (not written yet) and a loader.
struct GameFiles : testing::Test {
  ScratchDir dir;
  GameFile rec = recordFile(dir.file("tirvo.sav"));
  GameFile sgf = sgfFile(dir.file("tirvo.sgf"));
  Loader loader;
};

// Whether a game a file was refused into holds what it showed before, and nothing changed
// under it.
inline void expectUntouched(const rules::Game& g, const rules::Game& before) {
  EXPECT_EQ(gameDifference(g, before, Depth::Line), "");
  EXPECT_EQ(g.BD[g.STEPEND], before.BD[before.STEPEND]);  // what can be redone
  EXPECT_EQ(g.BDJ, before.BDJ);
  EXPECT_EQ(g.SC, before.SC);
  EXPECT_EQ(g.BDQ, before.BDQ);
  EXPECT_EQ(g.GAMEOVER, before.GAMEOVER);
}

// Whether `file` is refused into a game of three stones, one of them undone: the load says
// nothing and the game stays as it was.
inline void expectRefused(Loader& loader, const GameFile& file) {
  Recorded g(9);
  for (auto [x, y] : {std::pair{3, 3}, {4, 4}, {5, 5}}) g->PUT(x, y);
  g->UNDO();
  Recorded before(9);
  *before.game = *g.game;
  g.log.take();
  EXPECT_FALSE(loader.load(*g, file));
  EXPECT_EQ(g.log.take(), Events{});
  expectUntouched(*g, *before);
}

// Whether `loaded` shows the repetition marks, the pass flag and the count of `played` at the
// same step; played's marks are renewed first, as a load leaves fresh ones.
inline void expectMarksOf(rules::Game& played, const rules::Game& loaded) {
  played.CHECKJ();
  EXPECT_EQ(loaded.BDJ, played.BDJ);
  EXPECT_EQ(loaded.SC, played.SC);
  EXPECT_EQ(loaded.BDJPASS, played.BDJPASS);
}

}  // namespace tirvo::record
