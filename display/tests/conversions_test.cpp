/*
 * Tests the number and string conversions: I2S writes decimals, S2I reads them back character by
 * character, and AS2PC and PC2AS move between std::string and C strings.
 */
#include "display/conversions.h"

#include <gtest/gtest.h>

#include <climits>

namespace display {
namespace {

TEST(Conversions, I2SWritesShortestDecimal) {
  EXPECT_EQ(I2S(int32_t{-1}), "-1");
  EXPECT_EQ(I2S(int32_t{0}), "0");
  EXPECT_EQ(I2S(uint32_t{0}), "0");
  EXPECT_EQ(I2S(int32_t{INT32_MIN}), "-2147483648");
  EXPECT_EQ(I2S(uint32_t{4294967295u}), "4294967295");
}

TEST(Conversions, S2IAddsEveryCharacterAsADigit) {
  struct Case {
    const char* text;
    uint32_t value;
  };
  // S2I takes each character's distance from '0' as a digit, so "1:" gives 1*10 + 10 = 20 and "12
  // " gives 12*10 - 16 = 104.
  for (const Case& c : {Case{"", 0}, Case{"0042", 42}, Case{"4294967295", 4294967295u},
                        Case{"1:", 20}, Case{"12 ", 104}}) {
    EXPECT_EQ(S2I(c.text), c.value) << c.text;
  }
}

TEST(Conversions, S2IStaysInRangeOutsideItsDomain) {
  EXPECT_EQ(S2I("-5"), 5u);  // the minus falls below 0 and is held there; 5 follows
  EXPECT_EQ(S2I("99999999999"), 4294967295u);
}

TEST(Conversions, PointersAndStrings) {
  std::string empty;
  ASSERT_NE(AS2PC(empty), nullptr);
  EXPECT_EQ(*AS2PC(empty), '\0');
  EXPECT_EQ(PC2AS(nullptr), "");
  EXPECT_EQ(PC2AS("abc"), "abc");
  EXPECT_EQ(PC2AS("abc").size(), 3u);
}

}  // namespace
}  // namespace display
