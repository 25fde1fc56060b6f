// The fuzzers' corpora, each file loaded into a game in the middle of play by its fuzzer's own
// check: loaded or imported as read, or refused with the game untouched.
#include <gtest/gtest.h>

#include <filesystem>

#include "fuzz/file_check.h"
#include "tests/support/scratch.h"

namespace tirvo::record {
namespace {

// Runs every file of the directory through the check; how many there were.
template <typename Check>
int replay(const char* directory, Check& check) {
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(directory)) {
    EXPECT_EQ(check(support::readFile(entry.path())), "") << entry.path();
    files += 1;
  }
  return files;
}

TEST(Corpus, EveryRecordLoadsAsReadOrIsRefused) {
  check::FileCheck check(recordFile());
  EXPECT_GE(replay(TIRVO_RECORD_CORPUS, check), 20);
}

TEST(Corpus, EverySgfImportsAsReadOrIsRefused) {
  check::FileCheck check(sgfFile());
  EXPECT_GE(replay(TIRVO_SGF_CORPUS, check), 5);
}

}  // namespace
}  // namespace tirvo::record
