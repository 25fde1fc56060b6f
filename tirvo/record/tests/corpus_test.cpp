// The fuzzer's corpus of record files, each loaded into a game in the middle of play by the
// fuzzer's own check: loaded as read, or refused with the game untouched.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "fuzz/record_check.h"

namespace tirvo::record {
namespace {

TEST(Corpus, EveryRecordLoadsAsReadOrIsRefused) {
  check::RecordCheck check;
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(TIRVO_RECORD_CORPUS)) {
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(in), {});
    EXPECT_EQ(check(bytes), "") << entry.path();
    files += 1;
  }
  EXPECT_GE(files, 20);
}

}  // namespace
}  // namespace tirvo::record
