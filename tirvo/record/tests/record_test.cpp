// Saving and loading the record file.
#include "tirvo/record/record.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <algorithm>
#include <map>

#include "title_log.h"

namespace tirvo::record {
namespace {

using Events = std::vector<std::string>;

struct RecordFile : testing::Test {
  TempDir dir;
  Record rec{dir.file("tirvo.sav")};
};

TEST_F(RecordFile, NewGameSavesTwoLines) {
  Logged g;
  rec.SAVE(*g);
  EXPECT_EQ(slurp(rec.FSAV), "19\r\n0 0\r\n");
  EXPECT_EQ(g.log.take(), (Events{"GO - Save"}));
}

TEST_F(RecordFile, SaveAtAMiddleStepThenLoad) {
  Logged g;
  // Ten moves with a capture (white takes (2, 2) at step 8) and a pass at step 9.
  for (auto [x, y] :
       {std::pair{2, 2}, {1, 2}, {5, 5}, {3, 2}, {6, 6}, {2, 1}, {7, 7}, {2, 3}, {20, 20}, {9, 9}})
    g->PUT(x, y);
  for (int i = 0; i < 3; ++i) g->UNDO();
  rec.SAVE(*g);
  EXPECT_EQ(
      slurp(rec.FSAV),
      "19\r\n10 7\r\n2 2\r\n1 2\r\n5 5\r\n3 2\r\n6 6\r\n2 1\r\n7 7\r\n2 3\r\n20 20\r\n9 9\r\n");

  Logged h(9);
  h->PUT(1, 1);
  h.log.take();
  rec.LOAD(*h);
  EXPECT_TRUE(sameLine(*g, *h));
  EXPECT_EQ(h->STEP, 7);
  EXPECT_EQ(h->BDSZ, 19);
  // One sound, the new game, the replay's titles, then "GO - Load" and a refit; no size title.
  const Events events = h.log.take();
  ASSERT_EQ(events.size(), 2u + 10 + 1 + 3 + 2);
  EXPECT_EQ(events[0], "sound");
  EXPECT_EQ(events[1], "GO - New");
  EXPECT_EQ(events[2], "GO(1) - Redo B18 <361:0(0)>");
  EXPECT_EQ(events[10], "GO(9) - Redo Pass <3:6(352)>");  // the replayed pass, then the redo
  EXPECT_EQ(events[11], "GO(9) - Redo Pass <3:6(352)>");
  EXPECT_EQ(events[15], "GO(7) - Undo B17 <4:4(353)>");
  EXPECT_EQ((Events{events[16], events[17]}), (Events{"GO - Load", "refit"}));
  // The marks and count fit the shown step, and three moves can be redone.
  g->CHECKJ();
  EXPECT_EQ(h->BDJ, g->BDJ);
  EXPECT_EQ(h->SC, g->SC);
  EXPECT_EQ(h->BDJPASS, g->BDJPASS);
  for (int i = 0; i < 3; ++i) h->REDO();
  EXPECT_EQ(h->STEP, 10);
  EXPECT_EQ(h->STEPX[9], 20);
  EXPECT_EQ(h->BD[10][9][9], 2);
}

TEST_F(RecordFile, SavingTwiceKeepsTheSecond) {
  Logged g;
  rec.SAVE(*g);
  g->PUT(3, 3);
  rec.SAVE(*g);
  EXPECT_EQ(slurp(rec.FSAV), "19\r\n1 1\r\n3 3\r\n");
  EXPECT_FALSE(std::filesystem::exists(rec.FSAV + ".new"));
}

TEST_F(RecordFile, StaleNewFileDoesNotStopASave) {
  // Left by a save that was cut off before its rename.
  spit(rec.FSAV + ".new", "19\r\n");
  Logged g;
  rec.SAVE(*g);
  EXPECT_EQ(g.log.take(), (Events{"GO - Save"}));
  EXPECT_EQ(slurp(rec.FSAV), "19\r\n0 0\r\n");
  EXPECT_FALSE(std::filesystem::exists(rec.FSAV + ".new"));
}

// Every file and directory under `root`, with each file's content.
std::map<std::string, std::string> tree(const std::filesystem::path& root) {
  std::map<std::string, std::string> found;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
    found[entry.path().string()] = entry.is_directory() ? "<dir>" : slurp(entry.path().string());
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

// A save that cannot be made, in the test's directory.
struct SaveFault {
  const char* name;
  const char* file;               // where the save goes
  const char* blocker = nullptr;  // a directory made first
  rlim_t room = RLIM_INFINITY;    // the most bytes a file may hold
};

class SaveFaults : public RecordFile, public testing::WithParamInterface<SaveFault> {};

// A save that fails says so and changes nothing on disk: the last good record stays, and nothing
// is left beside it.
TEST_P(SaveFaults, ChangeNothingOnDisk) {
  const SaveFault& fault = GetParam();
  Logged g;
  rec.SAVE(*g);  // the last good record
  for (auto [x, y] : {std::pair{3, 3}, {4, 4}, {5, 5}}) g->PUT(x, y);
  if (fault.blocker) std::filesystem::create_directories(dir.file(fault.blocker));
  rec.FSAV = dir.file(fault.file);
  const auto before = tree(dir.path);
  g.log.take();
  {
    const DiskFull full(fault.room);
    rec.SAVE(*g);
  }
  EXPECT_EQ(g.log.take(), (Events{"GO - Save failed"}));
  EXPECT_EQ(tree(dir.path), before);
}

INSTANTIATE_TEST_SUITE_P(
    Record, SaveFaults,
    testing::Values(SaveFault{"NewFileBlocked", "tirvo.sav", "tirvo.sav.new/inside"},
                    SaveFault{"RecordIsADirectory", "taken.sav", "taken.sav/inside"},
                    SaveFault{"NoDirectory", "missing/tirvo.sav"},
                    SaveFault{"DiskFullAtOnce", "tirvo.sav", nullptr, 0},
                    SaveFault{"DiskFullHalfWay", "tirvo.sav", nullptr, 12}),  // a short write
    [](const auto& info) { return std::string(info.param.name); });

// Spellings that read like the file SAVE writes for: 9 lines, 3 moves, shown at step 2,
// black (3, 3), white passes, black (4, 5).
struct Spelling {
  const char* name;
  const char* text;
};

class Spellings : public RecordFile, public testing::WithParamInterface<Spelling> {};

TEST_P(Spellings, LoadLikeTheSavedFile) {
  spit(rec.FSAV, GetParam().text);
  Logged g(19);
  rec.LOAD(*g);
  EXPECT_EQ(g.log.events.back(), "refit");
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
  spit(rec.FSAV, "13");
  Logged g;
  g->PUT(4, 4);
  rec.LOAD(*g);
  EXPECT_EQ(g->BDSZ, 13);
  EXPECT_EQ(g->STEPEND, 0);
  EXPECT_EQ(g->SC[3], 169);
}

// Records that are refused: the game on the board stays exactly as it was.
struct Refused {
  const char* name;
  const char* text;  // nullptr: no file at all
};

class RefusedRecords : public RecordFile, public testing::WithParamInterface<Refused> {};

TEST_P(RefusedRecords, LeaveTheGameUntouched) {
  if (GetParam().text) spit(rec.FSAV, GetParam().text);
  Logged g(9);
  for (auto [x, y] : {std::pair{3, 3}, {4, 4}, {5, 5}}) g->PUT(x, y);
  g->UNDO();
  Logged before(9);
  *before.game = *g.game;
  g.log.take();
  rec.LOAD(*g);
  EXPECT_EQ(g.log.take(), (Events{"GO - Load failed"}));
  EXPECT_TRUE(sameLine(*g, *before));
  EXPECT_EQ(g->BDJ, before->BDJ);
  EXPECT_EQ(g->SC, before->SC);
  EXPECT_EQ(g->BDQ, before->BDQ);
  EXPECT_EQ(g->BD[3], before->BD[3]);  // the move that can be redone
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
        Refused{"OccupiedPoint", "9\r\n2 2\r\n3 3\r\n3 3\r\n"},
        Refused{"MoveAfterTheEnd", "9\r\n3 3\r\n10 10\r\n10 10\r\n4 4\r\n"},
        Refused{"PassAfterTheEnd", "9\r\n3 3\r\n10 10\r\n10 10\r\n10 10\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tirvo::record
