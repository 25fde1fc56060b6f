// libFuzzer target: arbitrary bytes as "tirvo.sgf", imported into a game in the middle of play.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "fuzz/sgf_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static tirvo::check::SgfCheck check;
  const std::string fault = check({reinterpret_cast<const char*>(data), size});
  if (!fault.empty()) {
    std::fprintf(stderr, "sgf check: %s\n", fault.c_str());
    std::abort();
  }
  return 0;
}
