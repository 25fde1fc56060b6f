// F7 and F8: the game written to and read back from "tirvo.sgf" in the current directory.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "display/events.h"
#include "tirvo/shell/shell.h"

namespace tirvo::shell {
namespace {

using namespace display;

class SgfKeys : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(mkdtemp(dir), nullptr);
    back = std::filesystem::current_path();
    std::filesystem::current_path(dir);
    s = std::make_unique<Shell>();
    s->INIT();
    s->game.RESTART();
  }
  void TearDown() override {
    std::filesystem::current_path(back);
    std::filesystem::remove_all(dir);
  }
  void press(uint32_t key) {
    _MS = MSG{};
    _MS.MESSAGE = WM_KEYDOWN;
    _MS.WPARAM = static_cast<int32_t>(key);
    s->INPUT();
  }

  char dir[32] = "/tmp/tirvo-sgf-keys-XXXXXX";
  std::filesystem::path back;
  std::unique_ptr<Shell> s;
};

TEST_F(SgfKeys, F7WritesTheGameAndF8ReadsItBack) {
  s->game.PUT(4, 4);
  s->game.PASS();
  s->game.UNDO();
  press(K_F7);
  std::ifstream in("tirvo.sgf", std::ios::binary);
  ASSERT_TRUE(in);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}),
            "(;GM[1]FF[4]CA[UTF-8]AP[tirvo]SZ[19]TV[1]\n;B[dd]\n;W[]\n)\n");
  EXPECT_FALSE(std::filesystem::exists("tirvo.sav"));  // the record file is another door

  press(K_F2);
  press(K_F8);
  EXPECT_EQ(s->game.STEP, 1);
  EXPECT_EQ(s->game.STEPEND, 2);
  EXPECT_EQ(s->game.BD[1][4][4], 1);
  EXPECT_EQ(s->game.STEPX[2], 20);
}

TEST_F(SgfKeys, F8WithoutAFileLeavesTheGame) {
  s->game.PUT(4, 4);
  press(K_F8);
  EXPECT_EQ(s->game.STEP, 1);
  EXPECT_EQ(s->game.STEPEND, 1);
}

}  // namespace
}  // namespace tirvo::shell
