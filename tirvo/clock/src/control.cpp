/*
 * Holds the fixed list of preset controls and maps a number to its preset and a control back to
 * its number. It also checks that a control's fields fit its kind. A number out of range gives the
 * default control, and a control matching no preset gives kCustom.
 */
#include "tirvo/clock/control.h"

#include <array>
#include <cstddef>

namespace tirvo::clock {

namespace {

constexpr int64_t kMinute = 60'000;
constexpr int64_t kMaxMs = 100 * 60 * kMinute;  // 100 hours: any real game, and no overflow
constexpr int32_t kMaxCount = 1000;

// Fields run kind, main ms, periods, stones, period ms; entry 0 is the default control, titled
// off.
constexpr std::array<Control, kPresetCount> kPresets{{
    {},
    {Kind::Absolute, 10 * kMinute, 0, 0, 0},
    {Kind::ByoYomi, 10 * kMinute, 5, 0, 30'000},
    {Kind::Canadian, 5 * kMinute, 0, 25, 5 * kMinute},
    {Kind::ByoYomi, kMinute, 3, 0, 10'000},
}};

}  // namespace

Control preset(int32_t n) {
  return n >= 0 && n < kPresetCount ? kPresets[static_cast<size_t>(n)] : Control{};
}

int32_t presetNumber(const Control& control) {
  for (int32_t n = 0; n < kPresetCount; ++n) {
    // The first equal preset wins, so a default control maps to 0.
    if (kPresets[static_cast<size_t>(n)] == control) return n;
  }
  return kCustom;
}

bool valid(const Control& c) {
  const bool mainOk = c.mainMs >= 0 && c.mainMs <= kMaxMs;
  const bool periodOk = c.periodMs >= 1 && c.periodMs <= kMaxMs;
  switch (c.kind) {
    case Kind::Off:
      return true;
    case Kind::Absolute:
      // Absolute time has no overtime, so it needs at least 1 ms of main time; byo-yomi and
      // Canadian accept 0.
      return mainOk && c.mainMs >= 1;
    case Kind::ByoYomi:
      return mainOk && periodOk && c.periods >= 1 && c.periods <= kMaxCount;
    case Kind::Canadian:
      return mainOk && periodOk && c.stones >= 1 && c.stones <= kMaxCount;
  }
  return false;
}

}  // namespace tirvo::clock
