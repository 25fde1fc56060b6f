// Saving and loading the record file.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <map>

#include "game_files.h"
#include "unprivileged.h"

namespace tirvo::record {
namespace {

using RecordFile = GameFiles;

TEST_F(RecordFile, NewGameSavesTwoLines) {
  Recorded g;
  EXPECT_TRUE(save(rec, *g));
  EXPECT_EQ(readFile(rec.name), "19\r\n0 0\r\n");
  EXPECT_EQ(g.log.take(), Events{});
}

TEST_F(RecordFile, SaveAtAMiddleStepThenLoad) {
  Recorded g;
  // Ten moves with a capture (white takes (2, 2) at step 8) and a pass at step 9.
  for (auto [x, y] :
       {std::pair{2, 2}, {1, 2}, {5, 5}, {3, 2}, {6, 6}, {2, 1}, {7, 7}, {2, 3}, {20, 20}, {9, 9}})
    g->PUT(x, y);
  for (int i = 0; i < 3; ++i) g->UNDO();
  ASSERT_TRUE(save(rec, *g));
  EXPECT_EQ(
      readFile(rec.name),
      "19\r\n10 7\r\n2 2\r\n1 2\r\n5 5\r\n3 2\r\n6 6\r\n2 1\r\n7 7\r\n2 3\r\n20 20\r\n9 9\r\n");

  Recorded h(9);
  h->PUT(1, 1);
  h.log.take();
  ASSERT_TRUE(loader.load(*h, rec));
  EXPECT_EQ(gameDifference(*g, *h, Depth::Line), "");
  EXPECT_EQ(h->STEP, 7);
  EXPECT_EQ(h->BDSZ, 19);
  // One sound, the new game, then the replay's titles; no size title.
  const Events events = h.log.take();
  ASSERT_EQ(events.size(), 2u + 10 + 1 + 3);
  EXPECT_EQ(events[0], "sound");
  EXPECT_EQ(events[1], "GO - New");
  EXPECT_EQ(events[2], "GO(1) - Redo B18 <361:0(0)>");
  EXPECT_EQ(events[10], "GO(9) - Redo Pass <3:6(352)>");  // the replayed pass, then the redo
  EXPECT_EQ(events[11], "GO(9) - Redo Pass <3:6(352)>");
  EXPECT_EQ(events[15], "GO(7) - Undo B17 <4:4(353)>");
  // The marks and count fit the shown step, and three moves can be redone.
  expectMarksOf(*g, *h);
  for (int i = 0; i < 3; ++i) h->REDO();
  EXPECT_EQ(h->STEP, 10);
  EXPECT_EQ(h->STEPX[9], 20);
  EXPECT_EQ(h->BD[10][9][9], 2);
}

TEST_F(RecordFile, SavingTwiceKeepsTheSecond) {
  Recorded g;
  ASSERT_TRUE(save(rec, *g));
  g->PUT(3, 3);
  ASSERT_TRUE(save(rec, *g));
  EXPECT_EQ(readFile(rec.name), "19\r\n1 1\r\n3 3\r\n");
  EXPECT_FALSE(std::filesystem::exists(rec.name + ".new"));
}

TEST_F(RecordFile, StaleNewFileDoesNotStopASave) {
  // Left by a save that was cut off before its rename.
  writeFile(rec.name + ".new", "19\r\n");
  Recorded g;
  EXPECT_TRUE(save(rec, *g));
  EXPECT_EQ(g.log.take(), Events{});
  EXPECT_EQ(readFile(rec.name), "19\r\n0 0\r\n");
  EXPECT_FALSE(std::filesystem::exists(rec.name + ".new"));
}

// Every file, link and directory under `root`: its permission bits and its content, the link's
// target, or "<dir>".
std::map<std::string, std::string> tree(const std::filesystem::path& root) {
  namespace fs = std::filesystem;
  std::map<std::string, std::string> found;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    const fs::file_status st = entry.symlink_status();
    const std::string what = fs::is_symlink(st)     ? "-> " + fs::read_symlink(entry).string()
                             : fs::is_directory(st) ? "<dir>"
                                                    : readFile(entry.path().string());
    found[entry.path().string()] = std::to_string(static_cast<int>(st.permissions())) + " " + what;
  }
  return found;
}

// Files stop growing at `bytes`, as on a full disk, while this lives. Works for root too.
struct DiskFull {
  rlimit before{};
  void (*handler)(int) = signal(SIGXFSZ, SIG_IGN);  // a failed write, not a killed process
  explicit DiskFull(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &before);
    const rlimit full{std::min(bytes, before.rlim_max), before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
  }
  ~DiskFull() {
    setrlimit(RLIMIT_FSIZE, &before);
    signal(SIGXFSZ, handler);
  }
};

// Who saves: the tests' own user (root, as the test command runs), or an ordinary user to whom
// the directory belongs, and the last good record too (Owner) or not (Other).
enum class User { Tests, Owner, Other };

// A save that cannot be made, in the test's directory.
struct SaveFault {
  const char* name;
  const char* file;               // where the save goes
  const char* blocker = nullptr;  // a directory made first
  rlim_t room = RLIM_INFINITY;    // the most bytes a file may hold
  User user = User::Tests;
  std::filesystem::perms mode = std::filesystem::perms::unknown;  // of the last good record
  const char* linkTo = nullptr;  // `file` is made first as a link to this
};

class SaveFaults : public RecordFile, public testing::WithParamInterface<SaveFault> {};

// A save that fails says so and changes nothing on disk: the last good record stays, with its
// permission bits and any link to it, and nothing is left beside it.
TEST_P(SaveFaults, ChangeNothingOnDisk) {
  const SaveFault& fault = GetParam();
  const Unprivileged user;
  if (fault.user == User::Other && ::geteuid() != 0)
    GTEST_SKIP() << "another user's file needs root";
  Recorded g;
  ASSERT_TRUE(save(rec, *g));  // the last good record
  for (auto [x, y] : {std::pair{3, 3}, {4, 4}, {5, 5}}) g->PUT(x, y);
  if (fault.blocker) std::filesystem::create_directories(dir.file(fault.blocker));
  if (fault.linkTo) std::filesystem::create_symlink(fault.linkTo, dir.file(fault.file));
  if (fault.mode != std::filesystem::perms::unknown)
    std::filesystem::permissions(rec.name, fault.mode);
  if (fault.user != User::Tests) user.own(dir.path());
  if (fault.user == User::Owner) user.own(rec.name);
  rec.name = dir.file(fault.file);
  const auto before = tree(dir.path());
  g.log.take();
  auto attempt = [&] {
    if (::access(dir.path().c_str(), W_OK | X_OK) != 0) return 2;  // the case would not be tested
    const DiskFull full(fault.room);
    return !save(rec, *g) && g.log.take().empty() ? 0 : 1;
  };
  EXPECT_EQ(fault.user == User::Tests ? attempt() : user.run(attempt), 0);
  EXPECT_EQ(tree(dir.path()), before);
}

using std::filesystem::perms;
INSTANTIATE_TEST_SUITE_P(
    Record, SaveFaults,
    testing::Values(SaveFault{"NewFileBlocked", "tirvo.sav", "tirvo.sav.new/inside"},
                    SaveFault{"RecordIsADirectory", "taken.sav", "taken.sav/inside"},
                    SaveFault{"NoDirectory", "missing/tirvo.sav"},
                    SaveFault{"DiskFullAtOnce", "tirvo.sav", nullptr, 0},
                    SaveFault{"DiskFullHalfWay", "tirvo.sav", nullptr, 12},  // a short write
                    // Files the user may not write, in a directory the user may write: a plain open
                    // for writing would be refused, so the rename must not replace them either.
                    SaveFault{"ReadOnlyRecord", "tirvo.sav", nullptr, RLIM_INFINITY, User::Owner,
                              perms::owner_read | perms::group_read | perms::others_read},
                    SaveFault{"AnotherUsersRecord", "tirvo.sav", nullptr, RLIM_INFINITY,
                              User::Other},
                    SaveFault{"LinkToAReadOnlyRecord", "link.sav", nullptr, RLIM_INFINITY,
                              User::Owner, perms::owner_read, "tirvo.sav"},
                    SaveFault{"LoopOfLinks", "loop.sav", nullptr, RLIM_INFINITY, User::Tests,
                              perms::unknown, "loop.sav"}),
    [](const auto& info) { return std::string(info.param.name); });

// A record reached through symbolic links: the links stay as they are, and the file at their
// end, beside which the new record is written, is replaced (made, when it is not there yet).
TEST(RecordLinks, SaveReplacesTheFileALinkLeadsTo) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> links;  // made in order: name, target
    const char* reached;                                     // the file the record goes to
  };
  ScratchDir outside;
  const std::string absolute = outside.file("far.sav");
  const Case cases[] = {
      {"relative", {{"tirvo.sav", "games/real.sav"}}, "games/real.sav"},
      {"absolute", {{"tirvo.sav", absolute}}, nullptr},
      {"chain", {{"mid.sav", "games/real.sav"}, {"tirvo.sav", "mid.sav"}}, "games/real.sav"},
      {"to a folder's link", {{"more", "games"}, {"tirvo.sav", "more/real.sav"}}, "games/real.sav"},
      {"dangling", {{"tirvo.sav", "games/later.sav"}}, "games/later.sav"},
  };
  for (const Case& c : cases) {
    ScratchDir dir;
    std::filesystem::create_directories(dir.file("games"));
    writeFile(dir.file("games/real.sav"), "9\r\n0 0\r\n");
    writeFile(absolute, "9\r\n0 0\r\n");
    for (const auto& [name, target] : c.links)
      std::filesystem::create_symlink(target, dir.file(name));
    const GameFile rec = recordFile(dir.file("tirvo.sav"));
    Recorded g;
    g->PUT(4, 4);
    g.log.take();
    EXPECT_TRUE(save(rec, *g)) << c.name;
    const std::string reached = c.reached ? dir.file(c.reached) : absolute;
    EXPECT_EQ(readFile(reached), "19\r\n1 1\r\n4 4\r\n") << c.name;
    for (const auto& [name, target] : c.links)
      EXPECT_EQ(std::filesystem::read_symlink(dir.file(name)), target) << c.name;
    auto files = tree(dir.path());
    const auto outsideFiles = tree(outside.path());
    files.insert(outsideFiles.begin(), outsideFiles.end());
    for (const auto& [path, what] : files)
      EXPECT_FALSE(path.ends_with(".new")) << c.name << ": " << path;
  }
}

// The new record keeps the permission bits of the one it replaces, also one that only root may
// write (root replaces it, as a plain open for writing would).
TEST_F(RecordFile, SaveKeepsThePermissionBits) {
  using std::filesystem::perms;
  Recorded g;
  for (const perms mode : {perms::owner_read | perms::owner_write,
                           perms::owner_read | perms::owner_write | perms::group_read |
                               perms::group_write | perms::others_read,
                           perms::owner_all | perms::group_read, perms::owner_read}) {
    if (mode == perms::owner_read && ::geteuid() != 0) continue;
    writeFile(rec.name, "old");
    std::filesystem::permissions(rec.name, mode);
    g->PUT(g->STEP + 1, 1);
    g.log.take();
    EXPECT_TRUE(save(rec, *g));
    EXPECT_EQ(readFile(rec.name), writeRecord(*g));
    EXPECT_EQ(std::filesystem::status(rec.name).permissions(), mode);
  }
}

// An ordinary user saves over its own record through a link: replaced, still its own, with its
// permission bits, and the link kept.
TEST_F(RecordFile, AnOrdinaryUserSavesItsOwnRecord) {
  const Unprivileged user;
  writeFile(rec.name, "old");
  std::filesystem::permissions(rec.name, std::filesystem::perms::owner_read |
                                             std::filesystem::perms::owner_write |
                                             std::filesystem::perms::group_read);
  user.own(dir.path());
  user.own(rec.name);
  std::filesystem::create_symlink("tirvo.sav", dir.file("link.sav"));
  const GameFile link = recordFile(dir.file("link.sav"));
  Recorded g;
  g->PUT(2, 2);
  g.log.take();
  EXPECT_EQ(user.run([&] { return save(link, *g) ? 0 : 1; }), 0);
  EXPECT_EQ(readFile(rec.name), "19\r\n1 1\r\n2 2\r\n");
  EXPECT_TRUE(std::filesystem::is_symlink(link.name));
  struct stat st {};
  ASSERT_EQ(::stat(rec.name.c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, user.uid);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
}

// Spellings that read like the file SAVE writes for: 9 lines, 3 moves, shown at step 2,
// black (3, 3), white passes, black (4, 5).
struct Spelling {
  const char* name;
  const char* text;
};

class Spellings : public RecordFile, public testing::WithParamInterface<Spelling> {};

TEST_P(Spellings, LoadLikeTheSavedFile) {
  writeFile(rec.name, GetParam().text);
  Recorded g(19);
  EXPECT_TRUE(loader.load(*g, rec));
  ASSERT_EQ(g->BDSZ, 9);
  EXPECT_EQ(g->STEPEND, 3);
  EXPECT_EQ(g->STEP, 2);
  EXPECT_EQ(g->STEPX[2], 10);
  EXPECT_EQ(g->STEPY[3], 5);
  EXPECT_EQ(g->BD[2][3][3], 1);
}

INSTANTIATE_TEST_SUITE_P(
    Record, Spellings,
    testing::Values(
        Spelling{"Saved", "9\r\n3 2\r\n3 3\r\n10 10\r\n4 5\r\n"},
        Spelling{"LfOnly", "9\n3 2\n3 3\n10 10\n4 5\n"},
        Spelling{"CrOnly", "9\r3 2\r3 3\r10 10\r4 5"},
        Spelling{"TabsAndBlanks", "  9\t\r\n3\t\t 2\r\n\t3    3\r\n10\t10\n4 5   \r\n"},
        Spelling{"TextAfterNumbers", "9 lines\r\n3 2 steps\r\n3 3 x\r\n10 10 pass\r\n4 5"},
        Spelling{"NumbersAcrossLines", "9\r\n3\r\n2 ignored\r\n3\r\n3\r\n10 10\r\n4 5\r\n"},
        Spelling{"BlankLinesAndSigns", "\r\n\r\n+9\r\n\r\n03 +2\r\n3 3\r\n10 10\r\n4 5\r\n"},
        Spelling{"CtrlZEndsTheFile", "9\r\n3 2\r\n3 3\r\n10 10\r\n4 5\r\n\x1a garbage"},
        Spelling{"ControlBytes",
                 "\x01\x02"
                 "9\x7\r\n3\x1f"
                 "2\r\n3 3\r\n10 10\r\n4 5"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RecordFile, MissingNumbersAtTheEndReadAsZero) {
  writeFile(rec.name, "13");
  Recorded g;
  g->PUT(4, 4);
  EXPECT_TRUE(loader.load(*g, rec));
  EXPECT_EQ(g->BDSZ, 13);
  EXPECT_EQ(g->STEPEND, 0);
  EXPECT_EQ(g->SC[3], 169);
}

// Games played with passes and undos, saved, then loaded into another game. A step "P" passes,
// "U" undoes, "x,y" places a stone.
struct Played {
  const char* name;
  std::vector<std::string> steps;
  bool ended;  // the loaded game has ended
};

class PlayedGames : public RecordFile, public testing::WithParamInterface<Played> {};

// Every record the game writes loads back as the line of play it holds, with the marks and
// the count of that line at the saved step. The file holds no end of the game, so a loaded game
// has ended exactly when it shows two passes in a row at its last step.
TEST_P(PlayedGames, LoadBackAsPlayed) {
  Recorded g(9);
  for (const std::string& step : GetParam().steps) {
    if (step == "P")
      g->PASS();
    else if (step == "U")
      g->UNDO();
    else
      g->PUT(step[0] - '0', step[2] - '0');
  }
  ASSERT_TRUE(save(rec, *g));
  Recorded h(19);
  EXPECT_TRUE(loader.load(*h, rec));
  ASSERT_EQ(gameDifference(*g, *h, Depth::Line), "") << readFile(rec.name);
  EXPECT_EQ(h->GAMEOVER, GetParam().ended);
  expectMarksOf(*g, *h);
  // Where the loaded game's end differs from the saved one's, one undo or one pass mends it.
  if (h->GAMEOVER && !g->GAMEOVER) {
    h->UNDO();
    g->UNDO();
    EXPECT_EQ(gameDifference(*g, *h, Depth::Line), "");
  } else if (g->GAMEOVER && !h->GAMEOVER) {
    h->PASS();
  }
  EXPECT_EQ(h->GAMEOVER, g->GAMEOVER);
}

INSTANTIATE_TEST_SUITE_P(
    Record, PlayedGames,
    testing::Values(
        // An ending pass taken back, a pass again, then a stone: the second pass ends the
        // replay's game for a moment, and the stone is still made.
        Played{"StoneAfterAnEndTakenBack", {"P", "P", "U", "P", "4,4"}, false},
        Played{"PassAfterAnEndTakenBack", {"P", "P", "U", "P", "P"}, true},
        Played{"SavedBeforeTheEnd", {"P", "P", "U", "P", "4,4", "U", "U", "U"}, false},
        Played{"SavedBetweenTwoEnds", {"3,3", "P", "P", "U", "P", "P", "U"}, false},
        // Left as the record holds them: a game that went on after an ending pass was taken back
        // reloads as ended ...
        Played{"PassAgainAfterAnEndTakenBack", {"P", "P", "U", "P"}, true},
        // ... and a game ended by a pass after a stone that took itself off reloads as running.
        Played{"EndedAfterASuicide", {"1,2", "5,5", "2,1", "1,1", "P"}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Records that are refused: the game on the board stays exactly as it was.
struct Refused {
  const char* name;
  const char* text;  // nullptr: no file at all
};

class RefusedRecords : public RecordFile, public testing::WithParamInterface<Refused> {};

TEST_P(RefusedRecords, LeaveTheGameUntouched) {
  if (GetParam().text) writeFile(rec.name, GetParam().text);
  expectRefused(loader, rec);
}

INSTANTIATE_TEST_SUITE_P(
    Record, RefusedRecords,
    testing::Values(
        Refused{"NoFile", nullptr}, Refused{"Empty", ""}, Refused{"NotANumber", "nine\r\n0 0\r\n"},
        Refused{"Hexadecimal", "0x9\r\n0 0\r\n"}, Refused{"SignOnly", "9\r\n- 0\r\n"},
        Refused{"TrailingLetter", "9\r\n1 1\r\n3 3x\r\n"},
        Refused{"TooLong",
                "9\r\n0 0000000000000000000000000000000000000000000000000000000"
                "0000000000000000000000000000000000000000000000000000000000"
                "0000000000000000000000000000000000000000000000000000000000"
                "0000000000000000000000000000000000000000000000000000000000"
                "00000000000000000000000000000\r\n"},
        Refused{"Overflow", "9\r\n4294967297 0\r\n"}, Refused{"SizeOne", "1\r\n0 0\r\n"},
        Refused{"SizeTwentySeven", "27\r\n0 0\r\n"}, Refused{"StepsTooMany", "9\r\n1001 0\r\n"},
        Refused{"StepsNegative", "9\r\n-1 0\r\n"}, Refused{"StepAboveEnd", "9\r\n1 2\r\n3 3\r\n"},
        Refused{"StepNegative", "9\r\n1 -1\r\n3 3\r\n"},
        Refused{"MoveOffTheBoard", "9\r\n1 1\r\n0 5\r\n"},
        Refused{"MoveBeyondTheBoard", "9\r\n1 1\r\n11 11\r\n"},
        Refused{"HalfAPass", "9\r\n1 1\r\n10 5\r\n"}, Refused{"MissingMove", "9\r\n2 2\r\n3 3\r\n"},
        Refused{"OccupiedPoint", "9\r\n2 2\r\n3 3\r\n3 3\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tirvo::record
