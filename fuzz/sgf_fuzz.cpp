// libFuzzer target: arbitrary bytes as "tirvo.sgf", imported into a game in the middle of play.
#include "fuzz/file_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static tirvo::check::FileCheck check(tirvo::record::sgfFile());
  return tirvo::check::fuzzOne(check, data, size);
}
