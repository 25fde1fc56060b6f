// The clock's SGF values, written and read back.
#include <gtest/gtest.h>

#include "sides.h"
#include "tirvo/clock/sgf.h"

namespace tirvo::clock {
namespace {

using namespace test;

// Each control must write exactly its TM and OT and parse back equal to itself, fractions of a
// second included.
TEST(ClockSgf, ControlsRoundTrip) {
  const struct {
    Control control;
    const char* TM;
    const char* OT;
  } cases[] = {
      {kAbsolute, "600", ""},
      {kByoYomi, "600", "5x30 byo-yomi"},
      {kCanadian, "300", "25/300 Canadian"},
      {kBlitz, "60", "3x10 byo-yomi"},
      {{Kind::ByoYomi, 1'200'000, 3, 0, 60'000}, "1200", "3x60 byo-yomi"},
      {{Kind::Canadian, 90'500, 0, 10, 120'250}, "90.5", "10/120.25 Canadian"},
      {{Kind::ByoYomi, 0, 1, 0, 5000}, "0", "1x5 byo-yomi"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(sgfMainTime(c.control), c.TM);
    EXPECT_EQ(sgfOvertime(c.control), c.OT);
    EXPECT_EQ(parseControl(c.TM, c.OT), c.control) << c.TM << " " << c.OT;
  }
  // A parsed value equal to a preset is recognised as that preset, and one matching none as
  // custom.
  EXPECT_EQ(presetNumber(parseControl("600", "5x30 byo-yomi")), 2);
  EXPECT_EQ(presetNumber(parseControl("1200", "3x60 byo-yomi")), kCustom);
  // A default control writes an empty main time.
  EXPECT_EQ(sgfMainTime({}), "");
}

TEST(ClockSgf, OtherValuesLeaveTheClockOff) {
  const std::pair<const char*, const char*> refused[] = {
      {"", ""},
      {"", "5x30 byo-yomi"},
      {"ten", ""},
      {"-600", ""},
      {"600.", ""},
      {"0", ""},
      {"600 s", ""},
      {"600", "5x30"},
      {"600", "3 periods of 30"},
      {"600", "0x30 byo-yomi"},
      {"600", "5x0 byo-yomi"},
      {"600", "25/300 canadian"},
      {"600", "1234567890x30 byo-yomi"},
      {"99999999", ""},
  };
  // Every pair here gives the default control: empty or non-numeric text, a trailing dot, zero
  // main time without overtime, a missing word or a word in the wrong case, zero periods or period
  // time, a ten-digit count, and main time over 100 hours.
  for (const auto& [TM, OT] : refused) {
    EXPECT_EQ(parseControl(TM, OT), Control{}) << "TM[" << TM << "] OT[" << OT << "]";
  }
  EXPECT_EQ(parseControl(" 600 ", " 5 x 30 byo-yomi "), kByoYomi);  // blanks are allowed
  EXPECT_EQ(parseControl("600.0004", "").mainMs, 600'000);          // to the nearest ms
  EXPECT_EQ(parseControl("600.0005", "").mainMs, 600'001);
}

// Each side writes its BL and OB and reads back equal; OB stays empty while the side is in main
// time.
TEST(ClockSgf, MoversClocksRoundTrip) {
  const struct {
    Control control;
    Side side;
    const char* BL;
    const char* OB;
  } cases[] = {
      {kAbsolute, mainTime(599'000), "599.0", ""},
      {kByoYomi, mainTime(25'300, 5), "25.3", ""},
      {kByoYomi, byoYomi(30'000, 3), "30.0", "3"},
      {kCanadian, mainTime(100), "0.1", ""},
      {kCanadian, canadian(252'000, 12), "252.0", "12"},
      {{Kind::ByoYomi, 0, 2, 0, 5000}, byoYomi(5000, 2), "5.0", "2"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(sgfTimeLeft(c.side), c.BL);
    EXPECT_EQ(sgfOvertimeLeft(c.control, c.side), c.OB);
    EXPECT_EQ(parseTimeLeft(c.control, c.BL, c.OB), c.side) << c.BL << " " << c.OB;
  }
  EXPECT_EQ(sgfTimeLeft(mainTime(25'301)), "25.4");  // rounded up, never to 0.0
  EXPECT_EQ(sgfTimeLeft(mainTime(1)), "0.1");
}

// Values outside the control are pulled into range instead of refused; only unreadable text or an
// off control gives nullopt.
TEST(ClockSgf, MoversClocksAreKeptWithinTheControl) {
  EXPECT_EQ(parseTimeLeft(kAbsolute, "9999", ""), mainTime(600'000));
  EXPECT_EQ(parseTimeLeft(kAbsolute, "0.0", ""), mainTime(1));
  EXPECT_EQ(parseTimeLeft(kAbsolute, "12", "3"), mainTime(12'000));  // no overtime to count
  // 9 periods are capped at the control's 5, and 45 s at its 30 s period.
  EXPECT_EQ(parseTimeLeft(kByoYomi, "45", "9"), byoYomi(30'000, 5));
  EXPECT_EQ(parseTimeLeft(kCanadian, "10", "0"), canadian(10'000, 1));
  EXPECT_EQ(parseTimeLeft(kByoYomi, "", "3"), std::nullopt);
  EXPECT_EQ(parseTimeLeft(kByoYomi, "-1", ""), std::nullopt);
  EXPECT_EQ(parseTimeLeft(kByoYomi, "10", "three"), std::nullopt);
  EXPECT_EQ(parseTimeLeft({}, "10", ""), std::nullopt);
}

TEST(ClockSgf, ResultsOnTime) {
  EXPECT_EQ(sgfResult(Player::White), "B+T");
  EXPECT_EQ(sgfResult(Player::Black), "W+T");
  EXPECT_EQ(sgfResult(Player::None), "");
  EXPECT_EQ(parseResult("B+T"), Player::White);
  EXPECT_EQ(parseResult("W+Time"), Player::Black);
  // Only wins on time are read; other results, trailing text or a bare number give None.
  for (const char* other : {"B+R", "W+3.5", "0", "", "B+Tx", "Void"}) {
    EXPECT_EQ(parseResult(other), Player::None) << other;
  }
}

}  // namespace
}  // namespace tirvo::clock
