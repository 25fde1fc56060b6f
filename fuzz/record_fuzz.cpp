// libFuzzer target: arbitrary bytes as the record file, loaded into a game in the middle of play.
#include "fuzz/file_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static tirvo::check::FileCheck check(tirvo::record::recordFile());
  return tirvo::check::fuzzOne(check, data, size);
}
