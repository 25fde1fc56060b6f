// The shared test helpers where a fault would hide faults of the tests that use them: the
// scratch folder's clean-up, the game comparison's depths, the rows and the PPM reading.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "tests/support/board_rows.h"
#include "tests/support/pixels.h"
#include "tests/support/random_play.h"
#include "tests/support/recorder.h"
#include "tests/support/same_game.h"
#include "tests/support/scratch.h"

namespace support {
namespace {

namespace fs = std::filesystem;

// Two folders made under one name must differ, and leaving the block must remove the folder with a
// nested file and subfolders and restore the working folder that enter() changed.
TEST(ScratchDir, FreshEachTimeAndRemovedWithItsFilesAndTheWorkingFolderBack) {
  const fs::path before = fs::current_path();
  fs::path kept;
  {
    ScratchDir a("support"), b("support");
    EXPECT_NE(a.path(), b.path());
    EXPECT_TRUE(fs::is_empty(a.path()));
    a.enter();
    // The relative name lands in a's folder only because enter() made it the working one.
    writeFile("inner.txt", "text");
    fs::create_directories("sub/deeper");
    EXPECT_EQ(readFile(a.file("inner.txt")), "text");
    kept = a.path();
  }
  EXPECT_FALSE(fs::exists(kept));
  EXPECT_EQ(fs::current_path(), before);
  // readFile gives "" for an unreadable file, so this also shows the file went with its folder.
  EXPECT_EQ(readFile(kept / "inner.txt"), "");
}

// Two games from the same seed match at every depth; then one field is changed at a time to see
// which depths notice it.
TEST(SameGame, EachDepthSeesItsFieldsAndNamesTheFirstDifference) {
  tirvo::rules::NoSignals quiet;
  const auto a = randomGame(quiet, 9, 40, 3), b = randomGame(quiet, 9, 40, 3);
  EXPECT_EQ(gameDifference(*a, *b, Depth::All), "");
  auto c = std::make_unique<tirvo::rules::Game>(*b);
  // XOR with 3 always changes the value; Analysis reads only BD[STEP], while All compares every
  // board.
  c->BD[c->STEP + 1][1][1] ^= 3;  // the scratch board
  EXPECT_EQ(gameDifference(*a, *c, Depth::Analysis), "");
  EXPECT_EQ(gameDifference(*a, *c, Depth::All), "BD[" + std::to_string(c->STEP + 1) + "]");
  *c = *b;
  // SC is compared from Analysis on, never at Line.
  c->SC[1] += 1;
  EXPECT_EQ(gameDifference(*a, *c, Depth::Line), "");
  EXPECT_EQ(gameDifference(*a, *c, Depth::Analysis), "SC");
  *c = *b;
  // A past board within 0..STEP is seen at Line only, since Analysis reads just the board shown.
  c->BD[3][2][5] ^= 3;
  EXPECT_EQ(gameDifference(*a, *c, Depth::Line), "BD[3] at (2, 5)");
  EXPECT_EQ(gameDifference(*a, *c, Depth::Analysis), "");
  *c = *b;
  c->UNDO();
  // UNDO lowers STEP, checked second, so it is named before any board.
  EXPECT_EQ(gameDifference(*a, *c, Depth::Line), "STEP");
}

TEST(BoardRows, ReadAndWrittenAlikeAndShortRowsAreEmpty) {
  // Expected: a short row ends in empty points, a long row is cut to the first row's size, and
  // rows writes every stone upper-case while picture keeps each letter's case.
  const Diagram d = diagram({"X.o", "xO", ".X.O"});
  EXPECT_EQ(d.size, 3);
  EXPECT_EQ(rows(d.board, d.size), (std::vector<std::string>{"X.O", "XO.", ".X."}));
  EXPECT_EQ(picture(d.board, d.dead, d.size), "X.o\nxO.\n.X.\n");
}

TEST(Pixels, APpmReadsAsItsPictureAndAnythingElseAsNone) {
  // A two-by-one P6 whose six bytes are the two pixels expected below.
  const std::string ppm =
      std::string("P6\n2 1\n255\n") + std::string("\x01\x02\x03\xff\x00\x10", 6);
  const Picture p = fromPpm(ppm);
  ASSERT_EQ(p.width, 2);
  EXPECT_EQ(p.rgb, (std::vector<uint32_t>{0x010203, 0xFF0010}));
  EXPECT_EQ(p.unlike(0x010203).left, 1);
  // A wrong magic, a negative width or a maximum over 255 must each give the empty Picture.
  for (const char* bad : {"", "P3\n2 1\n255\n", "P6\n-2 1\n255\n", "P6\n2 1\n65535\n"})
    EXPECT_EQ(fromPpm(bad), Picture{}) << bad;
  EXPECT_TRUE(halfOver(0x7F7F7F, 0xFFFFFF, 0x000000));
  EXPECT_FALSE(halfOver(0x827F7F, 0xFFFFFF, 0x000000));
}

TEST(Recorder, KeepsWhatTheUserSeesInOrderWithTheTitlesApart) {
  // Recorded clears its setup events, so only the stone and the size change show up here.
  Recorded g(9);
  EXPECT_TRUE(g.log.events.empty());
  g->PUT(1, 1);
  g->SETSIZE(13);
  using Texts = std::vector<std::string>;
  EXPECT_EQ(g.log.events,
            (Texts{"sound", "GO(1) - A9 <81:0(0)>", "sound", "GO - New", "GO - Size 13", "refit"}));
  EXPECT_EQ(g.log.titles(), (Texts{"GO(1) - A9 <81:0(0)>", "GO - New", "GO - Size 13"}));
  EXPECT_EQ(g.log.lastTitle(), "GO - Size 13");
  EXPECT_EQ(g.log.take().size(), 6u);
  EXPECT_TRUE(g.log.events.empty());
  EXPECT_EQ(g.log.lastTitle(), "");
}

}  // namespace
}  // namespace support
