// F7 and F8: the game written to and read back from "tirvo.sgf" in the current directory; the
// titles of every file key, read back from a real (offscreen) window.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "deliver.h"
#include "display/colors.h"
#include "display/events.h"
#include "display/window.h"
#include "tests/support/scratch.h"
#include "tirvo/shell/shell.h"

namespace tirvo::shell {
namespace {

using namespace display;

class SgfKeys : public ::testing::Test {
 protected:
  void SetUp() override {
    dir.enter();
    s = std::make_unique<Shell>();
    s->INIT();
    CREATEWIN(600, 600, BLACK, WHITE);
    s->game.RESTART();
  }
  void TearDown() override { CLOSEWIN(); }
  void press(uint32_t key) { deliver(*s, WM_KEYDOWN, static_cast<int32_t>(key)); }
  std::string title() const { return SDL_GetWindowTitle(SDL_GetWindowFromID(_HW)); }

  support::ScratchDir dir{"sgf-keys"};
  std::unique_ptr<Shell> s;
};

TEST_F(SgfKeys, F7WritesTheGameAndF8ReadsItBack) {
  s->game.PUT(4, 4);
  s->game.PASS();
  s->game.UNDO();
  press(K_F7);
  ASSERT_TRUE(std::filesystem::exists("tirvo.sgf"));
  EXPECT_EQ(support::readFile("tirvo.sgf"),
            "(;GM[1]FF[4]CA[UTF-8]AP[tirvo]SZ[19]TV[1]KM[7.5]RU[NZ]\n;B[dd]\n;W[]\n)\n");
  EXPECT_FALSE(std::filesystem::exists("tirvo.sav"));  // the record file is another door

  press(K_F2);
  press(K_F8);
  EXPECT_EQ(s->game.STEP, 1);
  EXPECT_EQ(s->game.STEPEND, 2);
  EXPECT_EQ(s->game.BD[1][4][4], 1);
  EXPECT_EQ(s->game.STEPX[2], 20);
}

TEST_F(SgfKeys, TheKomiAndAResultGoOutAndTheKomiComesBack) {
  s->game.SETSIZE(2);
  s->game.PUT(1, 1);
  s->game.PASS();
  s->game.PASS();
  press(K_K);  // 6.5
  press(K_R);  // black's lone stone lives: black 4, white 6.5
  press(K_F7);
  const std::string text = support::readFile("tirvo.sgf");
  EXPECT_NE(text.find("KM[6.5]RU[NZ]RE[W+2.5]\n"), std::string::npos) << text;
  press(K_K);  // 5.5
  press(K_K);  // 0.5
  press(K_F8);
  EXPECT_EQ(s->scoring.komi(), 13);
  EXPECT_FALSE(s->scoring.active()) << "an import ends scoring";
  press(K_K);
  EXPECT_EQ(s->scoring.komi(), 11) << "the cycle goes on from the imported komi";
}

TEST_F(SgfKeys, F8WithoutAFileLeavesTheGame) {
  s->game.PUT(4, 4);
  press(K_F8);
  EXPECT_EQ(s->game.STEP, 1);
  EXPECT_EQ(s->game.STEPEND, 1);
}

// Each file key's last title says how it went: after a load's replay titles, its own.
TEST_F(SgfKeys, EveryFileKeySaysHowItWent) {
  s->game.PUT(4, 4);
  struct Case {
    uint32_t key;
    const char* blocked;  // a folder made first where the new file would go
    const char* title;
  };
  for (const Case& c :
       {Case{K_F3, nullptr, "GO - Load failed"},  // no file yet
        Case{K_F8, nullptr, "GO - Import SGF failed"}, Case{K_F4, nullptr, "GO - Save"},
        Case{K_F3, nullptr, "GO - Load"}, Case{K_F7, nullptr, "GO - Export SGF"},
        Case{K_F8, nullptr, "GO - Import SGF"},
        Case{K_F4, "tirvo.sav.new/inside", "GO - Save failed"},
        Case{K_F7, "tirvo.sgf.new/inside", "GO - Export SGF failed"}}) {
    if (c.blocked) std::filesystem::create_directories(c.blocked);
    press(c.key);
    EXPECT_EQ(title(), c.title) << c.key;
  }
  EXPECT_EQ(s->game.STEP, 1) << "the game as saved";
}

}  // namespace
}  // namespace tirvo::shell
