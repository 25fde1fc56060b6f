// Export and import of the game record as SGF.
#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "game_files.h"
#include "unprivileged.h"

namespace tirvo::record {
namespace {

using SgfFile = GameFiles;

std::optional<Saved> read(const std::string& text) {
  std::istringstream in(text);
  return readSgf(in);
}

// Nine lines: white takes black's (2, 2) at step 8 after black passed at step 5; shown at 7.
void playShortGame(rules::Game& g) {
  for (auto [x, y] : {std::pair{2, 2}, {1, 2}, {5, 5}, {3, 2}, {10, 10}, {2, 1}, {7, 7}, {2, 3}})
    g.PUT(x, y);
  g.UNDO();
}

TEST_F(SgfFile, ExportWritesTheWholeRecordAndTheShownStep) {
  Recorded g(9);
  playShortGame(*g);
  ASSERT_EQ(g->BD[8][2][2], 0);  // the capture happened
  g.log.take();
  EXPECT_TRUE(save(sgf, *g));
  EXPECT_EQ(g.log.take(), Events{});
  EXPECT_EQ(readFile(sgf.name),
            "(;GM[1]FF[4]CA[UTF-8]AP[tirvo]SZ[9]TV[7]KM[7.5]RU[NZ]\n"
            ";B[bb]\n;W[ab]\n;B[ee]\n;W[cb]\n;B[]\n;W[ba]\n;B[gg]\n;W[bc]\n)\n");
  EXPECT_FALSE(std::filesystem::exists(sgf.name + ".new"));
  EXPECT_EQ(writeSgf(*Recorded(19)), "(;GM[1]FF[4]CA[UTF-8]AP[tirvo]SZ[19]TV[0]KM[7.5]RU[NZ]\n)\n");
}

TEST(SgfText, TheRootCarriesKomiRulesAndTheResult) {
  Recorded g(9);
  g->PASS();
  EXPECT_EQ(writeSgf(*g, {13, "B+3.5"}),
            "(;GM[1]FF[4]CA[UTF-8]AP[tirvo]SZ[9]TV[1]KM[6.5]RU[NZ]RE[B+3.5]\n;B[]\n)\n");
  EXPECT_EQ(writeSgf(*g, {0, "0"}),
            "(;GM[1]FF[4]CA[UTF-8]AP[tirvo]SZ[9]TV[1]KM[0]RU[NZ]RE[0]\n;B[]\n)\n");
  EXPECT_EQ(writeSgf(*g, {-1, ""}),
            "(;GM[1]FF[4]CA[UTF-8]AP[tirvo]SZ[9]TV[1]KM[-0.5]RU[NZ]\n;B[]\n)\n");
}

TEST(SgfText, KomiOfTheRootInHalfPoints) {
  struct Case {
    const char* km;
    std::optional<int32_t> komi;
  };
  for (Case c :
       {Case{"6.5", 13}, Case{"7", 14}, Case{" +0.75 ", 2}, Case{"-3", -6}, Case{"375", 750},
        Case{"10000", 20000}, Case{"10000.5", std::nullopt}, Case{"1e3", std::nullopt},
        Case{"", std::nullopt}, Case{"six", std::nullopt}, Case{"nan", std::nullopt}}) {
    const auto s = read(std::string("(;SZ[9]RU[Japanese]KM[") + c.km + "]RE[W+R];B[ee])");
    ASSERT_TRUE(s) << c.km << ": a komi never refuses the file";
    EXPECT_EQ(s->komi, c.komi) << c.km;
  }
  const auto noKomi = read("(;SZ[9];B[ee]KM[5.5])");  // only the root's counts
  ASSERT_TRUE(noKomi);
  EXPECT_EQ(noKomi->komi, std::nullopt);
}

TEST_F(SgfFile, ImportGivesTheKomiOfAFileItLoads) {
  writeFile(sgf.name, "(;SZ[9]KM[0.5]RE[B+0.5];B[ee];W[])");
  Recorded g(19);
  std::optional<Saved> loaded = loader.load(*g, sgf);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->komi, 1);
  EXPECT_EQ(g->STEPEND, 2);
  writeFile(sgf.name, "(;SZ[9]KM[0.5];B[zz])");  // refused: no komi either
  EXPECT_EQ(loader.load(*g, sgf), std::nullopt);
}

TEST_F(SgfFile, FailedExportKeepsThePreviousFile) {
  Recorded g(9);
  ASSERT_TRUE(save(sgf, *g));
  const std::string first = readFile(sgf.name);
  g->PUT(3, 3);
  std::filesystem::create_directories(sgf.name + ".new/inside");
  g.log.take();
  EXPECT_FALSE(save(sgf, *g));
  EXPECT_EQ(g.log.take(), Events{});
  EXPECT_EQ(readFile(sgf.name), first);
}

// The export writes as the save does: through a link to the file it leads to, keeping its
// permission bits; a file the user may not write is left as it is.
TEST_F(SgfFile, ExportRespectsThePlayersFile) {
  using std::filesystem::perms;
  const Unprivileged user;
  const std::string real = dir.file("real.sgf");
  writeFile(real, "(;)");
  std::filesystem::permissions(real, perms::owner_read | perms::owner_write);
  std::filesystem::create_symlink("real.sgf", sgf.name);
  user.own(dir.path());
  user.own(real);
  Recorded g(9);
  g->PUT(3, 3);
  auto exportAs = [&](bool written) {
    return user.run([&] { return save(sgf, *g) == written ? 0 : 1; });
  };
  EXPECT_EQ(exportAs(true), 0);
  EXPECT_EQ(readFile(real), writeSgf(*g));
  EXPECT_TRUE(std::filesystem::is_symlink(sgf.name));
  EXPECT_EQ(std::filesystem::status(real).permissions(), perms::owner_read | perms::owner_write);

  std::filesystem::permissions(real, perms::owner_read);
  g->PUT(4, 4);
  EXPECT_EQ(exportAs(false), 0);
  EXPECT_EQ(readFile(real).find("dd"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(real + ".new"));
}

TEST_F(SgfFile, ExportThenImportGivesTheGameBack) {
  Recorded g(9);
  playShortGame(*g);
  ASSERT_TRUE(save(sgf, *g));

  Recorded h(13);
  h->PUT(4, 4);
  h.log.take();
  EXPECT_TRUE(loader.load(*h, sgf));
  EXPECT_EQ(gameDifference(*g, *h, Depth::Line), "");
  EXPECT_EQ(h->STEP, 7);
  EXPECT_EQ(h->STEPEND, 8);
  const Events events = h.log.take();
  ASSERT_GE(events.size(), 2u);
  EXPECT_EQ((Events{events[0], events[1]}), (Events{"sound", "GO - New"}));
  expectMarksOf(*g, *h);
  // The check may use the board above the shown step as scratch, so both sides redo.
  h->REDO();
  g->REDO();
  EXPECT_EQ(h->BD[8], g->BD[8]);
}

// A move after two passes in a row, as the game writes when an ending pass was taken back and
// a pass played again: the import replays the line as it was played.
TEST_F(SgfFile, ImportsAMoveAfterTwoPasses) {
  Recorded g(9);
  for (int i = 0; i < 2; ++i) g->PASS();
  g->UNDO();
  g->PASS();
  g->PUT(3, 3);
  ASSERT_TRUE(save(sgf, *g));
  EXPECT_EQ(readFile(sgf.name),
            "(;GM[1]FF[4]CA[UTF-8]AP[tirvo]SZ[9]TV[3]KM[7.5]RU[NZ]\n;B[]\n;W[]\n;B[cc]\n)\n");
  Recorded h(19);
  EXPECT_TRUE(loader.load(*h, sgf));
  EXPECT_EQ(gameDifference(*g, *h, Depth::Line), "");
  EXPECT_FALSE(h->GAMEOVER);
}

// Random games on every size read back from their SGF as from their own record file.
TEST(SgfText, RandomGamesReadBackAsTheirRecord) {
  support::RandomPlay random(9);
  for (int round = 0; round < 60; ++round) {
    Recorded g(2 + round % 25);
    const int32_t n = g->BDSZ;
    random.clicks(*g, random.pick(0, 3 * n * n));
    for (int32_t s = random.pick(0, 7); s > 0; --s) g->UNDO();
    std::istringstream own(writeRecord(*g));
    const std::optional<Saved> want = readRecord(own);
    const std::optional<Saved> got = read(writeSgf(*g));
    ASSERT_TRUE(want && got) << writeSgf(*g);
    EXPECT_EQ(got->BDSZ, want->BDSZ);
    EXPECT_EQ(got->PSTEPEND, want->PSTEPEND);
    EXPECT_EQ(got->PSTEP, want->PSTEP);
    EXPECT_EQ(got->STEPX, want->STEPX) << writeSgf(*g);
    EXPECT_EQ(got->STEPY, want->STEPY);
  }
}

TEST_F(SgfFile, ImportsTheMainLineOfAnotherProgramsFile) {
  writeFile(sgf.name,
            "An e-mail header before the tree (with a bracket) is skipped.\r\n"
            "(;FF[4]GM[1]SZ[9]CA[UTF-8]AP[OtherGo:2.1]\r\n"
            "  PB[Black \\] player]PW[White]KM[6.5]RU[Japanese]DT[2024-01-01]HA[0]\r\n"
            "  C[A comment with [brackets\\], a back\\\\slash \\\r\nand a soft line break]\r\n"
            ";B[ee]C[first move];W[ce]\n"
            "\t( ;B[gc] LB[gc:A][dd:B]\n ;W[tt]\n;B[cc])\n"
            "(;B[dd]C[a variation] ;W[ff](;B[aa])(;B[bb]))\n"
            ")\n"
            "(;SZ[5]AB[aa])");  // a second game tree is not read
  Recorded g(19);
  EXPECT_TRUE(loader.load(*g, sgf));
  ASSERT_EQ(g->BDSZ, 9);
  EXPECT_EQ(g->STEPEND, 5);
  EXPECT_EQ(g->STEP, 5);  // no step kept: the last one
  const std::pair<int32_t, int32_t> moves[] = {{5, 5}, {3, 5}, {7, 3}, {10, 10}, {3, 3}};
  for (int32_t K = 1; K <= 5; ++K) {
    EXPECT_EQ(g->STEPX[K], moves[K - 1].first) << K;
    EXPECT_EQ(g->STEPY[K], moves[K - 1].second) << K;
  }
  EXPECT_EQ(g->BD[5][7][3], 1);
  EXPECT_EQ(g->BD[5][4][4], 0);  // the variation's move is not played
}

TEST(SgfText, SpellingsOfTheSameGame) {
  // Black (1, 2), a white pass, on 5 lines, shown at step 1.
  for (const char* text : {
           "(;SZ[5]TV[1];B[ab];W[])", "(;SZ[5]TV[1];B[ab];W[tt])", "(;SZ[5:5]TV[ 1 ];B[ab];W[])",
           "(;SiZe[5]TV[1];Black[ab];White[])",  // the old spelling with lower-case letters
           "(;SZ[5]HA[1]TV[1]\n\n;\nB\n[ab]\n;W[]\n)",
           "(;SZ[5]TV[1]B[ab];W[])",         // a move in the root
           "(;SZ[5]TV[+1];B[ab];W[]SZ[9])",  // a size beyond the root is not read
       }) {
    const std::optional<Saved> s = read(text);
    ASSERT_TRUE(s) << text;
    EXPECT_EQ(s->BDSZ, 5) << text;
    EXPECT_EQ(s->PSTEPEND, 2) << text;
    EXPECT_EQ(s->PSTEP, 1) << text;
    EXPECT_EQ(s->STEPX[1], 1) << text;
    EXPECT_EQ(s->STEPY[1], 2) << text;
    EXPECT_EQ(s->STEPX[2], 6) << text;
    EXPECT_EQ(s->STEPY[2], 6) << text;
  }
}

TEST(SgfText, SizesAndTheirPasses) {
  std::optional<Saved> s = read("(;B[aa])");
  ASSERT_TRUE(s);
  EXPECT_EQ(s->BDSZ, 19);
  // [tt] is a pass up to 19 lines and the point (20, 20) beyond.
  s = read("(;SZ[19];B[tt])");
  ASSERT_TRUE(s);
  EXPECT_EQ(s->STEPX[1], 20);
  s = read("(;SZ[21];B[tt];W[uu])");
  ASSERT_TRUE(s);
  EXPECT_EQ(s->STEPX[1], 20);
  EXPECT_EQ(s->STEPX[2], 21);
  s = read("(;SZ[26];B[zz];W[])");
  ASSERT_TRUE(s);
  EXPECT_EQ(s->STEPY[1], 26);
  EXPECT_EQ(s->STEPX[2], 27);
  s = read("(;SZ[2];B[tt])");
  ASSERT_TRUE(s);
  EXPECT_EQ(s->STEPX[1], 3);
}

// The position shown, rows from the top joined by '/': '.' empty, 'X' black, 'O' white.
std::string shown(const rules::Game& g) {
  std::string rows;
  for (int32_t y = 1; y <= g.BDSZ; ++y) {
    if (y > 1) rows += '/';
    for (int32_t x = 1; x <= g.BDSZ; ++x) rows += ".XO"[g.BD[g.STEP][x][y]];
  }
  return rows;
}

// The text in UTF-16 after its byte-order mark.
std::string utf16(const std::u16string& text, bool bigEndian) {
  std::string out = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
  for (const char16_t u : text) {
    const char high = static_cast<char>(u >> 8), low = static_cast<char>(u & 0xFF);
    out += bigEndian ? high : low;
    out += bigEndian ? low : high;
  }
  return out;
}

// Files that open: the steps they become, on 5 lines.
struct Opened {
  const char* name;
  std::string text;
  int32_t step, stepend;
  char toMove;  // 'B' or 'W'
  bool ended;
  const char* board;  // shown()
};

class OpenedFiles : public SgfFile, public testing::WithParamInterface<Opened> {};

TEST_P(OpenedFiles, BecomeStepsFromTheEmptyBoard) {
  const Opened& c = GetParam();
  writeFile(sgf.name, c.text);
  Recorded g(9);
  playShortGame(*g);
  ASSERT_TRUE(loader.load(*g, sgf));
  EXPECT_EQ(g->BDSZ, 5);
  EXPECT_EQ(g->STEP, c.step);
  EXPECT_EQ(g->STEPEND, c.stepend);
  EXPECT_EQ(g->STEP % 2 == 0 ? 'B' : 'W', c.toMove);
  EXPECT_EQ(g->GAMEOVER, c.ended);
  EXPECT_EQ(shown(*g), c.board);

  // Exported as it is, and imported again: the same game.
  ASSERT_TRUE(save(sgf, *g));
  Recorded h(13);
  ASSERT_TRUE(loader.load(*h, sgf));
  EXPECT_EQ(gameDifference(*g, *h, Depth::Line), "") << readFile(sgf.name);
  EXPECT_EQ(h->GAMEOVER, g->GAMEOVER);
}

// One handicap game in three spellings: black (2, 2), a white pass, black (4, 4), white (3, 3).
constexpr const char* kHandicap = "...../.X.../..O../...X./.....";
constexpr const char* kCentre = "...../...../..X../...../.....";
constexpr const char* kCentreAndWhite = "...../...../..X../...O./.....";

INSTANTIATE_TEST_SUITE_P(
    Sgf, OpenedFiles,
    testing::Values(
        Opened{"HandicapInTheRoot", "(;SZ[5]HA[2]AB[bb][dd];W[cc])", 4, 4, 'B', false, kHandicap},
        Opened{"HandicapBeforeTheFirstMove", "(;SZ[5]HA[2];AB[bb][dd]PL[W];W[cc])", 4, 4, 'B',
               false, kHandicap},
        Opened{"HandicapAsBlackMoves", "(;SZ[5]HA[2];B[bb];B[dd];W[cc])", 4, 4, 'B', false,
               kHandicap},
        // Black aa, white ee, black bb, pass, black cc, pass, then the first move, black dd.
        Opened{"SetupOfBothColours", "(;SZ[5]AB[aa][bb][cc]AW[ee];B[dd])", 7, 7, 'W', false,
               "X..../.X.../..X../...X./....O"},
        Opened{"SetupOfWhiteOnly", "(;SZ[5]AW[cc];W[dd])", 4, 4, 'B', false,
               "...../...../..O../...O./....."},
        Opened{"SetupRectangles", "(;SZ[5]AB[aa:ba]AW[bb:ab])", 4, 4, 'B', false,
               "XX.../OO.../...../...../....."},
        Opened{"SetupWithoutMoves", "(;SZ[5]AB[cc][dd])", 3, 3, 'W', false,
               "...../...../..X../...X./....."},
        Opened{"SetupBlackToPlay", "(;SZ[5]AB[cc]PL[B])", 2, 2, 'B', false, kCentre},
        Opened{"SetupWhiteToPlay", "(;SZ[5]AB[cc]PL[W])", 1, 1, 'W', false, kCentre},
        Opened{"SetupAndMoveInTheRoot", "(;SZ[5]AB[aa]B[cc])", 3, 3, 'W', false,
               "X..../...../..X../...../....."},
        Opened{"OldSpellingOfSetup", "(;SZ[5]AddBlack[cc];W[dd])", 2, 2, 'B', false,
               kCentreAndWhite},
        Opened{"WhiteFirst", "(;SZ[5];W[cc])", 2, 2, 'B', false, "...../...../..O../...../....."},
        // Black aa, white bb, a black pass, white cc, black dd.
        Opened{"OneColourTwice", "(;SZ[5];B[aa];W[bb];W[cc];B[dd])", 5, 5, 'W', false,
               "X..../.O.../..O../...X./....."},
        Opened{"ThirdPass", "(;SZ[5];B[cc];W[dd];B[];W[];B[])", 4, 4, 'B', true, kCentreAndWhite},
        Opened{"PassesAfterTheEnd", "(;SZ[5]TV[5];B[cc];W[];B[tt];W[];B[];W[])", 3, 3, 'W', true,
               kCentre},
        Opened{"DeadStonesMarkedInTheLastNode",
               "(;SZ[5];B[cc];W[dd];B[];W[]AE[dd]TB[dd][ee]TW[aa])", 4, 4, 'B', true,
               kCentreAndWhite},
        Opened{"DeadStonesMarkedAfterTheLastMove",
               "(;SZ[5];B[cc];W[dd];B[];W[];AE[dd]AB[ee]TW[aa:bb])", 4, 4, 'B', true,
               kCentreAndWhite},
        Opened{"Utf16LittleEndian", utf16(u"(;SZ[5]PB[\u00e9]C[\U0001F600 \xD800x];B[cc])", false),
               1, 1, 'W', false, kCentre},
        Opened{"Utf16BigEndian", utf16(u"\n(;SZ[5]PW[\u4e8c];B[cc])", true), 1, 1, 'W', false,
               kCentre},
        Opened{"HandicapNotAWholeNumber", "(;SZ[5]HA[7.5];B[cc])", 1, 1, 'W', false, kCentre},
        Opened{"HandicapNotANumber", "(;SZ[5]HA[two];B[cc])", 1, 1, 'W', false, kCentre}),
    [](const auto& info) { return std::string(info.param.name); });

// Our own files hold the line as played: passes after an ending pass stay (an undo came
// between them); another program's are dropped.
TEST(SgfText, OnlyOurOwnFilesKeepPassesAfterTheEnd) {
  const std::string moves = "SZ[5];B[cc];W[];B[];W[])";
  std::optional<Saved> s = read("(;AP[tirvo:2]" + moves);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->PSTEPEND, 4);
  s = read("(;AP[other]" + moves);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->PSTEPEND, 3);
  EXPECT_EQ(s->STEPX[4], 0);  // nothing left of the dropped pass
  // A move after the end is no pass to drop: the replay judges it.
  s = read("(;SZ[5];B[cc];W[];B[];W[dd];B[])");
  ASSERT_TRUE(s);
  EXPECT_EQ(s->PSTEPEND, 5);
}

// Files that are refused: the game on the board stays exactly as it was.
struct Refused {
  const char* name;
  std::string text;  // "-": no file at all
};

// Passes only, in a file of ours, which keeps passes after the end.
std::string manyMoves(int32_t moves) {
  std::string text = "(;AP[tirvo]SZ[19]";
  for (int32_t K = 1; K <= moves; ++K) text += K % 2 ? ";B[]" : ";W[]";
  return text + ")";
}

// Black stones only, on 26 lines: twice as many steps, a white pass between two of them.
std::string blackStones(int32_t stones) {
  std::string text = "(;SZ[26]";
  for (int32_t i = 0; i < stones; ++i)
    text += std::string(";B[") + char('a' + i % 26) + char('a' + i / 26) + "]";
  return text + ")";
}

class RefusedFiles : public SgfFile, public testing::WithParamInterface<Refused> {};

TEST_P(RefusedFiles, LeaveTheGameUntouched) {
  if (GetParam().text != "-") writeFile(sgf.name, GetParam().text);
  expectRefused(loader, sgf);
}

INSTANTIATE_TEST_SUITE_P(
    Sgf, RefusedFiles,
    testing::Values(
        // Trees that are not well formed.
        Refused{"NoFile", "-"}, Refused{"Empty", ""}, Refused{"NoTree", "SZ[9];B[aa]"},
        Refused{"UnclosedTree", "(;SZ[9];B[aa]"}, Refused{"UnclosedValue", "(;SZ[9];B[aa)"},
        Refused{"TreeWithoutNode", "()"}, Refused{"VariationWithoutNode", "(;SZ[9]())"},
        Refused{"NodeAfterVariation", "(;SZ[9](;B[aa]);W[bb])"},
        Refused{"PropertyWithoutValue", "(;SZ[9];B)"}, Refused{"StrayByte", "(;SZ[9];B[aa]x)"},
        Refused{"LowerCaseOnly", "(;sz[9])"}, Refused{"EscapeAtTheEnd", "(;C[\\"},
        // Sizes.
        Refused{"SizeOne", "(;SZ[1])"}, Refused{"SizeTwentySeven", "(;SZ[27])"},
        Refused{"SizeNotANumber", "(;SZ[nine])"}, Refused{"SizeNegative", "(;SZ[-9])"},
        Refused{"Rectangle", "(;SZ[9:13])"}, Refused{"NotGo", "(;GM[2]SZ[8])"},
        // Moves.
        Refused{"OffTheBoard", "(;SZ[9];B[jj])"}, Refused{"UpperCasePoint", "(;SZ[9];B[AA])"},
        Refused{"OneLetter", "(;SZ[9];B[a])"}, Refused{"ThreeLetters", "(;SZ[9];B[abc])"},
        Refused{"TtOnTwentyLines", "(;SZ[20];B[tt];W[uu])"},
        Refused{"TwoMovesInANode", "(;SZ[9];B[aa]W[bb])"},
        Refused{"TwoValues", "(;SZ[9];B[aa][bb])"},
        Refused{"OccupiedPoint", "(;SZ[9];B[aa];W[aa])"},
        Refused{"TooManyMoves", manyMoves(rules::MAXSTEP + 1)},
        Refused{"TooManyStepsWithPasses", blackStones(rules::MAXSTEP / 2 + 1)},
        // Setup stones that make no opening, and edited positions.
        Refused{"SetupOnAStone", "(;SZ[9]AB[aa]AW[aa];W[bb])"},
        Refused{"SetupTwice", "(;SZ[9]AB[aa];AB[aa];W[bb])"},
        Refused{"SetupCaptures", "(;SZ[9]AW[aa]AB[ab][ba])"},  // black's second stone takes
        Refused{"SetupOffTheBoard", "(;SZ[9]AB[dd][jj])"},
        Refused{"SetupRectangleOffTheBoard", "(;SZ[9]AB[aa:jb])"},
        Refused{"SetupNotAPoint", "(;SZ[9]AB[a:b])"}, Refused{"SetupPass", "(;SZ[9]AW[tt])"},
        Refused{"SetupBeyondTheHistory", "(;SZ[26]AB[aa:zz])"},  // 676 stones, 1351 steps
        Refused{"SetupHugeRectangle", "(;SZ[9]AB[aa:ZZ])"},
        Refused{"EraseBeforeTheMoves", "(;SZ[9]AE[aa];B[bb])"},
        Refused{"EraseBetweenMoves", "(;SZ[9];B[aa];W[bb];AE[aa];B[cc])"},
        Refused{"EraseWithoutMoves", "(;SZ[9]AB[aa];AE[aa])"},
        Refused{"AddBetweenMoves", "(;SZ[9];B[aa];AW[cc];W[bb])"},
        // The kept step.
        Refused{"StepBeyondTheMoves", "(;SZ[9]TV[2];B[aa])"},
        Refused{"StepNotANumber", "(;SZ[9]TV[x];B[aa])"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SgfText, TheLongestRecordIsRead) {
  std::optional<Saved> s = read(manyMoves(rules::MAXSTEP));
  ASSERT_TRUE(s);
  EXPECT_EQ(s->PSTEPEND, rules::MAXSTEP);
  s = read(blackStones(rules::MAXSTEP / 2));
  ASSERT_TRUE(s);
  EXPECT_EQ(s->PSTEPEND, rules::MAXSTEP - 1);
}

TEST(SgfText, DeepAndHugeTreesDoNotExhaustTheStack) {
  const size_t deep = 1000000;
  std::string nested = "(;SZ[9];B[aa]";
  for (size_t i = 0; i < deep; ++i) nested += "(;";
  nested.append(deep + 1, ')');
  std::optional<Saved> s = read(nested);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->PSTEPEND, 1);
  EXPECT_FALSE(read(std::string(deep, '(')));
  EXPECT_FALSE(read("(;SZ[9]" + std::string(deep, '[')));
  s = read("(;SZ[9]C[" + std::string(10 * deep, 'x') + "];B[" + std::string(deep, 'a') + "])");
  EXPECT_FALSE(s);  // the long move is read, cut, and refused
}

// Arbitrary bytes and damaged files: every import either loads what readSgf reads or is
// refused with the game untouched; none crashes or hangs.
TEST_F(SgfFile, ArbitraryBytesNeverHarmTheGame) {
  std::mt19937 rng(2026);
  const std::string tokens[] = {"(",  ")",  ";",  "[",  "]", "\\",  "B[",  "W[",    "SZ[", "TV[",
                                "\n", "aa", "tt", "dd", "9", "ee]", "AB[", "HA[1]", "C[",  "x"};
  const std::string valid = "(;SZ[9]TV[3];B[cc];W[dd](;B[ee];W[])(;B[ff]))";
  Recorded g(9);
  Recorded before(9);
  for (int round = 0; round < 600; ++round) {
    std::string text;
    if (round % 3 == 0) {  // raw bytes
      std::uniform_int_distribution<int> byte(0, 255), length(0, 64);
      for (int i = length(rng); i > 0; --i) text += static_cast<char>(byte(rng));
    } else if (round % 3 == 1) {  // SGF's own tokens in any order
      std::uniform_int_distribution<size_t> pick(0, std::size(tokens) - 1), length(0, 40);
      text = "(;";
      for (size_t i = length(rng); i > 0; --i) text += tokens[pick(rng)];
    } else {  // a valid file with a few bytes changed
      text = valid;
      std::uniform_int_distribution<size_t> at(0, text.size() - 1);
      std::uniform_int_distribution<int> byte(0, 127);
      for (int i = 0; i < 3; ++i) text[at(rng)] = static_cast<char>(byte(rng));
    }
    writeFile(sgf.name, text);
    *before.game = *g.game;
    g.log.take();
    const bool loaded = loader.load(*g, sgf).has_value();
    const std::optional<Saved> s = read(text);
    const Events events = g.log.take();
    if (!loaded) {
      ASSERT_TRUE(events.empty()) << text;
      expectUntouched(*g, *before);
    } else {
      ASSERT_TRUE(s) << text;
      ASSERT_FALSE(events.empty()) << text;
      EXPECT_EQ(g->BDSZ, s->BDSZ);
      EXPECT_EQ(g->STEPEND, s->PSTEPEND);
      EXPECT_EQ(g->STEP, s->PSTEP);
    }
  }
}

}  // namespace
}  // namespace tirvo::record
