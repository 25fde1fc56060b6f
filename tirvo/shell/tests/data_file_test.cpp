// Where a data file named without a folder is found: the working folder, then the data folder
// beside the program, then the absolute data folder; else the name as it was.
#include "tirvo/shell/data_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/scratch.h"

namespace tirvo::shell {
namespace {

namespace fs = std::filesystem;

// A scratch working folder, a data folder beside this test program and an absolute one.
class DataFile : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(root_ / "work");
    fs::create_directories(root_ / "absolute");
    beside_ =
        fs::read_symlink("/proc/self/exe").parent_path() / ("data-" + root_.filename().string());
    fs::create_directories(beside_);
    back_ = fs::current_path();
    fs::current_path(root_ / "work");
  }
  void TearDown() override {
    fs::current_path(back_);
    fs::remove_all(beside_);
  }
  static void touch(const fs::path& path) { support::writeFile(path, "x"); }
  std::string find(const std::string& name) {
    return dataFile(name, beside_.filename().string(), (root_ / "absolute").string());
  }

  support::ScratchDir scratch_{"data"};
  const fs::path root_ = scratch_.path();
  fs::path beside_, back_;
};

TEST_F(DataFile, LooksInTheWorkingFolderThenBesideTheProgramThenTheAbsoluteFolder) {
  EXPECT_EQ(find("tirvo.wav"), "tirvo.wav") << "found nowhere: the name unchanged";
  touch(root_ / "absolute" / "tirvo.wav");
  EXPECT_EQ(find("tirvo.wav"), (root_ / "absolute" / "tirvo.wav").string());
  touch(beside_ / "tirvo.wav");
  EXPECT_EQ(find("tirvo.wav"), (beside_ / "tirvo.wav").string());
  touch("tirvo.wav");
  EXPECT_EQ(find("tirvo.wav"), "tirvo.wav") << "the working folder comes first";
}

TEST_F(DataFile, NamesWithAFolderAndFoldersAreNotLookedUp) {
  touch(root_ / "absolute" / "tirvo.wav");
  fs::create_directories(root_ / "absolute" / "sub");
  EXPECT_EQ(find("./tirvo.wav"), "./tirvo.wav");
  EXPECT_EQ(find("sub/tirvo.wav"), "sub/tirvo.wav");
  EXPECT_EQ(find("sub"), "sub") << "a folder is no data file";
  EXPECT_EQ(find(""), "");
  EXPECT_EQ(dataFile("tirvo.wav", "", ""), "tirvo.wav");
}

}  // namespace
}  // namespace tirvo::shell
