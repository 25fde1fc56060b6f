// The installed game: installed into a scratch prefix and started from an empty folder, as from
// a shell, and through the menu's launcher, in a virtual X server.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>

#include "x_session.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// One install of the build into a scratch prefix for all tests of this file.
class Installed : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    scratch_ = std::make_unique<support::ScratchDir>("prefix");
    prefix_ = scratch_->str();
    const std::string command = std::string("'") + CMAKE_COMMAND + "' --install '" + BUILD_DIR +
                                "' --prefix '" + prefix_ + "' >/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
  }
  static void TearDownTestSuite() { scratch_.reset(); }

  // M, then F2: the new game plays the move sound; F4 saves in the working folder `folder`.
  void playsTheSoundAndSavesIn(const std::string& folder) {
    x.key("m");
    EXPECT_EQ(x.waitTitle("GO - Audio ON"), "GO - Audio ON");
    x.key("F2");
    EXPECT_EQ(x.waitTitle("GO - New"), "GO - New");
    std::this_thread::sleep_for(400ms);  // the disk audio device writes in real time
    EXPECT_TRUE(heardSound(x.audioFile())) << "the move sound comes from the data folder";
    x.key("F4");
    EXPECT_EQ(x.waitTitle("GO - Save"), "GO - Save");
    EXPECT_EQ(readFile(folder + "/tirvo.sav"), "19\r\n0 0\r\n");
    EXPECT_FALSE(fs::exists(prefix_ + "/share/tirvo/tirvo.sav"))
        << "nothing written beside the data";
  }

  static inline std::unique_ptr<support::ScratchDir> scratch_;
  static inline std::string prefix_;
  XSession x;
};

TEST_F(Installed, StartsFromAnEmptyFolderWithItsSound) {
  ASSERT_TRUE(fs::is_empty(x.dir()));
  ASSERT_TRUE(x.start(prefix_ + "/bin/tirvo", "")) << "no window appeared";
  playsTheSoundAndSavesIn(x.dir());
}

TEST_F(Installed, TheMenuLauncherRunsInTheDataHomeMadeOnFirstStart) {
  const std::string home = x.dir() + "/data-home";
  ASSERT_TRUE(x.start(prefix_ + "/libexec/tirvo/tirvo-menu", "", {"XDG_DATA_HOME=" + home}))
      << "no window appeared";
  ASSERT_TRUE(fs::is_directory(home + "/tirvo"));
  playsTheSoundAndSavesIn(home + "/tirvo");
  EXPECT_FALSE(fs::exists(x.dir() + "/tirvo.sav"));
}

}  // namespace
}  // namespace e2e
