// Move notation and the window titles, raised by the real engine.
#include "tirvo/view/titles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/recorder.h"

namespace tirvo::view {
namespace {

using rules::Middle;
using rules::Title;

using Titled = support::Recorded;

// XY2STR reads only STEPX/STEPY of the given step, so the cases write step 1 directly without
// playing a move. Columns take their letter in order with none skipped, and rows count from the
// bottom of the 19 lines: (4, 4) gives D and 19 - 4 + 1 = 16, and (16, 16) gives P4. A point
// beyond the board, (20, 20), reads as a pass.
TEST(Titles, NotationOnNineteenLines) {
  Titled t;
  struct {
    int32_t x, y;
    const char* text;
  } cases[] = {{4, 4, "D16"}, {16, 16, "P4"}, {1, 19, "A1"}, {9, 1, "I19"}, {20, 20, "Pass"}};
  for (const auto& c : cases) {
    t.game->STEPX[1] = c.x;
    t.game->STEPY[1] = c.y;
    EXPECT_EQ(XY2STR(*t.game, 1), c.text);
  }
  // Step 1000 still converts, while 0 and 1001 give "", which pins both ends of the step range
  // that XY2STR accepts.
  t.game->STEPX[1000] = 1;
  t.game->STEPY[1000] = 1;
  EXPECT_EQ(XY2STR(*t.game, 1000), "A19");
  EXPECT_EQ(XY2STR(*t.game, 0), "");
  EXPECT_EQ(XY2STR(*t.game, 1001), "");
}

// On a 26-line board column 26 is Z and row 26 - 26 + 1 = 1. After black's stone the whole 26 x 26
// = 676 points count as black's area. After white's stone each side holds one point and 676 - 2 =
// 674 belong to neither.
TEST(Titles, CornersOfTheLargestBoard) {
  Titled t(26);
  t.game->PUT(26, 26);
  EXPECT_EQ(t.log.lastTitle(), "GO(1) - Z1 <676:0(0)>");
  t.game->PUT(1, 1);
  EXPECT_EQ(t.log.lastTitle(), "GO(2) - A26 <1:1(674)>");
}

// The step number and the area in each title are those after the action, while the named move is
// the one undone or redone. After undoing D16 the title shows GO(0) with the empty board's
// 0:0(361).
TEST(Titles, MoveUndoRedoAndPass) {
  Titled t;
  t.game->PUT(4, 4);
  EXPECT_EQ(t.log.lastTitle(), "GO(1) - D16 <361:0(0)>");
  t.game->UNDO();
  EXPECT_EQ(t.log.lastTitle(), "GO(0) - Undo D16 <0:0(361)>");
  t.game->REDO();
  EXPECT_EQ(t.log.lastTitle(), "GO(1) - Redo D16 <361:0(0)>");
  t.game->PASS();
  EXPECT_EQ(t.log.lastTitle(), "GO(2) - Pass <361:0(0)>");
  t.game->UNDO();
  EXPECT_EQ(t.log.lastTitle(), "GO(1) - Undo Pass <361:0(0)>");
  t.game->REDO();
  EXPECT_EQ(t.log.lastTitle(), "GO(2) - Redo Pass <361:0(0)>");
  // The pass that ends the game titles itself; after it nothing changes the title.
  t.game->PASS();
  EXPECT_EQ(t.log.lastTitle(), "GO(3) - Pass <361:0(0)>");
  // After the game-ending pass, a further PUT and PASS add no titles at all.
  const size_t n = t.log.titles().size();
  t.game->PUT(10, 10);
  t.game->PASS();
  EXPECT_EQ(t.log.titles().size(), n);
}

// Titled(9) makes BDSZ 9, and the Size title reads that value.
TEST(Titles, FixedTitles) {
  Titled t(9);
  const std::pair<Title, const char*> engine[] = {{Title::New, "GO - New"},
                                                  {Title::Size, "GO - Size 9"},
                                                  {Title::HistoryFull, "GO - History full"}};
  for (const auto& [title, text] : engine) EXPECT_EQ(fixedTitle(*t.game, title), text);
  const std::pair<Notice, const char*> program[] = {
      {Notice::MadeBy, "GO - Made by mevdor"},
      {Notice::Load, "GO - Load"},
      {Notice::Save, "GO - Save"},
      {Notice::Help, "GO - Help"},
      {Notice::AudioOn, "GO - Audio ON"},
      {Notice::AudioOff, "GO - Audio OFF"},
      {Notice::LoadFailed, "GO - Load failed"},
      {Notice::SaveFailed, "GO - Save failed"},
      {Notice::SgfExport, "GO - Export SGF"},
      {Notice::SgfExportFailed, "GO - Export SGF failed"},
      {Notice::SgfImport, "GO - Import SGF"},
      {Notice::SgfImportFailed, "GO - Import SGF failed"},
      {Notice::NumbersAll, "GO - Numbers all"},
      {Notice::NumbersLast10, "GO - Numbers last 10"},
      {Notice::NumbersNone, "GO - Numbers none"},
      {Notice::GhostOn, "GO - Ghost ON"},
      {Notice::GhostOff, "GO - Ghost OFF"}};
  for (const auto& [notice, text] : program) EXPECT_EQ(fixedTitle(notice), text);
  // SETSIZE raises New before Size, and the log holds exactly these two titles.
  t.game->SETSIZE(13);
  EXPECT_EQ(t.log.titles(), (std::vector<std::string>{"GO - New", "GO - Size 13"}));
}

}  // namespace
}  // namespace tirvo::view
