// The input table, driven by setting the current event as the event queue would.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <utility>

#include "deliver.h"
#include "display/events.h"
#include "tests/support/scratch.h"
#include "tirvo/shell/shell.h"

namespace tirvo::shell {
namespace {

using namespace display;

// Each test gets a fresh Shell with INIT's 19 lines and a game at step 1 of 2: the stone on 4,4
// stays and the move on 16,16 is taken back, so one undo reaches step 0 and one redo reaches step
// 2.
class Input : public ::testing::Test {
 protected:
  void SetUp() override {
    s = std::make_unique<Shell>();
    s->INIT();
    s->game.RESTART();
    // Two moves, one taken back: something to undo and something to redo.
    s->game.PUT(4, 4);
    s->game.PUT(16, 16);
    s->game.UNDO();
  }
  // Goes through deliver, which resets _MS, so no field of an earlier message leaks into this one.
  void send(uint32_t message, int32_t wparam, int32_t lparam = 0) {
    deliver(*s, message, wparam, lparam);
  }
  void press(uint32_t key) { send(WM_KEYDOWN, static_cast<int32_t>(key)); }
  rules::Game& game() { return s->game; }

  std::unique_ptr<Shell> s;
};

// Tests that loop over keys call SetUp again for each key; the new Shell replaces the old one in
// s, which frees it.
TEST_F(Input, KeysStepBackAndForward) {
  for (uint32_t key : {K_LEFT, K_BACK, K_DEL}) {
    SetUp();
    press(key);
    EXPECT_EQ(game().STEP, 0) << key;
    EXPECT_EQ(game().STEPEND, 2) << key;
  }
  for (uint32_t key : {K_RIGHT, K_INS}) {
    SetUp();
    press(key);
    EXPECT_EQ(game().STEP, 2) << key;
  }
}

TEST_F(Input, KeysPassRestartAndResize) {
  // A pass at step 1 overwrites the taken-back move, so STEPEND drops back to 2 instead of growing
  // to 3.
  for (uint32_t key : {K_F9, K_TAB}) {
    SetUp();
    press(key);
    EXPECT_EQ(game().STEP, 2) << key;
    EXPECT_EQ(game().STEPEND, 2) << key;
    EXPECT_EQ(game().STEPX[2], 20) << key << ": a pass replaces the move taken back";
  }
  for (uint32_t key : {K_F2, K_N, K_B}) {
    SetUp();
    press(key);
    EXPECT_EQ(game().STEP, 0) << key;
    EXPECT_EQ(game().STEPEND, 0) << key;
  }
  // Shrinking and growing both start a new empty game on 18 or 20 lines.
  for (uint32_t key : {K_F5, K_SUB, 189u}) {
    SetUp();
    press(key);
    EXPECT_EQ(game().BDSZ, 18) << key;
    EXPECT_EQ(game().STEPEND, 0) << key;
  }
  for (uint32_t key : {K_F6, K_ADD, 187u}) {
    SetUp();
    press(key);
    EXPECT_EQ(game().BDSZ, 20) << key;
  }
}

// SETSIZE restarts the game, and the PUT then gives step 1; a size key that did anything would
// clear that move, so STEP staying 1 shows the key was refused at 2 and at 26.
TEST_F(Input, SizeKeysStopAtTheSmallestAndLargestBoard) {
  struct Case {
    int32_t size;
    uint32_t key;
  };
  for (Case c : {Case{2, K_F5}, Case{2, K_SUB}, Case{26, K_F6}, Case{26, 187u}}) {
    game().SETSIZE(c.size);
    game().PUT(1, 1);
    press(c.key);
    EXPECT_EQ(game().BDSZ, c.size);
    EXPECT_EQ(game().STEP, 1) << "no new game";
  }
}

// Releases of mapped keys and presses of unmapped keys must leave the setup state as it was: step
// 1 of 2, 19 lines, sound off.
TEST_F(Input, ReleasesAndOtherKeysDoNothing) {
  for (uint32_t key : {K_LEFT, K_RIGHT, K_F2, K_F5, K_F9, K_M}) send(WM_KEYUP, key);
  press(K_A);
  press(K_F12);
  EXPECT_EQ(game().STEP, 1);
  EXPECT_EQ(game().STEPEND, 2);
  EXPECT_EQ(game().BDSZ, 19);
  EXPECT_FALSE(s->AUDIOB);
}

// The distance sits in the high word, so WPARAM's sign gives the direction: -120 * 65536 is
// negative and redoes, while 1200 * 65536 still undoes only one step.
TEST_F(Input, EachWheelMessageIsOneStepWhateverItsDistance) {
  send(WM_MOUSEWHEEL, -120 * 65536);  // towards the user
  EXPECT_EQ(game().STEP, 2);
  send(WM_MOUSEWHEEL, 120 * 65536);  // away
  EXPECT_EQ(game().STEP, 1);
  send(WM_MOUSEWHEEL, 1200 * 65536);
  EXPECT_EQ(game().STEP, 0);
  send(WM_MOUSEWHEEL, -1200 * 65536);
  EXPECT_EQ(game().STEP, 1);
}

TEST_F(Input, RightButtonUndoes) {
  send(WM_RBUTTONDOWN, 0);
  EXPECT_EQ(game().STEP, 0);
}

// The character message and a repeated key-down both carry K_SPACE in WPARAM; only the key-up
// clears SHOWQ.
TEST_F(Input, SpaceHoldsTheRegionOverlay) {
  send(WM_KEYDOWN, K_SPACE);
  EXPECT_TRUE(s->SHOWQ);
  send(WM_CHAR, K_SPACE);  // the character event of the same press changes nothing
  EXPECT_TRUE(s->SHOWQ);
  send(WM_KEYDOWN, K_SPACE);  // auto-repeat
  EXPECT_TRUE(s->SHOWQ);
  send(WM_KEYUP, K_SPACE);
  EXPECT_FALSE(s->SHOWQ);
}

TEST_F(Input, MSwitchesTheSound) {
  press(K_M);
  EXPECT_TRUE(s->AUDIOB);
  press(K_M);
  EXPECT_FALSE(s->AUDIOB);
}

TEST_F(Input, VStepsThroughTheMoveNumbersAndGSwitchesTheGhost) {
  using view::Numbers;
  EXPECT_EQ(s->view.numbers, Numbers::All);
  for (Numbers want : {Numbers::Last10, Numbers::None, Numbers::All, Numbers::Last10}) {
    press(K_V);
    EXPECT_EQ(s->view.numbers, want);
  }
  EXPECT_FALSE(s->view.ghost);
  press(K_G);
  EXPECT_TRUE(s->view.ghost);
  send(WM_KEYUP, K_G);
  EXPECT_TRUE(s->view.ghost);
  press(K_G);
  EXPECT_FALSE(s->view.ghost);
  EXPECT_EQ(game().STEP, 1);
  EXPECT_EQ(game().STEPEND, 2);
}

// A pointer message carries the client position, x in the low word and y in the high word,
// each signed; it moves the ghost and nothing else.
TEST_F(Input, PointerMovesOnlyMoveTheGhost) {
  // Packs y into the high 16 bits and x into the low 16 bits, the reverse of pointerMoved's split:
  // -3 gives the low word 0xFFFD, which the cast through int16_t turns back into -3.
  const auto at = [](int32_t x, int32_t y) {
    return static_cast<int32_t>((static_cast<uint32_t>(y) << 16) |
                                (static_cast<uint32_t>(x) & 0xFFFFu));
  };
  // The values cover zero, negative positions and both ends of the signed 16-bit range.
  const std::pair<int32_t, int32_t> moves[] = {
      {100, 130}, {0, 0}, {-3, -7}, {599, 32767}, {-32768, 5}};
  for (const auto& [x, y] : moves) {
    // WPARAM 1 means the left button is held during the move; it must not count as a click, so
    // STEP and STEPEND stay at 1 and 2.
    send(WM_MOUSEMOVE, 1, at(x, y));  // the left button held
    EXPECT_EQ(s->view.pointerX, x);
    EXPECT_EQ(s->view.pointerY, y);
  }
  EXPECT_EQ(game().STEP, 1);
  EXPECT_EQ(game().STEPEND, 2);
  EXPECT_FALSE(s->SHOWQ);
  EXPECT_EQ(s->view.numbers, view::Numbers::All);
}

TEST_F(Input, JRenewsTheRepetitionMarks) {
  // No repetition exists on this board, so CHECKJ must clear the mark rather than leave it.
  game().BDJ[10][10] = true;  // a stale mark
  press(K_J);
  EXPECT_FALSE(game().BDJ[10][10]);
}

// With SZ 0, click returns before it works out a cell, so no move and no pass is made.
TEST_F(Input, AClickWithoutAUsableBoardDoesNothing) {
  s->view.SZ = 0;
  send(WM_LBUTTONDOWN, 0);
  EXPECT_EQ(game().STEP, 1);
  EXPECT_EQ(game().STEPEND, 2);
}

// enter makes the scratch folder the working folder, so tirvo.sav is written there.
TEST_F(Input, SaveAndLoadKeysUseTheRecordFile) {
  support::ScratchDir dir("input");
  dir.enter();
  press(K_F4);
  ASSERT_TRUE(std::filesystem::exists("tirvo.sav"));
  press(K_F2);
  press(K_S);  // a new game saved over it, then loaded back by L
  press(K_L);
  EXPECT_EQ(game().STEPEND, 0);
  // The working folder stays the scratch folder, so the new Shell's record file is the same
  // tirvo.sav.
  SetUp();
  press(K_S);
  press(K_F2);
  for (uint32_t key : {K_F3, K_O}) {
    press(key);
    EXPECT_EQ(game().STEP, 1) << key;
    EXPECT_EQ(game().STEPEND, 2) << key;
    // The stone on 4,4 comes back with the load, not just the step counts.
    EXPECT_EQ(game().BD[1][4][4], 1) << key;
  }
}

}  // namespace
}  // namespace tirvo::shell
