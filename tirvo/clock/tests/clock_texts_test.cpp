// The titles of C, P and a loss on time, and each clock's text.
#include <gtest/gtest.h>

#include "sides.h"
#include "tirvo/clock/texts.h"

namespace tirvo::clock {
namespace {

using namespace test;

// Walks every preset number in order, so the list fixes both the preset order and each title.
TEST(Texts, TitlesOfEveryPreset) {
  std::vector<std::string> titles;
  for (int32_t n = 0; n < kPresetCount; ++n) titles.push_back(controlTitle(preset(n)));
  EXPECT_EQ(titles, (std::vector<std::string>{
                        "GO - Clock off", "GO - Clock 10:00", "GO - Clock 10:00 + 5 x 0:30",
                        "GO - Clock 5:00 + 25 / 5:00", "GO - Clock 1:00 + 3 x 0:10"}));
  EXPECT_EQ(lostTitle(Player::Black), "GO - Black lost on time");
  EXPECT_EQ(lostTitle(Player::White), "GO - White lost on time");
}

// Seconds round up and hours are never split out, so 6000000 ms shows 100:00. Byo-yomi shows its
// period count in brackets even in main time, and Canadian shows stones only during a period.
TEST(Texts, EachClockAsTheFrameShowsIt) {
  const struct {
    Control control;
    Side side;
    const char* text;
  } cases[] = {
      {kAbsolute, mainTime(600'000), "10:00"},
      {kAbsolute, mainTime(599'001), "10:00"},  // seconds are rounded up
      {kAbsolute, mainTime(599'000), "9:59"},
      {kAbsolute, mainTime(61'000), "1:01"},
      {kAbsolute, mainTime(1), "0:01"},
      {kAbsolute, mainTime(0), "0:00"},
      {kByoYomi, mainTime(600'000, 5), "10:00 (5)"},
      {kByoYomi, byoYomi(30'000, 4), "0:30 (4)"},
      {kByoYomi, byoYomi(0, 0), "0:00 (0)"},
      {kCanadian, mainTime(300'000), "5:00"},
      {kCanadian, canadian(252'000, 12), "4:12 12/25"},
      {{Kind::Absolute, 6'000'000, 0, 0, 0}, mainTime(6'000'000), "100:00"},
      {{}, mainTime(5000), ""},
  };
  for (const auto& c : cases) EXPECT_EQ(sideText(c.control, c.side), c.text);
}

}  // namespace
}  // namespace tirvo::clock
