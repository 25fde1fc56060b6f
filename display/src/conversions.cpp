#include "display/conversions.h"

#include <cstring>

namespace display {

std::string I2S(int32_t I) { return std::to_string(I); }

std::string I2S(uint32_t I) { return std::to_string(I); }

uint32_t S2I(const std::string& S) {
  // Every byte counts as a digit worth its code minus 48; the running value is kept in 64
  // bits and held to the unsigned 32-bit range, so no text can wrap it.
  int64_t value = 0;
  for (unsigned char c : S) {
    value = value * 10 + (static_cast<int64_t>(c) - 48);
    if (value < 0) value = 0;
    if (value > 4294967295LL) value = 4294967295LL;
  }
  return static_cast<uint32_t>(value);
}

const char* AS2PC(const std::string& S) { return S.c_str(); }

std::string PC2AS(const char* PC) { return PC ? std::string(PC, std::strlen(PC)) : std::string(); }

}  // namespace display
