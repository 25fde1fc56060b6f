// The real program in a virtual X server, played with real pointer clicks and key presses.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <utility>

#include "x_session.h"

namespace e2e {
namespace {

using namespace std::chrono_literals;

// Centre of board point (x, y) in the start-up window: cells of 30 pixels.
int centre(int cell) { return (cell - 1) * 30 + 14; }

class Game : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(x.start(TIRVO_BIN, TIRVO_DATA)) << "no window appeared"; }
  void expectTitle(const std::string& want) { EXPECT_EQ(x.waitTitle(want), want); }

  XSession x;
};

TEST_F(Game, PlaysMovesPassesAndTheEndWithMouseAndKeys) {
  x.click(centre(4), centre(4));
  expectTitle("GO(1) - D16 <361:0(0)>");
  Shot s = x.shot();
  ASSERT_EQ(s.width, 600);
  ASSERT_EQ(s.height, 600);
  EXPECT_EQ(s.at(centre(4) - 12, centre(4)), kBlack) << "black stone on D16";
  EXPECT_EQ(s.at(centre(6) - 6, centre(6) - 6), kBoard) << "empty board beside it";

  // A click on the occupied point makes no step: the undo that follows goes back to step 0.
  x.click(centre(4), centre(4));
  x.click(centre(4), centre(4), 3);
  expectTitle("GO(0) - Undo D16 <0:0(361)>");
  x.key("Right");
  expectTitle("GO(1) - Redo D16 <361:0(0)>");

  x.key("F9");
  expectTitle("GO(2) - Pass <361:0(0)>");
  s = x.shot();
  EXPECT_EQ(s.at(centre(20) - 10, centre(20)), kBlack) << "pass indicator: black to move";
  EXPECT_EQ(s.at(centre(20), centre(20)), kRed) << "a pass now would end the game";
  EXPECT_EQ(s.at(centre(6) - 1, centre(6) - 1), kBoard) << "no region dots while playing";

  x.click(585, 300);  // the label strip right of the board passes
  expectTitle("GO(3) - Pass <361:0(0)>");
  s = x.shot();
  EXPECT_EQ(s.at(centre(6) - 1, centre(6) - 1), kBlack) << "region dots once the game ended";
  EXPECT_EQ(s.at(centre(20) - 10, centre(20)), kBoard) << "no pass indicator after the end";

  // After the end a pass makes no step: the undo shows step 2.
  x.key("F9");
  x.click(10, 10, 3);
  expectTitle("GO(2) - Undo Pass <361:0(0)>");
}

TEST_F(Game, ChangesTheBoardSizeWithFunctionAndPlusMinusKeys) {
  x.key("F5");
  expectTitle("GO - Size 18");
  x.key("F6");
  expectTitle("GO - Size 19");
  x.key("KP_Subtract");
  expectTitle("GO - Size 18");
  x.key("minus");
  expectTitle("GO - Size 17");
  x.key("equal");
  expectTitle("GO - Size 18");
  x.key("KP_Add");
  expectTitle("GO - Size 19");
}

TEST_F(Game, SavesLoadsSwitchesSoundAndQuits) {
  x.click(centre(4), centre(4));
  expectTitle("GO(1) - D16 <361:0(0)>");
  x.click(centre(16), centre(16));
  expectTitle("GO(2) - P4 <1:1(359)>");
  x.key("Tab");
  expectTitle("GO(3) - Pass <1:1(359)>");
  x.key("Left");
  expectTitle("GO(2) - Undo Pass <1:1(359)>");
  x.key("F4");
  expectTitle("GO - Save");
  const std::string record = "19\r\n3 2\r\n4 4\r\n16 16\r\n20 20\r\n";
  EXPECT_EQ(readFile(x.dir() + "/tirvo.sav"), record);

  x.key("F2");
  expectTitle("GO - New");
  x.key("F3");
  expectTitle("GO - Load");
  x.key("Right");  // loaded at step 2 with the pass still to redo
  expectTitle("GO(3) - Redo Pass <1:1(359)>");

  EXPECT_FALSE(heardSound(x.audioFile())) << "the sound is off at start";
  x.key("m");
  expectTitle("GO - Audio ON");
  x.key("F2");
  expectTitle("GO - New");
  std::this_thread::sleep_for(400ms);  // the disk audio device writes in real time
  EXPECT_TRUE(heardSound(x.audioFile())) << "a new game plays the move sound";

  x.key("Escape");
  EXPECT_EQ(x.waitExit(5), 0);
  EXPECT_EQ(readFile(x.dir() + "/tirvo.sav"), record) << "quitting saves nothing";
}

// Half of each channel of a colour mixed with half of the board's (alpha 128).
bool halfOver(uint32_t got, uint32_t stone) { return support::halfOver(got, stone, kBoard); }

TEST_F(Game, GhostFollowsThePointerAndNumbersChangeWithV) {
  x.click(centre(4), centre(4));
  expectTitle("GO(1) - D16 <361:0(0)>");
  x.key("g");
  expectTitle("GO - Ghost ON");
  x.movePointer(centre(6) + 5, centre(6) - 3);
  // White to move. Beside the grid lines: half of white over half of the board.
  const int gx = centre(6) + 4, gy = centre(6) + 4;
  Shot s = x.shot();
  EXPECT_TRUE(halfOver(s.at(gx, gy), kWhite)) << std::hex << s.at(gx, gy);

  // Over the stone and in the label strip: no ghost anywhere.
  for (const auto& [px, py] : {std::pair{centre(4), centre(4)}, {585, 300}}) {
    x.movePointer(px, py);
    s = x.shot();
    EXPECT_EQ(s.at(gx, gy), kBoard) << px << ", " << py;
    EXPECT_EQ(s.at(centre(4) + 8, centre(4)), kBlack) << px << ", " << py;
  }
  x.movePointer(centre(6) - 10, centre(6) + 10);
  EXPECT_TRUE(halfOver(x.shot().at(gx, gy), kWhite)) << "back on the point";
  x.movePointer(700, 300);  // straight out of the window
  EXPECT_EQ(x.shot().at(gx, gy), kBoard) << "the pointer left the window";

  // A click places the stone: no ghost on it while the pointer stays.
  x.click(centre(6), centre(6));
  expectTitle("GO(2) - F14 <1:1(359)>");
  s = x.shot();
  EXPECT_EQ(s.at(centre(6) - 8, centre(6)), kWhite) << "the white stone, not its ghost";
  x.key("g");
  expectTitle("GO - Ghost OFF");
  x.movePointer(centre(8), centre(8));
  EXPECT_EQ(x.shot().at(centre(8) + 4, centre(8) + 4), kBoard);

  // V: the last 10, none (a red ring on the last stone), all again.
  x.key("v");
  expectTitle("GO - Numbers last 10");
  x.key("v");
  expectTitle("GO - Numbers none");
  s = x.shot();
  EXPECT_EQ(s.at(centre(6) - 5, centre(6)), kRed) << "the ring on the last stone";
  EXPECT_EQ(s.at(centre(6), centre(6)), kWhite) << "no number inside it";
  x.key("v");
  expectTitle("GO - Numbers all");
}

TEST_F(Game, KeypadWithNumLockOffStepsAndAltKeysAreNotGameKeys) {
  x.click(centre(4), centre(4));
  expectTitle("GO(1) - D16 <361:0(0)>");
  x.key("KP_Left");
  expectTitle("GO(0) - Undo D16 <0:0(361)>");
  x.key("KP_Insert");
  expectTitle("GO(1) - Redo D16 <361:0(0)>");
  x.key("KP_Delete");
  expectTitle("GO(0) - Undo D16 <0:0(361)>");
  x.key("KP_Right");
  expectTitle("GO(1) - Redo D16 <361:0(0)>");
  x.key("alt+n");  // the desktop's key, not N: no new game
  x.key("alt+F4");
  x.key("F10");
  x.key("F9");
  expectTitle("GO(2) - Pass <361:0(0)>");
}

// With a window manager, as on a desktop: the help box takes the keyboard.
class GameOnADesktop : public Game {
 protected:
  void SetUp() override {
    x.startWindowManager("evilwm");
    Game::SetUp();
  }
};

TEST_F(GameOnADesktop, TheHelpBoxIsModal) {
  const std::string box = "Please check tirvo_key.txt and tirvo_rule.txt.";
  x.click(centre(4), centre(4));
  expectTitle("GO(1) - D16 <361:0(0)>");
  x.key("F1");
  expectTitle("GO - Help");
  ASSERT_TRUE(x.waitWindow(box)) << "the help box did not open";
  // At the board, beside the box: a stone, two passes that would end the game, an undo by the
  // button and by the wheel, a new game by key; and a smaller window.
  x.click(centre(2), centre(2));
  x.click(585, 300);
  x.click(585, 300);
  x.click(centre(19), centre(19), 3);
  x.click(centre(19), centre(19), 4);
  x.key("n");
  x.resize(400, 400);
  x.run("xdotool key Escape");  // typed, as a user does: it goes to the box
  ASSERT_TRUE(x.waitWindow(box, false)) << "Esc did not close the help box";
  EXPECT_EQ(x.waitExit(1), -1) << "Esc closed the box, not the game";
  EXPECT_EQ(x.title(), "GO - Help");
  // The next frame fits the new size: cells of 20 pixels, column 1's grid line at x 9 or 10.
  // Once it shows, the program is back in its loop; a click made while the box was still
  // closing would be dropped with the rest of the input queued meanwhile.
  bool fitted = false;
  for (int tries = 0; tries < 100 && !fitted; ++tries) {
    const Shot f = x.shot();
    fitted = f.width == 400 && (f.at(9, 200) == kBlack || f.at(10, 200) == kBlack);
    if (!fitted) std::this_thread::sleep_for(50ms);
  }
  ASSERT_TRUE(fitted) << "no frame fitted to 400 x 400 after the box closed";
  x.click(90, 90);
  expectTitle("GO(2) - E15 <1:1(359)>");
  Shot s = x.shot();
  ASSERT_EQ(s.width, 400);
  EXPECT_EQ(s.at(90 - 6, 90), 0xFFFFFFu) << "white stone on E15";
  EXPECT_EQ(s.at(70 - 6, 70), kBlack) << "black stone on D16";
}

TEST_F(Game, ScoresAFinishedGameWithRKAndClicks) {
  for (int size = 18; size >= 5; --size) x.key("F5");
  expectTitle("GO - Size 5");
  // Cells of 100 pixels: black walls off column 2, white column 4, a black stone on (5, 3).
  auto at = [](int cell) { return (cell - 1) * 100 + 49; };
  for (int y = 1; y <= 5; ++y) {
    x.click(at(2), at(y));
    x.click(at(4), at(y));
  }
  x.click(at(5), at(3));
  x.key("F9");
  x.key("F9");
  expectTitle("GO(13) - Pass <11:5(9)>");
  x.key("r");
  expectTitle("GO(13) - White wins by 7.5 <10:10(5)> komi 7.5");
  // The guess called the lone stone dead: half transparent, with white's dot.
  Shot s = x.shot();
  EXPECT_TRUE(halfOver(s.at(at(5) - 38, at(3) + 10), kBlack))
      << std::hex << s.at(at(5) - 38, at(3) + 10);
  EXPECT_EQ(s.at(at(5), at(3)), 0xFFFFFFu) << "white's region dot";
  EXPECT_EQ(s.at(at(5) - 38, at(1) + 10), kBoard) << "empty, no stone";
  x.click(at(5), at(3));
  expectTitle("GO(13) - White wins by 1.5 <11:5(9)> komi 7.5");
  s = x.shot();
  EXPECT_EQ(s.at(at(5) - 38, at(3) + 10), kBlack) << "alive again";
  x.key("k");
  expectTitle("GO(13) - White wins by 0.5 <11:5(9)> komi 6.5");
  x.click(at(3), at(3));  // an empty point after the end: nothing
  x.key("Left");
  expectTitle("GO(12) - Undo Pass <11:5(9)>");
  x.key("k");
  expectTitle("GO - Komi 5.5");
}

TEST_F(Game, CloseButtonEndsTheProgram) {
  x.closeButton();
  EXPECT_EQ(x.waitExit(5), 0);
}

}  // namespace
}  // namespace e2e
